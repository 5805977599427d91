#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFileFwd.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>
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
    // The values the pass reads of each hole of a card, as the card's hole
    // getters give them (0 for a hole that does not count), and the card's
    // sums of them.
    struct CardHoles
    {
        using Hole = GolfHole::Values;
        std::array<Hole, GolfCardHoles::HoleCount> holes;

        explicit CardHoles(const GolfCardHoles &card)
            : holes(card.getHoleValues())
        {
        }
        const Hole &at(int hole) const { return holes[std::size_t(hole - 1)]; }
        // getStablefordPlayedHoles: the enabled holes.
        int stablefordPlayedHoles() const
        {
            return int(std::count_if(holes.begin(), holes.end(), [](const Hole &h) { return h.enabled; }));
        }
        // getPlayedHoles: enabled, counted and scored.
        int playedHoles() const
        {
            return int(std::count_if(
                holes.begin(), holes.end(), [](const Hole &h) { return h.enabled && h.score > 0; }));
        }
        // In 64 bits: a file may hold any int in a hole.
        template <typename Value> qint64 sum(Value value) const
        {
            qint64 total = 0;
            for (const Hole &h : holes)
                total += value(h);
            return total;
        }
    };

    // A card with its date and hole values as they were when the index was
    // built, and which parts of the statistics it counts in: its competition
    // is looked up by the card's competition name, and a stableford one
    // counts for stableford only, any other type for stroke play only; a
    // practice card, or one whose competition is not in the file, counts for
    // both.
    struct PlayerCard
    {
        GolfCardPtr card;
        qint64 date;
        bool stableford;
        bool strokePlay;
        CardHoles holes;
    };

    // Every player's cards.
    explicit GolfStatsCardIndex(const GolfFile &file);
    // Only the given player's cards, as the file keeps them grouped.
    GolfStatsCardIndex(const GolfPlayer &player, const GolfFile &file);
    // The cards point into each other's places.
    GolfStatsCardIndex(const GolfStatsCardIndex &) = delete;
    GolfStatsCardIndex &operator=(const GolfStatsCardIndex &) = delete;
    ~GolfStatsCardIndex();

    // Empty for a player the index holds nothing of (or was not built for).
    std::span<const PlayerCard *const> cardsOf(const GolfPlayer &player) const;

private:
    // The type of each competition name in the file.
    class CompetitionTypes
    {
    public:
        explicit CompetitionTypes(const GolfFile &file);
        // None for a practice card's empty name and a name no competition has.
        std::optional<int> typeOf(const QString &name);

    private:
        QHash<QString, int> byName;
        QString lastName;
        std::optional<int> lastType;
    };

    void add(const GolfCardPtr &card);
    static void sortByDate(std::vector<const PlayerCard *> &own);

    CompetitionTypes types;
    // In the order of the file's lists, read in that order (the holes of
    // neighbouring cards lie together).
    std::vector<PlayerCard> cards;
    std::unordered_map<const GolfPlayer *, std::vector<const PlayerCard *>> cardsByPlayer;
};

} // namespace golf
