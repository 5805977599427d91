#pragma once

#include "golf/model/GolfLeagueScoringSystem.h"

#include <QString>

#include <optional>

namespace golf {

// The rules of the league points editor: what each system type lets the
// user see and change, the checks of its number fields and the row "Add"
// inserts.
class LeagueScoringRules
{
public:
    LeagueScoringRules() = delete;

    // The rows, "Other" and "No Card" are shown except for one point per
    // place, and open to change only in a user-defined system.
    static bool pointsShown(int scoringType);
    static bool amendable(int scoringType);

    // A field's text in plain decimal form ("07" gives "7"); none when it is
    // not a whole number, and the field then keeps what was typed.
    static std::optional<QString> normalised(const QString &text);
    // The "to" place after either place field was checked: never before
    // "from". None while either field is not a whole number.
    static std::optional<int> checkedTo(const QString &fromText, const QString &toText);

    // Stores "Other" or "No Card" when the text is a whole number.
    static bool storeOtherScore(GolfLeagueScoringSystem &system, const QString &text);
    static bool storeNoCardScore(GolfLeagueScoringSystem &system, const QString &text);

    // Inserts the row from..to scoring points, read from the three texts,
    // with "to" raised to "from" when it is lower; nothing when any text is
    // not a whole number.
    static bool addLine(GolfLeagueScoringSystem &system, const QString &fromText, const QString &toText,
        const QString &pointsText);
};

} // namespace golf
