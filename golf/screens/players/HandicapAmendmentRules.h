#pragma once

#include "golf/model/ErrorMessage.h"

#include <QString>

#include <optional>

namespace golf {

class GolfHandicapList;
class GolfHandicapReset;

// The handicap amendment panel's rules: which typed handicaps it takes, with
// the messages of those it refuses, and what its fields read.
class HandicapAmendmentRules
{
public:
    HandicapAmendmentRules() = delete;

    // The screens' limits, narrower than the engine's.
    static constexpr float Lowest = -6.0f;
    static constexpr float Highest = 28.0f;

    // None for a number from -6 to 28 with at most one decimal; otherwise
    // the message ("Handicap is Invalid" and why).
    static std::optional<ErrorMessage> trimHandicapValue(const QString &text);
    // The typed text as a number; 0.0 for text that is no number.
    static float getNewHandicap(const QString &text);

    // What the field reads once it loses the focus: a valid entry is stored
    // in the reset and shown as stored (16 reads 16.0); any other reads
    // "Err" and leaves the reset as it was.
    static QString newHandicapFocusLost(const QString &text, GolfHandicapReset &reset);
    // The reset's figure, the date from which it applies and the exact
    // handicap just before that date.
    static QString newHandicapText(const GolfHandicapReset &reset);
    static QString dateText(const GolfHandicapReset &reset);
    static QString oldHandicapText(const GolfHandicapList &engine, const GolfHandicapReset &reset);
};

} // namespace golf
