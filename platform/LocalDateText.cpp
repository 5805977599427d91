/*
 * Turns moments into date text from a pattern that is split into pieces once, at construction,
 * when the month, weekday and am/pm names are also looked up. Each format call shifts the moment
 * by the zone's offset, splits it into day and time of day by plain arithmetic and appends the
 * pieces in order. The offset is cached with the span it holds for, so format changes the object,
 * and threads sharing one need a lock. Callers ask isFast first, because a run of letters that is
 * not covered leaves no piece and would be missing from the text.
 */
#include "platform/LocalDateText.h"

#include "platform/JavaText.h"

#include <QDate>
#include <QDateTime>

namespace platform {

namespace {

constexpr qint64 MsecsPerDay = 24 * 3600 * 1000LL;
// The Julian day number of 1970-01-01, which turns days since the epoch into what QDate counts in.
constexpr qint64 JulianDayOfEpoch = 2440588;

// Pads only for a width of 2: 7 becomes "07", while a width of 1 leaves it "7". Values are never
// negative here.
void appendNumber(QString &out, int value, int width)
{
    if (width == 2 && value < 10)
        out += QLatin1Char('0');
    out += QString::number(value);
}

} // namespace

// The translated pattern is kept even when the pieces cover everything, as format needs it for
// years outside its range.
LocalDateText::LocalDateText(const QString &javaPattern, const QLocale &locale, const QTimeZone &zone)
    : locale(locale)
    , zone(zone)
    , qtPattern(toQtDatePattern(javaPattern))
{
    // QString::number writes ASCII digits, so a locale with other digits cannot use the pieces.
    // This must come before read, which may clear the flag but never sets it.
    fast = zone.isValid() && locale.zeroDigit() == QStringLiteral("0");
    read(javaPattern);
    for (int month = 1; month <= 12; ++month) {
        monthShort[month - 1] = shortMonthName(locale, month);
        monthLong[month - 1] = locale.monthName(month, QLocale::LongFormat);
    }
    // Qt numbers the days from Monday as 1 to Sunday as 7, so Sunday's names land at index 6.
    for (int day = 1; day <= 7; ++day) {
        weekdayShort[day - 1] = locale.dayName(day, QLocale::ShortFormat);
        weekdayLong[day - 1] = locale.dayName(day, QLocale::LongFormat);
    }
    am = locale.amText().toUpper();
    pm = locale.pmText().toUpper();
}

// Appends to the pieces, so a second call on the same object would double the text.
void LocalDateText::read(const QString &javaPattern)
{
    readDatePattern(
        javaPattern,
        [&](const QString &text) {
            pieces.push_back({ Field::Text, text });
        },
        [&](QChar letter, int count) { addRun(letter, count); });
}

// A covered run returns from inside the switch. Anything else, such as "ddd" or an unknown letter,
// reaches the end and clears the fast flag for the whole pattern.
void LocalDateText::addRun(QChar letter, int count)
{
    auto add = [&](Field field) { pieces.push_back({ field, QString() }); };
    switch (letter.unicode()) {
    case 'y':
        // Only "yy" is cut to two digits; "y" and "yyyy" both give the full year.
        add(count == 2 ? Field::Year2 : Field::Year4);
        return;
    case 'M':
        if (count <= 4) {
            const Field fields[] = { Field::Month, Field::Month2, Field::MonthShort, Field::MonthLong };
            add(fields[count - 1]);
            return;
        }
        break;
    case 'd':
        if (count <= 2) {
            add(count == 1 ? Field::Day : Field::Day2);
            return;
        }
        break;
    case 'E':
        add(count >= 4 ? Field::WeekdayLong : Field::WeekdayShort);
        return;
    case 'H':
        if (count <= 2) {
            add(count == 1 ? Field::Hour24 : Field::Hour24Two);
            return;
        }
        break;
    case 'h':
        if (count <= 2) {
            add(count == 1 ? Field::Hour12 : Field::Hour12Two);
            return;
        }
        break;
    case 'm':
        if (count <= 2) {
            add(count == 1 ? Field::Minute : Field::Minute2);
            return;
        }
        break;
    case 's':
        if (count <= 2) {
            add(count == 1 ? Field::Second : Field::Second2);
            return;
        }
        break;
    case 'a':
        // The toolkit shows "h" as 12-hour only beside an am/pm marker.
        twelveHour = true;
        add(Field::AmPm);
        return;
    default:
        break;
    }
    fast = false;
}

// The span starts empty (from and to are both 0), so the first call always asks the zone.
int LocalDateText::offsetAt(qint64 msecsSinceEpoch)
{
    if (msecsSinceEpoch >= from && msecsSinceEpoch < to)
        return offset;
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, zone);
    offset = moment.offsetFromUtc();
    from = msecsSinceEpoch;
    to = msecsSinceEpoch + 1;
    if (!zone.hasTransitions()) {
        from = std::numeric_limits<qint64>::min();
        to = std::numeric_limits<qint64>::max();
        return offset;
    }
    const QTimeZone::OffsetData next = zone.nextTransition(moment);
    // The next transition already has the new offset, so it is the exclusive end of the span.
    to = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    const QTimeZone::OffsetData previous = zone.previousTransition(moment);
    // The span reaches back only when the earlier transition led to this same offset; otherwise it
    // starts at the moment itself, which is shorter but still right.
    if (previous.atUtc.isValid()) {
        const qint64 start = previous.atUtc.toMSecsSinceEpoch();
        // A transition at the moment itself is not "before" it.
        if (start <= msecsSinceEpoch && previous.offsetFromUtc == offset)
            from = start;
    }
    return offset;
}

QString LocalDateText::format(qint64 msecsSinceEpoch)
{
    const qint64 local = msecsSinceEpoch + qint64(offsetAt(msecsSinceEpoch)) * 1000;
    qint64 days = local / MsecsPerDay;
    qint64 inDay = local % MsecsPerDay;
    // Division rounds towards zero, so moments before 1970 need a step back: -1 gives day 0 and
    // remainder -1, corrected to day -1 and 86399999, the last millisecond of 1969-12-31.
    if (inDay < 0) {
        inDay += MsecsPerDay;
        --days;
    }
    const QDate date = QDate::fromJulianDay(JulianDayOfEpoch + days);
    const int year = date.year();
    // The year pieces neither pad nor handle signs. An invalid date has year 0 and also leaves
    // here, before its month and weekday could index the name tables at -1.
    if (year < 1000 || year > 9999) {
        return locale.toString(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, zone), qtPattern);
    }
    const int hour = int(inDay / 3600000);
    const int minute = int(inDay / 60000 % 60);
    const int second = int(inDay / 1000 % 60);
    // Midnight and noon both show as 12, and 13 as 1.
    const int hour12 = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
    QString out;
    out.reserve(32);
    for (const Piece &piece : pieces) {
        switch (piece.field) {
        case Field::Text:
            out += piece.text;
            break;
        case Field::Day:
            appendNumber(out, date.day(), 1);
            break;
        case Field::Day2:
            appendNumber(out, date.day(), 2);
            break;
        case Field::WeekdayShort:
            out += weekdayShort[date.dayOfWeek() - 1];
            break;
        case Field::WeekdayLong:
            out += weekdayLong[date.dayOfWeek() - 1];
            break;
        case Field::Month:
            appendNumber(out, date.month(), 1);
            break;
        case Field::Month2:
            appendNumber(out, date.month(), 2);
            break;
        case Field::MonthShort:
            out += monthShort[date.month() - 1];
            break;
        case Field::MonthLong:
            out += monthLong[date.month() - 1];
            break;
        case Field::Year2:
            appendNumber(out, year % 100, 2);
            break;
        case Field::Year4:
            out += QString::number(year);
            break;
        case Field::Hour24:
            appendNumber(out, hour, 1);
            break;
        case Field::Hour24Two:
            appendNumber(out, hour, 2);
            break;
        case Field::Hour12:
            // The flag belongs to the whole pattern, so an "a" after the hour counts too: at 15:00
            // "h a" shows 3, but "h" alone shows 15.
            appendNumber(out, twelveHour ? hour12 : hour, 1);
            break;
        case Field::Hour12Two:
            appendNumber(out, twelveHour ? hour12 : hour, 2);
            break;
        case Field::Minute:
            appendNumber(out, minute, 1);
            break;
        case Field::Minute2:
            appendNumber(out, minute, 2);
            break;
        case Field::Second:
            appendNumber(out, second, 1);
            break;
        case Field::Second2:
            appendNumber(out, second, 2);
            break;
        case Field::AmPm:
            out += hour < 12 ? am : pm;
            break;
        }
    }
    return out;
}

} // namespace platform
