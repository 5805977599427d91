#pragma once

#include "golf/shell/GolfCalendar.h"

#include <QDate>
#include <QRect>
#include <QString>

#include <array>

namespace golf {

// The headless part of the "Diary" panel: the month grid, the titles and
// what a day row shows.
class DiaryRules
{
public:
    DiaryRules() = delete;

    static constexpr int Cells = 42;

    // The day shown in each of the 42 cells (Sunday first, six rows) of the
    // month holding `month`; 0 for a hidden cell.
    static std::array<int, Cells> monthCells(QDate month);
    // Cell k at x 30 x column, y 27 + 20 x row, 30 x 20.
    static QRect cellBounds(int cell);
    // "MMM yyyy" and "EEEE, d MMMM yyyy" in the default locale.
    static QString monthTitle(QDate month);
    static QString dayTitle(QDate day);
    // Local midnight of the day, as the stored form's milliseconds.
    static qint64 midnight(QDate day);
    // Whether the entry comes from a card (else a competition).
    static bool isCard(const GolfCalendar::Entry &entry);
    // Row i of the day list at 5, 2 + 30 x i, 209 x 30: nine rows fill the
    // list whole, more scroll.
    static QRect rowBounds(int row);
    static constexpr int RowsShown = 9;
};

} // namespace golf
