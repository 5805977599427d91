#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace golf {

// A record shown in the diary: parallel lists of equal length, one entry per
// date. The image shown with the entries belongs to the diary screen.
class Diarisable
{
public:
    virtual ~Diarisable() = default;

    // Milliseconds since 1970-01-01 UTC.
    virtual QList<qint64> getDiaryDates() const = 0;
    virtual QStringList getDiaryNames() const = 0;
    virtual QStringList getDiaryLinks() const = 0;

protected:
    Diarisable() = default;
    Diarisable(const Diarisable &) = default;
    Diarisable &operator=(const Diarisable &) = default;
};

} // namespace golf
