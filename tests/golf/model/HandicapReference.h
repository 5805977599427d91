#pragma once

#include "golf/model/CompetitionCardSource.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfPlayer.h"

#include <variant>
#include <vector>

namespace handicaptest {

// The handicap rules written out the slow, literal way: the history is built
// by inserting one item at a time after a walk from its start, and every
// question runs the rules over the whole history again, on a fresh copy of
// every card. The fast engine must give the same answers.
//
// Where the engine mends a fault of the rules as first written, this does
// too; each place is marked "Mended:".
class HandicapReference
{
public:
    using Item = std::variant<golf::GolfPlayerPtr, golf::GolfCardPtr, golf::GolfHandicapResetPtr>;

    struct Figures
    {
        float handicap = 0.0f;
        float highest = 0.0f;
        float lowest = 0.0f;
    };

    HandicapReference(const golf::GolfPlayerPtr &player, const golf::GolfCardList &cardList,
        const golf::GolfHandicapResetList &resetList, const golf::CompetitionCardSources &competitionList);

    bool add(const Item &item);
    const std::vector<Item> &items() const { return history; }
    void setCurrentlyAmending(golf::GolfCardPtr card) { currentlyAmending = std::move(card); }

    Figures getHandicapStats(qint64 date) const;
    float getFloatHandicap(qint64 date) const;
    int getHandicap(qint64 date) const;
    int getHandicap(qint64 date, float multiplier) const;
    void updateHandicaps(const golf::GolfPlayer &player, const golf::GolfCardList &cardList,
        const golf::CompetitionCardSources &competitionList) const;

private:
    std::vector<Item> history;
    golf::GolfCardPtr currentlyAmending;
    golf::GolfPlayerPtr player;
    int sex;
    bool rule;
};

} // namespace handicaptest
