/*
 * Turns a handicap allowance between three forms: the stored float, the choice that stands for it
 * and the text of the "Other" field. choiceFor and fixedValue are inverses for the three fixed
 * fractions, while parse and text serve the typed value. Nothing is kept between calls.
 */
#include "golf/competitions/HcapMultSelectorRules.h"

#include "golf/competitions/CompetitionTextRules.h"
#include "platform/JavaText.h"

#include <QRegularExpression>

#include <cmath>

namespace golf {

HcapMultSelectorRules::Choice HcapMultSelectorRules::choiceFor(float multiplier)
{
    // Exact comparison works because 1, 0.875 and 0.75 have exact binary forms; a near value such
    // as 0.87 falls through to Other.
    if (multiplier == 1.0f)
        return Choice::Full;
    if (multiplier == 0.875f)
        return Choice::SevenEighths;
    if (multiplier == 0.75f)
        return Choice::ThreeQuarters;
    return Choice::Other;
}

std::optional<float> HcapMultSelectorRules::fixedValue(Choice choice)
{
    switch (choice) {
    case Choice::Full:
        return 1.0f;
    case Choice::SevenEighths:
        return 0.875f;
    case Choice::ThreeQuarters:
        return 0.75f;
    case Choice::Other:
        break;
    }
    return std::nullopt;
}

std::optional<float> HcapMultSelectorRules::parse(const QString &text)
{
    // A plain decimal number (digits with an optional point and exponent);
    // words such as "NaN" or "Infinity" are not allowances.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?[fFdD]?$"));
    const QString trimmed = CompetitionTextRules::trimField(text);
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    // toFloat rejects a type suffix that the pattern accepts, so "0.9f" is cut to "0.9" first.
    QString digits = trimmed;
    if (digits.endsWith(QLatin1Char('f'), Qt::CaseInsensitive)
        || digits.endsWith(QLatin1Char('d'), Qt::CaseInsensitive))
        digits.chop(1);
    bool ok = false;
    const float value = digits.toFloat(&ok);
    if (!ok || !std::isfinite(value) || value < 0.0f)
        return std::nullopt;
    // "-0" is no allowance of its own.
    return value == 0.0f ? 0.0f : value;
}

QString HcapMultSelectorRules::text(float multiplier)
{
    return platform::floatToString(multiplier);
}

} // namespace golf
