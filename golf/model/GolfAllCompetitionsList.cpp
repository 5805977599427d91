/*
 * Puts stroke-play and match-play competitions into one list of variants and sorts the whole list
 * after each addAll. The sort key comes from endDate, which picks the rule by the kind of
 * competition.
 */
#include "golf/model/GolfAllCompetitionsList.h"

#include "platform/Clock.h"

#include <algorithm>
#include <utility>

namespace golf {

GolfAllCompetitionsList::GolfAllCompetitionsList()
    : list(std::make_shared<platform::JavaVector<Competition>>())
{
}

void GolfAllCompetitionsList::addAll(const std::vector<GolfCompetitionPtr> &competitions)
{
    for (const auto &competition : competitions)
        list->add(competition);
    sort();
}

void GolfAllCompetitionsList::addAll(const std::vector<GolfMatchPlayCompetitionPtr> &competitions)
{
    for (const auto &competition : competitions)
        list->add(competition);
    sort();
}

qint64 GolfAllCompetitionsList::endDate(const Competition &competition, qint64 now)
{
    if (const auto *strokePlay = std::get_if<GolfCompetitionPtr>(&competition))
        return (*strokePlay)->getNoRounds() == 0 ? now : (*strokePlay)->getEndDate();
    return std::get<GolfMatchPlayCompetitionPtr>(competition)->getEndDate();
}

void GolfAllCompetitionsList::sort()
{
    // One clock reading for the whole sort gives the competitions without rounds the same key, so
    // they keep their order among themselves.
    const qint64 now = platform::currentMSecsSinceEpoch();
    // The keys are worked out once per competition, before sorting, not again in each comparison.
    std::vector<std::pair<qint64, Competition>> keyed;
    for (const auto &competition : list->items())
        keyed.emplace_back(endDate(competition, now), competition);
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // The keyed pairs hold their own shared pointers, so clearing the list does not release the
    // competitions.
    list->clear();
    for (auto &entry : keyed)
        list->add(std::move(entry.second));
}

} // namespace golf
