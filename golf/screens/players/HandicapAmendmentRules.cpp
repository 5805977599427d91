/*
 * Decides whether typed text is an acceptable handicap and formats the panel's figures. The checks
 * and the conversion share one parser, so they agree on what counts as a number. When the field
 * loses focus the text is checked first and only then stored in the record, whose value is read
 * back for display.
 */
#include "golf/screens/players/HandicapAmendmentRules.h"

#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"
#include "platform/JavaText.h"

#include <cmath>

namespace golf {

namespace {

std::optional<float> parsed(const QString &text)
{
    // Surrounding spaces are allowed. toFloat() follows the C locale, so the decimal sign is a
    // point: "16.7" is read, "16,7" is not.
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    // Not-a-number and infinity are no handicap either.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ErrorMessage invalid(const char *text)
{
    return ErrorMessage(QStringLiteral("Handicap is Invalid"), QString::fromUtf8(text));
}

} // namespace

std::optional<ErrorMessage> HandicapAmendmentRules::trimHandicapValue(const QString &text)
{
    const std::optional<float> value = parsed(text);
    if (!value)
        return invalid("Handicap must be between -6 and 28 ie. 16.7");
    if (*value < Lowest || *value > Highest)
        return invalid("Handicap must be between -6 and 28");
    // A value with one decimal becomes whole when multiplied by ten. 16.5 gives 165 and passes;
    // 16.25 gives 162.5, which rounds to 163, differs and is refused.
    const float tenths = *value * 10.0f;
    if (tenths != std::floor(tenths + 0.5f))
        return invalid("Handicap must be to only one decimal place");
    return std::nullopt;
}

float HandicapAmendmentRules::getNewHandicap(const QString &text)
{
    return parsed(text).value_or(0.0f);
}

QString HandicapAmendmentRules::newHandicapFocusLost(const QString &text, GolfHandicapReset &reset)
{
    // A returned message means refusal, so the record is left before anything is stored.
    if (trimHandicapValue(text))
        return QStringLiteral("Err");
    reset.setHandicapReset(getNewHandicap(text));
    return newHandicapText(reset);
}

QString HandicapAmendmentRules::newHandicapText(const GolfHandicapReset &reset)
{
    return platform::floatToString(reset.getHandicapReset());
}

QString HandicapAmendmentRules::dateText(const GolfHandicapReset &reset)
{
    return platform::formatDate(reset.getHandicapApplyDate(), QStringLiteral("dd MMM yyyy HH:mm a"));
}

QString HandicapAmendmentRules::oldHandicapText(
    const GolfHandicapList &engine, const GolfHandicapReset &reset)
{
    return platform::floatToString(engine.getFloatHandicap(reset.getHandicapApplyDate()));
}

} // namespace golf
