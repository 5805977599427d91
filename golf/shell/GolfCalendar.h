#pragma once

#include "golf/model/Diarisable.h"
#include "platform/JavaVector.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace golf {

class GolfCardList;
class GolfFile;

// The diary of one data file: every round of every stroke-play competition,
// the start and finish of every match-play competition and every practice
// card, in date order. Built from the records, never stored.
class GolfCalendar
{
public:
    // One dated event and the record it comes from.
    class Entry
    {
    public:
        Entry(qint64 date, const QString &name, const QString &link, std::shared_ptr<Diarisable> obj);

        // Milliseconds since 1970-01-01 UTC.
        qint64 getDate() const { return date; }
        const QString &getName() const { return name; }
        // The event's page on the society's web site.
        const QString &getLink() const { return link; }
        // A GolfCompetition, a GolfMatchPlayCompetition or a GolfCard.
        const std::shared_ptr<Diarisable> &getObj() const { return obj; }

        // "HH:mm a": 24-hour time followed by the locale's am/pm marker.
        QString getTimeString() const;
        // By date, earlier first: negative, 0 or positive.
        int compareTo(const Entry &other) const;

    private:
        qint64 date;
        QString name;
        QString link;
        std::shared_ptr<Diarisable> obj;
    };

    // Keeps the file, which must outlive the calendar, and reads its records.
    explicit GolfCalendar(const GolfFile &file);
    // With the entries of the file's practice cards built already
    // (practiceEntries of its card list).
    GolfCalendar(const GolfFile &file, std::vector<Entry> practice);

    // The entries of a list of practice cards, in date order: the part of
    // the diary a load can build aside while it upgrades the file.
    static std::vector<Entry> practiceEntries(const std::shared_ptr<GolfCardList> &cards);

    // Rebuilds the entries from the file's competitions, match-play
    // competitions and practice cards.
    void refreshEntries();
    // The entries of the local calendar day holding the given moment, in
    // time order.
    std::vector<Entry> getDateEntires(qint64 date) const;
    // Appends one entry per diary date of the record, unsorted.
    void addDiaryObject(const std::shared_ptr<Diarisable> &record);

    const platform::JavaVector<Entry> &getEntries() const { return entries; }

private:
    void setEntries(std::vector<Entry> practice);

    const GolfFile *currentFile;
    platform::JavaVector<Entry> entries;
    // Until an entry is appended out of turn.
    bool inDateOrder = true;
};

} // namespace golf
