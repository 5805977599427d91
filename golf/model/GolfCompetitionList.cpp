/*
 * Keeps competitions in a shared vector ordered by end date, with a cursor index and a current
 * competition stored beside it. Adding re-sorts the whole list, while deleting relies on the order
 * already there. Name lookups come in two forms, one that walks with the cursor and one that
 * leaves it alone.
 */
#include "golf/model/GolfCompetitionList.h"

#include "platform/Clock.h"
#include "platform/objstream/ClassForm.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace golf {

// The default competition is current without being an entry, so the list itself starts empty.
GolfCompetitionList::GolfCompetitionList()
    : CompetitionList(std::make_shared<platform::JavaVector<GolfCompetitionPtr>>())
    , CurrentCompetition(std::make_shared<GolfCompetition>())
    , Name(QStringLiteral(""))
{
}

GolfCompetitionPtr GolfCompetitionList::get(int index)
{
    // The bounds-checked read comes first, so a bad index throws before the cursor changes.
    GolfCompetitionPtr competition = storage().at(index);
    cursor() = index;
    return competition;
}

bool GolfCompetitionList::add(GolfCompetitionPtr competition)
{
    append(std::move(competition));
    sort();
    return true;
}

void GolfCompetitionList::sort()
{
    // Each end date read once, against one clock reading, so that the order
    // stays consistent while the list is sorted.
    const qint64 now = platform::currentMSecsSinceEpoch();
    std::vector<std::pair<qint64, GolfCompetitionPtr>> keyed;
    for (const auto &competition : items()) {
        // A competition without rounds counts as ending now, which places it after those ending
        // later and before those already over.
        const qint64 end = competition->getNoRounds() == 0 ? now : competition->getEndDate();
        keyed.emplace_back(end, competition);
    }
    // Strict comparison plus a stable sort keeps ties in place: end dates 100, 300, 300 become
    // 300, 300, 100 with the two 300s in their earlier order.
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    storage().clear();
    for (auto &entry : keyed)
        append(std::move(entry.second));
}

bool GolfCompetitionList::deleteCurrent()
{
    // Read before the removal, so the same slot can be looked up afterwards: removing index 1 of
    // A, B, C finds C there, while removing index 2 finds nothing and clears the current
    // competition.
    const int index = cursor();
    if (!removeAtCursor())
        return false;
    if (!getItem(index))
        current() = nullptr;
    return true;
}

bool GolfCompetitionList::alreadyExists(const GolfCompetition &competition) const
{
    const auto &all = items();
    // Only names are compared, so a competition already in the list matches itself.
    return std::any_of(all.begin(), all.end(),
        [&](const GolfCompetitionPtr &c) { return c->getName() == competition.getName(); });
}

GolfCompetitionPtr GolfCompetitionList::getCompetition(const QString &name)
{
    // Qt treats a null string as equal to an empty one, so without this test a null name could
    // match an unnamed competition.
    if (name.isNull())
        return nullptr;
    setFirst();
    while (getNext()) {
        if (getCurrent()->getName() == name)
            return getCurrent();
    }
    return nullptr;
}

GolfCompetitionPtr GolfCompetitionList::findCompetition(const QString &name) const
{
    if (name.isNull())
        return nullptr;
    for (const GolfCompetitionPtr &competition : items()) {
        if (competition->getName() == name)
            return competition;
    }
    return nullptr;
}

CompetitionCardSources GolfCompetitionList::getCardSources() const
{
    return CompetitionCardSources(items().begin(), items().end());
}

namespace {

// Every walk of the list reads each competition.
QString listProblem(const GolfCompetitionList &list)
{
    return missingRecord(
        list.getStorage(), QStringLiteral("a competition list"), QStringLiteral("competition"));
}

} // namespace

const platform::objstream::ClassForm &GolfCompetitionList::storedForm()
{
    using platform::objstream::ClassForm;
    // Built once, on the first call. The quoted names belong to the stored format and must stay as
    // they are if a member is renamed.
    static const auto form
        = ClassForm::build<GolfCompetitionList>(QStringLiteral("golf.GolfCompetitionList"), 8400)
              .int32(QStringLiteral("Items"), &GolfCompetitionList::Items)
              .vector(QStringLiteral("CompetitionList"), &GolfCompetitionList::CompetitionList)
              .int32(QStringLiteral("ItemCount"), &GolfCompetitionList::ItemCount)
              .record(QStringLiteral("CurrentCompetition"), &GolfCompetitionList::CurrentCompetition)
              .alwaysNone(QStringLiteral("top"), QStringLiteral("golf.StandardTreeNode"))
              .text(QStringLiteral("Name"), &GolfCompetitionList::Name)
              .check(&listProblem);
    return form;
}

} // namespace golf
