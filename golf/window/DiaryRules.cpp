/*
 * Does the date arithmetic, pixel rectangles and title texts of a diary panel in static functions
 * that keep no state.
 */
#include "golf/window/DiaryRules.h"

#include "golf/model/GolfCard.h"
#include "platform/JavaText.h"

#include <QDateTime>

namespace golf {

std::array<int, DiaryRules::Cells> DiaryRules::monthCells(QDate month)
{
    std::array<int, Cells> cells {};
    const QDate first(month.year(), month.month(), 1);
    // Sunday is 0.
    const int offset = first.dayOfWeek() % 7;
    // The longest reach fits: a month of 31 days that starts on a Saturday has offset 6 and ends
    // in cell 36.
    for (int day = 1; day <= first.daysInMonth(); ++day)
        cells[std::size_t(offset + day - 1)] = day;
    return cells;
}

// Cell 16 is column 2 of row 2, so it starts at x 60, y 67.
QRect DiaryRules::cellBounds(int cell)
{
    return { 30 * (cell % 7), 27 + 20 * (cell / 7), 30, 20 };
}

qint64 DiaryRules::midnight(QDate day)
{
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}

QString DiaryRules::monthTitle(QDate month)
{
    return platform::formatDate(midnight(month), QStringLiteral("MMM yyyy"));
}

QString DiaryRules::dayTitle(QDate day)
{
    return platform::formatDate(midnight(day), QStringLiteral("EEEE, d MMMM yyyy"));
}

bool DiaryRules::isCard(const GolfCalendar::Entry &entry)
{
    // An entry without an object gives false as well.
    return std::dynamic_pointer_cast<GolfCard>(entry.getObj()) != nullptr;
}

QRect DiaryRules::rowBounds(int row)
{
    return { 5, 2 + 30 * row, 209, 30 };
}

} // namespace golf
