#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "platform/JavaVector.h"

#include <memory>
#include <variant>
#include <vector>

namespace golf {

// The stroke-play and match-play competitions of a file in one list, for
// the competitions overview: the latest end date first, whatever the kind.
class GolfAllCompetitionsList
{
public:
    using Competition = std::variant<GolfCompetitionPtr, GolfMatchPlayCompetitionPtr>;

    GolfAllCompetitionsList();

    // Append the competitions and sort the whole list again.
    void addAll(const std::vector<GolfCompetitionPtr> &competitions);
    void addAll(const std::vector<GolfMatchPlayCompetitionPtr> &competitions);

    int size() const { return list->size(); }
    const Competition &get(int index) const { return list->at(index); }
    const std::vector<Competition> &items() const { return list->items(); }

    // A competition's end date: a stroke-play competition without rounds
    // ends now (taken by the caller, once for a whole sort).
    static qint64 endDate(const Competition &competition, qint64 now);

private:
    // One comparison for both kinds, so that the order is consistent;
    // competitions with equal end dates keep their order.
    void sort();

    platform::JavaVectorPtr<Competition> list;
};

} // namespace golf
