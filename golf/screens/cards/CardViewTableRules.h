#pragma once

#include <QString>

namespace golf {

class GolfCard;
class GolfFile;

// What each column of the card search's result table reads.
class CardViewTableRules
{
public:
    static constexpr int COLUMNS = 9;
    // The preferred width of each column.
    static int columnWidth(int column);
    // "invalid" for a column outside the table.
    static QString heading(int column);
    // "error" for a column outside the table. Gross and net read "-" on a
    // card of a stableford competition, stableford points on a card of any
    // other competition.
    static QString value(const GolfCard &card, const GolfFile &file, int column);
    // Columns 0, 7 and 8 are left-aligned, the others centred.
    static bool leftAligned(int column);
};

} // namespace golf
