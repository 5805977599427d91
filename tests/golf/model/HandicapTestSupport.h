#pragma once

#include "golf/model/CompetitionCardSource.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfPlayer.h"

#include <QString>

#include <vector>

namespace handicaptest {

constexpr qint64 Day = 24LL * 60 * 60 * 1000;
// 5 March 2005, 00:00 UTC.
constexpr qint64 Start = 1109980800000LL;

// A competition as the handicap engine sees it.
class CompetitionStandIn : public golf::CompetitionCardSource
{
public:
    explicit CompetitionStandIn(int type)
        : type(type)
    {
    }

    golf::CompType getType() const override { return golf::CompType(type); }
    const std::vector<golf::GolfCardPtr> &getCompetitionCards() const override { return cards; }

    int type;
    std::vector<golf::GolfCardPtr> cards;
};

golf::GolfPlayerPtr makePlayer(
    const QString &first, const QString &surname, int sex, float initialHandicap, bool threeCardRule);

// A practice card over 18 par-4 holes (par 72, stroke indexes 1 to 18) with
// the given standard scratch score and gross score, spread evenly over the
// holes. Up to 36 over par its three-card value is gross - 72, and off a
// playing handicap of 0 to 28 its net score is gross minus that handicap.
// It counts for handicap from its own date.
golf::GolfCardPtr makeCard(const golf::GolfPlayerPtr &player, qint64 date, int gross, int sss = 72);

} // namespace handicaptest
