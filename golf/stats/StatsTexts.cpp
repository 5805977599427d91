/*
 * Turns counts and averages into display strings without keeping state; signedAverage rounds
 * through roundValue before it looks at the sign, then hands the result to floatText.
 */
#include "golf/stats/StatsTexts.h"

#include "platform/JavaNumbers.h"
#include "platform/JavaText.h"

#include <cmath>

namespace golf {

float StatsTexts::roundValue(float value, int places)
{
    float scale = 1.0f;
    for (int i = 0; i < places; ++i)
        scale *= 10.0f;
    const float scaled = value * scale;
    // Adding 0.5 before the floor sends halves upwards for negatives too: -0.125 at two places
    // scales to -12.5 and returns -0.12.
    return float(platform::toInt(std::floor(scaled + 0.5f))) / scale;
}

QString StatsTexts::share(int count, int total)
{
    int percent = 0;
    // Skipping the division for a zero count lets 0 of 0 give "0(0%)".
    if (count != 0) {
        const float quotient = float(count) / float(total);
        const float tenths = quotient * 1000.0f;
        // 2 of 3 rounds to 667 tenths, and the integer division cuts that to 66.
        percent = platform::toInt(std::floor(tenths + 0.5f)) / 10;
    }
    return QStringLiteral("%1(%2%)").arg(count).arg(percent);
}

QString StatsTexts::count(int value)
{
    return QString::number(value);
}

QString StatsTexts::signedCount(int value)
{
    return value > 0 ? QStringLiteral("+") + QString::number(value) : QString::number(value);
}

QString StatsTexts::signedAverage(float value)
{
    const float rounded = roundValue(value, 2);
    if (rounded > 0.0f)
        return QStringLiteral("+") + floatText(rounded);
    if (rounded < 0.0f)
        return floatText(rounded);
    // Small values such as -0.004 also end here, as they round to zero.
    return QStringLiteral("0.00");
}

QString StatsTexts::floatText(float value)
{
    return platform::floatToString(value);
}

QString StatsTexts::noHandicapCards()
{
    return QStringLiteral(
        "No card counts towards this player's handicap, so there is nothing to draw. The graph "
        "shows the practice cards marked for the handicap and the stroke play competition "
        "cards whose handicaps are applied; stableford cards and cards of competitions whose "
        "handicaps are never applied do not count.");
}

} // namespace golf
