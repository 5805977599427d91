#include "golf/shell/GolfCalendar.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/shell/GolfFile.h"
#include "platform/JavaText.h"

#include <QDate>
#include <QDateTime>

#include <utility>

namespace golf {

namespace {

template <class List> void addRecordsOf(GolfCalendar &calendar, const std::shared_ptr<List> &list)
{
    if (!list || !list->getStorage())
        return;
    for (const auto &record : list->getStorage()->items()) {
        if (record)
            calendar.addDiaryObject(record);
    }
}

} // namespace

GolfCalendar::Entry::Entry(
    qint64 date, const QString &name, const QString &link, std::shared_ptr<Diarisable> obj)
    : date(date)
    , name(name)
    , link(link)
    , obj(std::move(obj))
{
}

QString GolfCalendar::Entry::getTimeString() const
{
    return platform::formatDate(date, QStringLiteral("HH:mm a"));
}

int GolfCalendar::Entry::compareTo(const Entry &other) const
{
    return date < other.date ? -1 : (date > other.date ? 1 : 0);
}

GolfCalendar::GolfCalendar(const GolfFile &file)
    : currentFile(&file)
{
    refreshEntries();
}

void GolfCalendar::refreshEntries()
{
    entries = platform::JavaVector<Entry>();
    addRecordsOf(*this, currentFile->getCompetitionList());
    addRecordsOf(*this, currentFile->getMatchPlayCompetitionList());
    addRecordsOf(*this, currentFile->getCardList());
    // Stable: events at the same moment keep stroke play, match play,
    // practice cards, and within one record the order of its dates.
    entries.stableSort([](const Entry &a, const Entry &b) { return a.compareTo(b) < 0; });
}

std::vector<GolfCalendar::Entry> GolfCalendar::getDateEntires(qint64 date) const
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(date).date();
    const qint64 dayStart = day.startOfDay().toMSecsSinceEpoch();
    const qint64 nextDayStart = day.addDays(1).startOfDay().toMSecsSinceEpoch();
    std::vector<Entry> dayEntries;
    for (const Entry &entry : entries) {
        if (entry.getDate() >= dayStart && entry.getDate() < nextDayStart)
            dayEntries.push_back(entry);
    }
    return dayEntries;
}

void GolfCalendar::addDiaryObject(const std::shared_ptr<Diarisable> &record)
{
    if (!record)
        return;
    const QList<qint64> dates = record->getDiaryDates();
    const QStringList names = record->getDiaryNames();
    const QStringList links = record->getDiaryLinks();
    // A record whose lists fall short of its dates gets empty texts rather
    // than a read past the end.
    const auto textAt = [](const QStringList &texts, qsizetype i) {
        return i < texts.size() ? texts.at(i) : QStringLiteral("");
    };
    for (qsizetype i = 0; i < dates.size(); ++i)
        entries.add(Entry(dates.at(i), textAt(names, i), textAt(links, i), record));
}

} // namespace golf
