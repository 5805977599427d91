#pragma once

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <limits>
#include <vector>

namespace platform {

// One date pattern of the original platform, read once, formatting moment
// after moment in one locale and zone. It gives exactly what the toolkit's
// QLocale::toString gives for the pattern's translation (toQtDatePattern),
// without reading the pattern again or asking the zone for every moment:
// the tree labels a large society's every card with it. A pattern or
// locale it does not cover is left to the toolkit (isFast false).
class LocalDateText
{
public:
    LocalDateText(const QString &javaPattern, const QLocale &locale, const QTimeZone &zone);

    // Whether format may be used; otherwise the caller formats through the
    // toolkit.
    bool isFast() const { return fast; }
    // The moment (milliseconds since 1970-01-01 UTC) in the zone.
    QString format(qint64 msecsSinceEpoch);

private:
    enum class Field {
        Text,
        Day,
        Day2,
        WeekdayShort,
        WeekdayLong,
        Month,
        Month2,
        MonthShort,
        MonthLong,
        Year2,
        Year4,
        Hour24,
        Hour24Two,
        Hour12,
        Hour12Two,
        Minute,
        Minute2,
        Second,
        Second2,
        AmPm,
    };
    struct Piece
    {
        Field field;
        QString text;
    };

    void read(const QString &javaPattern);
    void addRun(QChar letter, int count);
    // The zone's offset from UTC at the moment, in seconds.
    int offsetAt(qint64 msecsSinceEpoch);

    QLocale locale;
    QTimeZone zone;
    QString qtPattern;
    std::vector<Piece> pieces;
    bool fast = true;
    bool twelveHour = false;
    QString monthShort[12];
    QString monthLong[12];
    QString weekdayShort[7];
    QString weekdayLong[7];
    QString am;
    QString pm;
    // The moments [from, to) share one offset.
    qint64 from = 0;
    qint64 to = 0;
    int offset = 0;
};

} // namespace platform
