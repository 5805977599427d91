#pragma once

#include "golf/model/GolfPlayerLeagueRoundResult.h"
#include "golf/model/RecordList.h"
#include "platform/JavaVector.h"

#include <memory>
#include <vector>

namespace golf {

class GolfCompetition;

class GolfPlayerLeagueRoundResultList;
using GolfPlayerLeagueRoundResultListPtr = std::shared_ptr<GolfPlayerLeagueRoundResultList>;

// The lines of a league table, ranked by points and places, with first and
// second place decided by recorded play-off winners unless ties are allowed.
class GolfPlayerLeagueRoundResultList
    : public RecordList<GolfPlayerLeagueRoundResultList, GolfPlayerLeagueRoundResult>
{
public:
    explicit GolfPlayerLeagueRoundResultList(const GolfCompetition &competition);

    // Removes the line at the cursor and steps the cursor back; false when
    // the cursor is on no line.
    bool deleteCurrent();

    void sort();
    void setPositions(const std::vector<GolfPlayerLeagueRoundResultPtr> &rows, int first) const;

    int firstCompare(const GolfPlayerLeagueRoundResult &a, const GolfPlayerLeagueRoundResult &b) const;
    int secondCompare(const GolfPlayerLeagueRoundResult &a, const GolfPlayerLeagueRoundResult &b) const;

private:
    friend RecordList<GolfPlayerLeagueRoundResultList, GolfPlayerLeagueRoundResult>;

    bool keepsSorted() const { return false; }

    platform::JavaVectorPtr<GolfPlayerLeagueRoundResultPtr> PlayerLeagueResultList;
    qint32 ItemCount = -1;
    GolfPlayerLeagueRoundResultPtr CurrentPlayerLeagueResult;
    const GolfCompetition *competition;

    static constexpr auto listField = &GolfPlayerLeagueRoundResultList::PlayerLeagueResultList;
    static constexpr auto cursorField = &GolfPlayerLeagueRoundResultList::ItemCount;
    static constexpr auto currentField = &GolfPlayerLeagueRoundResultList::CurrentPlayerLeagueResult;
};

} // namespace golf
