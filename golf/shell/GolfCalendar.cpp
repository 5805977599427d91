#include "golf/shell/GolfCalendar.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"
#include "platform/JavaText.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace golf {

namespace {

using Entry = GolfCalendar::Entry;

void addEntries(std::vector<Entry> &entries, const std::shared_ptr<Diarisable> &record)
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
    for (qsizetype i = 0; i < dates.size(); ++i)
        entries.emplace_back(dates.at(i), textAt(texts, i), textAt(links, i), record);
}

template <class List> void addEntriesOf(std::vector<Entry> &entries, const std::shared_ptr<List> &list)
{
    if (!list || !list->getStorage())
        return;
    for (const auto &record : list->getStorage()->items())
        addEntries(entries, record);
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

// A large society's diary is mostly practice cards, one entry each: they
// are sorted as (date, place) pairs and each entry is built in its place.
// A player's name is made once for all his cards, and one text is kept for
// each name (players may be copies).
std::vector<Entry> GolfCalendar::practiceEntries(const std::shared_ptr<GolfCardList> &cards)
{
    std::vector<Entry> practice;
    if (!cards || !cards->getStorage())
        return practice;
    const std::vector<GolfCardPtr> &records = cards->getStorage()->items();
    std::vector<std::pair<qint64, std::size_t>> order;
    order.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i])
            order.emplace_back(records[i]->getDateTime(), i);
    }
    std::sort(order.begin(), order.end());
    // Room for the competitions' entries to join them in place
    // (setEntries), without a second copy of a large diary: a society has
    // far fewer competition dates than cards.
    practice.reserve(order.size() + order.size() / 32 + 64);
    std::unordered_map<const GolfPlayer *, QString> nameOf;
    std::unordered_set<QString> names;
    for (const auto &[date, place] : order) {
        const GolfCardPtr &card = records[place];
        auto name = nameOf.find(card->getPlayer().get());
        if (name == nameOf.end())
            name = nameOf.emplace(card->getPlayer().get(), *names.insert(card->getDiaryName()).first).first;
        practice.emplace_back(date, name->second, QStringLiteral(""), card);
    }
    return practice;
}

void GolfCalendar::refreshEntries()
{
    setEntries(practiceEntries(currentFile->getCardList()));
}

// Stable: events at the same moment keep stroke play, match play, practice
// cards, and within one record the order of its dates. So the competitions'
// entries, sorted, are merged with the practice cards' entries, sorted,
// the competitions' first where the dates are equal. The merge is made in
// the practice entries' own vector, which has room for the few others.
void GolfCalendar::setEntries(std::vector<Entry> practice)
{
    std::vector<Entry> competitions;
    addEntriesOf(competitions, currentFile->getCompetitionList());
    addEntriesOf(competitions, currentFile->getMatchPlayCompetitionList());
    std::stable_sort(competitions.begin(), competitions.end(), earlier);
    const std::ptrdiff_t practiceCount = std::ptrdiff_t(practice.size());
    practice.insert(practice.end(), std::make_move_iterator(competitions.begin()),
        std::make_move_iterator(competitions.end()));
    // Competitions first, then the merge: it takes a buffer the size of the
    // smaller run.
    std::rotate(practice.begin(), practice.begin() + practiceCount, practice.end());
    std::inplace_merge(
        practice.begin(), practice.begin() + std::ptrdiff_t(competitions.size()), practice.end(), earlier);
    entries = platform::JavaVector<Entry>(std::move(practice));
    inDateOrder = true;
}

std::vector<GolfCalendar::Entry> GolfCalendar::getDateEntires(qint64 date) const
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(date).date();
    const qint64 dayStart = day.startOfDay().toMSecsSinceEpoch();
    const qint64 nextDayStart = day.addDays(1).startOfDay().toMSecsSinceEpoch();
    std::vector<Entry> dayEntries;
    const std::vector<Entry> &all = entries.items();
    if (inDateOrder) {
        // A month's days are asked in turn: each finds its own run.
        auto at = std::partition_point(
            all.begin(), all.end(), [dayStart](const Entry &entry) { return entry.getDate() < dayStart; });
        for (; at != all.end() && at->getDate() < nextDayStart; ++at)
            dayEntries.push_back(*at);
        return dayEntries;
    }
    for (const Entry &entry : all) {
        if (entry.getDate() >= dayStart && entry.getDate() < nextDayStart)
            dayEntries.push_back(entry);
    }
    return dayEntries;
}

void GolfCalendar::addDiaryObject(const std::shared_ptr<Diarisable> &record)
{
    inDateOrder = false;
    std::vector<Entry> added;
    addEntries(added, record);
    for (Entry &entry : added)
        entries.add(std::move(entry));
}

} // namespace golf
