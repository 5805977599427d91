#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace golf {

// The cards of a data file that the statistics count, grouped by player, in
// the order the statistics walk them: by card date, and cards of one date in
// the order collected (practice cards, then the competitions in list order).
// Built once for the whole file when many players' statistics are wanted
// (printing every player, publishing), or for one player only.
//
// It keeps the file's records as they were listed when it was built.
class GolfStatsCardIndex
{
public:
    // Which parts of the statistics a card counts in: its competition is
    // looked up by the card's competition name, and a stableford one counts
    // for stableford only, any other type for stroke play only; a practice
    // card, or one whose competition is not in the file, counts for both.
    struct PlayerCard
    {
        GolfCardPtr card;
        bool stableford;
        bool strokePlay;
    };

    // getType of a stableford competition.
    static constexpr int STABLEFORD = 1;

    // Every player's cards.
    explicit GolfStatsCardIndex(const GolfFile &file);
    // Only the given player's cards.
    GolfStatsCardIndex(const GolfPlayer &player, const GolfFile &file);

    // Empty for a player the index holds nothing of (or was not built for).
    std::span<const PlayerCard> cardsOf(const GolfPlayer &player) const;

private:
    void build(const GolfPlayer *only, const GolfFile &file);

    std::unordered_map<const GolfPlayer *, std::vector<PlayerCard>> cardsByPlayer;
};

} // namespace golf
