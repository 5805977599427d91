#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>

namespace golf {

// What the "Select Date & Time" dialog shows and how its controls change the
// chosen moment: a month grid of 42 cells (Sunday first), the hour and minute
// texts, month and time steps that carry into the day, month and year.
// Works in local time on milliseconds since 1970-01-01 UTC.
class CardTimeRules
{
public:
    static constexpr int CellCount = 42;
    static constexpr int Columns = 7;

    struct Cell
    {
        bool shown = false;
        int day = 0;
        bool selected = false;

        bool operator==(const Cell &) const = default;
    };
    using Grid = std::array<Cell, CellCount>;

    explicit CardTimeRules(qint64 msecsSinceEpoch);

    // The chosen moment, as written back into the caller's date.
    qint64 getDateTime() const { return CurrDate.toMSecsSinceEpoch(); }
    const QDateTime &getCurrDate() const { return CurrDate; }
    // Day 1 of the shown month, and of the months before and after it.
    QDate getCurrMonthDate() const { return CurrMonthDate; }
    QDate getPrevMonthDate() const { return CurrMonthDate.addMonths(-1); }
    QDate getNextMonthDate() const { return CurrMonthDate.addMonths(1); }

    Grid cells() const;
    // The frame title: the shown month as "MMM yyyy" in the default locale.
    QString monthTitle() const { return getMonth(CurrMonthDate); }
    static QString getMonth(const QDate &date);
    // Two digits each.
    QString hourText() const;
    QString minuteText() const;

    // The shown month changes, the chosen date does not.
    void showPrevMonth();
    void showNextMonth();
    // A day of the shown month becomes the chosen date, time unchanged.
    void chooseDay(int day);
    // Steps of whole hours or minutes, carrying into the date.
    void stepHours(int hours);
    void stepMinutes(int minutes);
    // A typed hour 0-23 or minute 0-59 replaces that of the chosen moment;
    // any other text is ignored.
    void typeHours(const QString &text);
    void typeMinutes(const QString &text);

private:
    void setTime(int hour, int minute);
    void stepMilliseconds(qint64 step);

    QDateTime CurrDate;
    QDate CurrMonthDate;
};

} // namespace golf
