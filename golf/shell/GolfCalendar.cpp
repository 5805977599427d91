#include "golf/shell/GolfCalendar.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/shell/GolfFile.h"
#include "platform/JavaText.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace golf {

namespace {

using Entry = GolfCalendar::Entry;

// `names`, when given, holds the names met so far: a name met before is
// kept once, shared (a player's practice cards all bear his name).
void addEntries(std::vector<Entry> &entries, const std::shared_ptr<Diarisable> &record,
    std::unordered_set<QString> *names = nullptr)
{
    if (!record)
        return;
    const QList<qint64> dates = record->getDiaryDates();
    const QStringList texts = record->getDiaryNames();
    const QStringList links = record->getDiaryLinks();
    // A record whose lists fall short of its dates gets empty texts rather
    // than a read past the end.
    const auto textAt = [](const QStringList &texts, qsizetype i) {
        return i < texts.size() ? texts.at(i) : QStringLiteral("");
    };
    for (qsizetype i = 0; i < dates.size(); ++i) {
        QString name = textAt(texts, i);
        if (names) {
            // Inserted or met, the name in the set is the one kept.
            name = *names->insert(name).first;
        }
        entries.emplace_back(dates.at(i), name, textAt(links, i), record);
    }
}

template <class List>
void addEntriesOf(std::vector<Entry> &entries, const std::shared_ptr<List> &list,
    std::unordered_set<QString> *names = nullptr)
{
    if (!list || !list->getStorage())
        return;
    for (const auto &record : list->getStorage()->items())
        addEntries(entries, record, names);
}

bool earlier(const Entry &a, const Entry &b)
{
    return a.compareTo(b) < 0;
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

GolfCalendar::GolfCalendar(const GolfFile &file, std::vector<Entry> practice)
    : currentFile(&file)
{
    setEntries(std::move(practice));
}

std::vector<Entry> GolfCalendar::practiceEntries(const std::shared_ptr<GolfCardList> &cards)
{
    std::vector<Entry> practice;
    // A card is one entry.
    if (cards && cards->getStorage())
        practice.reserve(cards->getStorage()->items().size());
    std::unordered_set<QString> names;
    addEntriesOf(practice, cards, &names);
    std::stable_sort(practice.begin(), practice.end(), earlier);
    return practice;
}

void GolfCalendar::refreshEntries()
{
    setEntries(practiceEntries(currentFile->getCardList()));
}

// Stable: events at the same moment keep stroke play, match play, practice
// cards, and within one record the order of its dates. So the competitions'
// entries, sorted, are merged with the practice cards' entries, sorted,
// the competitions' first where the dates are equal.
void GolfCalendar::setEntries(std::vector<Entry> practice)
{
    std::vector<Entry> competitions;
    addEntriesOf(competitions, currentFile->getCompetitionList());
    addEntriesOf(competitions, currentFile->getMatchPlayCompetitionList());
    std::stable_sort(competitions.begin(), competitions.end(), earlier);
    std::vector<Entry> merged;
    merged.reserve(competitions.size() + practice.size());
    std::merge(std::make_move_iterator(competitions.begin()), std::make_move_iterator(competitions.end()),
        std::make_move_iterator(practice.begin()), std::make_move_iterator(practice.end()),
        std::back_inserter(merged), earlier);
    entries = platform::JavaVector<Entry>(std::move(merged));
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
    std::vector<Entry> added;
    addEntries(added, record);
    for (Entry &entry : added)
        entries.add(std::move(entry));
}

} // namespace golf
