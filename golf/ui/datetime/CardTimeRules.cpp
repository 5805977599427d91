/*
 * Holds two values apart: the chosen moment and day 1 of the month the grid shows. Paging moves
 * only the shown month, choosing a day joins that month with the time already chosen, and hour or
 * minute steps move the moment and pull the shown month after it. Typed text is parsed and
 * range-checked first, and a date or time that does not form a valid moment leaves the old one
 * standing.
 */
#include "golf/ui/datetime/CardTimeRules.h"

#include "platform/JavaText.h"

#include <QTime>

#include <optional>

namespace golf {

namespace {

QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A whole decimal number from low to high, else none.
std::optional<int> typedNumber(const QString &text, int low, int high)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    // Empty text fails the conversion, so it counts as no number; for hours " 7 " gives 7 and "24"
    // gives none.
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

CardTimeRules::CardTimeRules(qint64 msecsSinceEpoch)
    : CurrDate(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch))
    , CurrMonthDate(firstOfMonth(CurrDate.date()))
{
}

CardTimeRules::Grid CardTimeRules::cells() const
{
    Grid grid;
    // Qt counts Monday 1 .. Sunday 7; the grid starts on Sunday.
    const int blanks = CurrMonthDate.dayOfWeek() % 7;
    const int days = CurrMonthDate.daysInMonth();
    const QDate chosen = CurrDate.date();
    const bool chosenMonthShown
        = chosen.year() == CurrMonthDate.year() && chosen.month() == CurrMonthDate.month();
    for (int i = 0; i < CellCount; ++i) {
        // A month starting on Wednesday has 3 blanks, so cell 3 is day 1; one starting on Sunday
        // has none. Even 31 days after 6 blanks end at cell 36, inside the 42.
        const int day = i - blanks + 1;
        if (day < 1 || day > days)
            continue;
        grid[std::size_t(i)] = Cell { true, day, chosenMonthShown && day == chosen.day() };
    }
    return grid;
}

QString CardTimeRules::getMonth(const QDate &date)
{
    // Noon, since a clock change can skip midnight in some zones.
    return platform::formatDate(
        QDateTime(date, QTime(12, 0)).toMSecsSinceEpoch(), QStringLiteral("MMM yyyy"));
}

QString CardTimeRules::hourText() const
{
    return twoDigits(CurrDate.time().hour());
}

QString CardTimeRules::minuteText() const
{
    return twoDigits(CurrDate.time().minute());
}

void CardTimeRules::showPrevMonth()
{
    CurrMonthDate = getPrevMonthDate();
}

void CardTimeRules::showNextMonth()
{
    CurrMonthDate = getNextMonthDate();
}

void CardTimeRules::chooseDay(int day)
{
    // Day 31 in a 30-day month gives an invalid date, and the choice then stays as it was.
    const QDate date(CurrMonthDate.year(), CurrMonthDate.month(), day);
    const QDateTime chosen(date, CurrDate.time());
    if (chosen.isValid())
        CurrDate = chosen;
}

void CardTimeRules::stepHours(int hours)
{
    // Widened before multiplying: 597 hours in milliseconds already overflow a 32-bit int.
    stepMilliseconds(qint64(hours) * 3'600'000);
}

void CardTimeRules::stepMilliseconds(qint64 step)
{
    // On the moment itself, so a step across a daylight-saving change is
    // still one hour or one minute of real time.
    CurrDate = QDateTime::fromMSecsSinceEpoch(CurrDate.toMSecsSinceEpoch() + step);
    // One hour after 23:30 on 31 January is 1 February, so the grid turns to February, even if
    // another month had been paged to.
    CurrMonthDate = firstOfMonth(CurrDate.date());
}

void CardTimeRules::stepMinutes(int minutes)
{
    stepMilliseconds(qint64(minutes) * 60'000);
}

void CardTimeRules::typeHours(const QString &text)
{
    if (const auto hour = typedNumber(text, 0, 23))
        setTime(*hour, CurrDate.time().minute());
}

void CardTimeRules::typeMinutes(const QString &text)
{
    if (const auto minute = typedNumber(text, 0, 59))
        setTime(CurrDate.time().hour(), *minute);
}

void CardTimeRules::setTime(int hour, int minute)
{
    const QTime old = CurrDate.time();
    // A time the clocks skip (a daylight-saving gap) does not exist: ignored.
    const QDateTime chosen(CurrDate.date(), QTime(hour, minute, old.second(), old.msec()));
    if (chosen.isValid())
        CurrDate = chosen;
}

} // namespace golf
