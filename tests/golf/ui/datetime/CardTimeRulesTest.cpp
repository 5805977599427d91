/*
 * Checks the date and time logic of CardTimeRules without a widget. The tests start a rules object
 * from a moment in milliseconds, step, type or choose a day, then read back the moment, the
 * two-digit texts or the month grid. Input that names no existing day or time must leave the
 * moment as it was. One test changes the time zone of the whole process and has to put it back for
 * those that follow.
 */
#include "golf/ui/datetime/CardTimeRules.h"

#include <QTime>

#include <ctime>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// Tests run with TZ=UTC: local time is UTC.
qint64 at(int year, int month, int day, int hour = 12, int minute = 30)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

// Turns milliseconds back into local time, the reverse of at(), so that expected values can be
// written as dates and clock times.
QDateTime moment(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs);
}

} // namespace

// The grid's rows run from Sunday to Saturday, so the first cell in use equals the weekday of day
// 1 counted from Sunday as 0. The last one is firstCell + lastDay - 1: March 2025 starts on a
// Saturday, 6 + 31 - 1 = 36, which lies in the sixth row.
TEST(CardTimeRules, MonthGridPlacesDaysUnderTheirWeekday)
{
    struct Case
    {
        const char *what;
        int year, month, chosenDay;
        int firstCell, lastCell, lastDay;
        const char *title;
    };
    const Case cases[] = {
        { "day 1 on a Sunday", 2024, 9, 15, 0, 29, 30, "Sep 2024" },
        { "day 1 on a Saturday, 31 days over six rows", 2025, 3, 31, 6, 36, 31, "Mar 2025" },
        { "February of a leap year", 2024, 2, 29, 4, 32, 29, "Feb 2024" },
        { "February on four rows", 2026, 2, 1, 0, 27, 28, "Feb 2026" },
    };
    for (const Case &c : cases) {
        const CardTimeRules rules(at(c.year, c.month, c.chosenDay));
        const auto cells = rules.cells();
        for (int i = 0; i < CardTimeRules::CellCount; ++i) {
            const auto &cell = cells[std::size_t(i)];
            const bool inMonth = i >= c.firstCell && i <= c.lastCell;
            // A wrong cell ends the test here, since its day would mean nothing. Cells outside the
            // month are checked for being hidden and for nothing else.
            ASSERT_EQ(cell.shown, inMonth) << c.what << ", cell " << i;
            if (!inMonth)
                continue;
            EXPECT_EQ(cell.day, i - c.firstCell + 1) << c.what << ", cell " << i;
            EXPECT_EQ(cell.selected, cell.day == c.chosenDay) << c.what << ", cell " << i;
        }
        // Ties the table's lastCell to the real length of the month; the loop above only counts up
        // from firstCell.
        EXPECT_EQ(cells[std::size_t(c.lastCell)].day, c.lastDay) << c.what;
        EXPECT_EQ(rules.monthTitle(), QString::fromLatin1(c.title)) << c.what;
    }
}

// The month on show and the chosen date are separate: paging moves the first, and only chooseDay()
// moves the second. The start in January makes one step back cross the year.
TEST(CardTimeRules, OtherMonthsShowNoSelectionAndKeepTheDate)
{
    const qint64 opened = at(2025, 1, 10, 9, 5);
    CardTimeRules rules(opened);
    rules.showPrevMonth();
    EXPECT_EQ(rules.getCurrMonthDate(), QDate(2024, 12, 1));
    EXPECT_EQ(rules.monthTitle(), QStringLiteral("Dec 2024"));
    EXPECT_EQ(rules.getPrevMonthDate(), QDate(2024, 11, 1));
    EXPECT_EQ(rules.getNextMonthDate(), QDate(2025, 1, 1));
    for (const auto &cell : rules.cells())
        EXPECT_FALSE(cell.selected);
    rules.showNextMonth();
    rules.showNextMonth();
    EXPECT_EQ(rules.getCurrMonthDate(), QDate(2025, 2, 1));
    EXPECT_EQ(rules.getDateTime(), opened);

    // The day is taken in the month on show, February, while the time of day stays 9:05. Choosing
    // 31 afterwards changes nothing, so the 28th remains.
    rules.chooseDay(28);
    EXPECT_EQ(moment(rules.getDateTime()), QDateTime(QDate(2025, 2, 28), QTime(9, 5)));
    rules.chooseDay(31);
    EXPECT_EQ(moment(rules.getDateTime()).date(), QDate(2025, 2, 28)) << "no such day in February";
}

// Hours run from 0 to 23 and minutes from 0 to 59. Accepted text comes back padded to two digits,
// surrounding spaces do not matter, and "09" is read as decimal nine.
TEST(CardTimeRules, TypedHoursAndMinutesOutsideTheirRangeAreIgnored)
{
    struct Case
    {
        const char *hours;
        const char *minutes;
        const char *hourText;
        const char *minuteText;
    };
    const Case cases[] = {
        { "24", "60", "14", "45" },
        { "ab", "x7", "14", "45" },
        { "-1", "-1", "14", "45" },
        { "", "", "14", "45" },
        { "7", "7", "07", "07" },
        { "0", "0", "00", "00" },
        { "23", "59", "23", "59" },
        { " 8 ", "09", "08", "09" },
    };
    for (const Case &c : cases) {
        // A new object for each case, so that 14:45 is what a refused entry falls back to.
        CardTimeRules rules(at(2025, 6, 1, 14, 45));
        rules.typeHours(QString::fromLatin1(c.hours));
        rules.typeMinutes(QString::fromLatin1(c.minutes));
        EXPECT_EQ(rules.hourText(), QString::fromLatin1(c.hourText)) << '"' << c.hours << '"';
        EXPECT_EQ(rules.minuteText(), QString::fromLatin1(c.minuteText)) << '"' << c.minutes << '"';
        EXPECT_EQ(moment(rules.getDateTime()).date(), QDate(2025, 6, 1));
    }
}

TEST(CardTimeRules, TimeStepsCarryIntoDayMonthAndYear)
{
    struct Case
    {
        const char *what;
        qint64 start;
        int hours, minutes;
        QDateTime expected;
    };
    const Case cases[] = {
        { "23:00 plus one hour", at(2025, 6, 14, 23, 0), 1, 0, QDateTime(QDate(2025, 6, 15), QTime(0, 0)) },
        { "00:00 minus one hour", at(2025, 3, 1, 0, 0), -1, 0, QDateTime(QDate(2025, 2, 28), QTime(23, 0)) },
        { "23:59 plus one minute on New Year's Eve", at(2025, 12, 31, 23, 59), 0, 1,
            QDateTime(QDate(2026, 1, 1), QTime(0, 0)) },
        { "00:00 minus one minute", at(2025, 1, 1, 0, 0), 0, -1,
            QDateTime(QDate(2024, 12, 31), QTime(23, 59)) },
    };
    for (const Case &c : cases) {
        CardTimeRules rules(c.start);
        rules.stepHours(c.hours);
        rules.stepMinutes(c.minutes);
        EXPECT_EQ(moment(rules.getDateTime()), c.expected) << c.what;
        // The grid follows the date: one hour back from 1 March 2025, 00:00, has to show February.
        const QDate shown = rules.getCurrMonthDate();
        EXPECT_EQ(shown, QDate(c.expected.date().year(), c.expected.date().month(), 1)) << c.what;
    }
}

TEST(CardTimeRules, SkippedClockTimesAreIgnoredAndStepsAreRealTime)
{
    // In London the clocks go from 01:00 to 02:00 on 30 March 2025.
    const QByteArray zone = qgetenv("TZ");
    // Local time conversions depend on TZ, and tzset() makes the C library read the new value.
    qputenv("TZ", "Europe/London");
    tzset();
    const qint64 start = QDateTime(QDate(2025, 3, 30), QTime(0, 30)).toMSecsSinceEpoch();
    CardTimeRules rules(start);
    // Hour 1 would make 01:30, a time that does not exist that day, so the entry is dropped. One
    // real hour after 00:30 the clock reads 02:30.
    rules.typeHours(QStringLiteral("1"));
    const qint64 typed = rules.getDateTime();
    const QString hour = rules.hourText();
    rules.stepHours(1);
    const qint64 stepped = rules.getDateTime();
    const QString steppedHour = rules.hourText();
    // The zone goes back before the checks; the texts and moments were read while London was still
    // in force.
    qputenv("TZ", zone);
    tzset();

    EXPECT_EQ(typed, start);
    EXPECT_EQ(hour, QStringLiteral("00"));
    EXPECT_EQ(stepped - start, 3600 * 1000) << "one hour of real time";
    EXPECT_EQ(steppedHour, QStringLiteral("02"));
}
