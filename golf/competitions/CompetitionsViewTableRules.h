#pragma once

#include "golf/model/GolfAllCompetitionsList.h"

#include <QString>

namespace golf {

// The columns of the competitions list and the view a row opens; the cells
// themselves are the competitions overview's rows.
class CompetitionsViewTableRules
{
public:
    static constexpr int COLUMNS = 8;

    // The dialog "View Competition" opens for a row.
    enum class View { None, StrokePlay, MatchPlay };

    CompetitionsViewTableRules() = delete;

    // "invalid" for a column outside the table.
    static QString heading(int column);
    // The preferred width; 0 outside the table.
    static int columnWidth(int column);
    // "Competition Name" and "Type" read from the left, the others centred.
    static bool leftAligned(int column);
    // None for a row outside the list.
    static View viewFor(const GolfAllCompetitionsList &list, int row);
};

} // namespace golf
