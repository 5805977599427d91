#pragma once

#include "golf/model/CompetitionCardSource.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfPlayer.h"

#include <QHash>
#include <QString>

#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace golf {

// The cards and handicap amendments of a data file grouped by player, so that
// the handicap histories of many players reach each card once, for its own
// player, instead of each history scanning every card of the file.
//
// Built for one pass over the players and dropped: it keeps the file's
// records as they were listed when it was built.
class GolfHandicapCardIndex
{
public:
    // A card of a competition and whether it is a stroke-play one (only those
    // count for handicap).
    struct CompetitionCard
    {
        GolfCardPtr card;
        bool strokePlay;
    };

    // What one player has in the file, each in the order of the file's lists.
    struct PlayerItems
    {
        // Every practice card whose player is this very player object.
        std::span<const GolfCardPtr> practiceCards;
        // Every card of his in every competition, competition by competition.
        std::span<const CompetitionCard> competitionCards;
        // The resets under his first name and surname.
        std::span<const GolfHandicapResetPtr> resets;
    };

    // Every player's items.
    GolfHandicapCardIndex(const GolfCardList &cardList, const GolfHandicapResetList &resetList,
        const CompetitionCardSources &competitionList);
    // Only the given player's items: one player's history needs no more.
    GolfHandicapCardIndex(const GolfPlayer &player, const GolfCardList &cardList,
        const GolfHandicapResetList &resetList, const CompetitionCardSources &competitionList);

    // Empty for a player the index holds nothing of (or was not built for).
    PlayerItems itemsOf(const GolfPlayer &player) const;

private:
    struct Cards
    {
        std::vector<GolfCardPtr> practiceCards;
        std::vector<CompetitionCard> competitionCards;
    };
    using Names = std::pair<QString, QString>;

    void build(const GolfPlayer *only, const GolfCardList &cardList, const GolfHandicapResetList &resetList,
        const CompetitionCardSources &competitionList);
    Cards *cardsFor(const GolfPlayer *only, const GolfPlayerPtr &owner);

    std::unordered_map<const GolfPlayer *, Cards> cardsByPlayer;
    QHash<Names, std::vector<GolfHandicapResetPtr>> resetsByNames;
};

} // namespace golf
