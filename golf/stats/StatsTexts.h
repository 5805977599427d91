#pragma once

#include <QString>

namespace golf {

// The text rules of the player statistics, and the rounding they use.
class StatsTexts
{
public:
    StatsTexts() = delete;

    // The value rounded half up to that many decimals in 32-bit float; NaN
    // gives 0.0 and values beyond the int range the nearest limit.
    static float roundValue(float value, int places);

    // "2(66%)": the count and its percentage of the total in tenths, cut to a
    // whole number; "0(0%)" for a count of 0.
    static QString share(int count, int total);
    // The decimal integer.
    static QString count(int value);
    // "+3", "0", "-2".
    static QString signedCount(int value);
    // Rounded to two decimals: "+0.5", "0.00", "-0.12".
    static QString signedAverage(float value);
    // The shortest decimal that reads back as the float: "0.0", "2.0", "0.67".
    static QString floatText(float value);
    // Why a handicap graph is empty: the cards it draws are those of the
    // handicap history, and none of the player's cards is among them.
    static QString noHandicapCards();
};

} // namespace golf
