#pragma once

#include "golf/model/CompetitionCardSource.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfGraphPlot.h"
#include "golf/model/GolfHandicap.h"
#include "golf/model/GolfHandicapBands.h"
#include "golf/model/GolfHandicapCardIndex.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfPlayer.h"
#include "platform/JavaVector.h"

#include <QtGlobal>

#include <optional>
#include <variant>
#include <vector>

namespace golf {

// A player's handicap history and the rules that give his handicap at any
// date: his initial handicap, the cards that count for handicap and the
// manual amendments, in the order of the dates from which they take effect.
//
// Built for one operation and dropped: it reads the file's records when it is
// first asked and keeps what it found, so it must be built again after any
// change to the player, his cards, resets or competitions.
class GolfHandicapList
{
public:
    // One item of the history.
    using Item = std::variant<GolfPlayerPtr, GolfCardPtr, GolfHandicapResetPtr>;

    // The history of the player from the file's practice cards (those marked
    // for handicap), its resets (matched by the player's name) and the cards
    // of its stroke-play competitions. The cursor is before the first item.
    GolfHandicapList(const GolfPlayerPtr &player, const GolfCardList &cardList,
        const GolfHandicapResetList &resetList, const CompetitionCardSources &competitionList);
    // The same history from the player's items of an index of the file, which
    // a pass over many players builds once for all of them.
    GolfHandicapList(const GolfPlayerPtr &player, const GolfHandicapCardIndex &index);
    // A copy would share the history but not the figures worked out from it.
    GolfHandicapList(const GolfHandicapList &) = delete;
    GolfHandicapList &operator=(const GolfHandicapList &) = delete;
    GolfHandicapList(GolfHandicapList &&) = default;
    GolfHandicapList &operator=(GolfHandicapList &&) = default;

    // Inserts an item by the date from which it takes effect, after items of
    // the same date; a player goes first. A card that never counts for
    // handicap (no apply date) is refused.
    bool add(const Item &item);

    int size() const { return HandicapList->size(); }
    bool setFirst();
    bool getNext();
    bool getItem(int index);
    // std::out_of_range outside the history.
    const Item &get(int index) const { return HandicapList->at(index); }
    // The item at the cursor; none after setFirst.
    const std::optional<Item> &getCurrent() const { return CurrentItem; }
    int getCursor() const { return ItemCount; }

    // The exact, highest and lowest handicap from the items that took effect
    // strictly before the date.
    GolfHandicapPtr getHandicapStats(qint64 date) const;
    // The exact handicap at the date to one decimal.
    float getFloatHandicap(qint64 date) const;
    // The playing handicap at the date.
    int getHandicap(qint64 date) const;
    // The playing handicap at the date after an allowance (0.875, 0.75, ...).
    int getHandicap(qint64 date, float multiplier) const;

    // Writes the playing handicap at its date onto every practice card of the
    // player (this very object) and every one of his cards in every
    // competition, stroke play and stableford alike.
    void updateHandicaps(const GolfPlayer &player, const GolfCardList &cardList,
        const CompetitionCardSources &competitionList) const;
    // The same from the player's items of an index of the file.
    void updateHandicaps(const GolfPlayer &player, const GolfHandicapCardIndex &index) const;

    // The handicap series of the handicap graph: per card of the history, its
    // date and the exact handicap at it.
    platform::JavaVectorPtr<GolfGraphPlot> getGraphList() const;
    // The gross-score series: per card of the history, its date and its gross
    // score over par.
    platform::JavaVectorPtr<GolfGraphPlot> getCardGraphList() const;

    // How many best cards of n to use.
    static int getUSACardsCount(int n);

    // The card (this very object) left out of the computation; none by default.
    void setCurrentlyAmending(GolfCardPtr card);

    const GolfPlayerPtr &getPlayer() const { return player; }

private:
    // The figures after the items that take effect before some date.
    struct Figures
    {
        float handicap;
        float highest;
        float lowest;
    };
    // Every figure the history can give, computed in one pass over it: the
    // dates of the items that count, in order, and the figures once the
    // first j of them have taken effect.
    struct Timeline
    {
        std::vector<qint64> dates;
        std::vector<Figures> figures;
    };

    const Timeline &timeline() const;
    Timeline computeTimeline() const;
    const Figures &figuresAt(qint64 date) const;
    void rewriteCards(const GolfPlayer &player, const std::vector<GolfCardPtr> &cards) const;

    platform::JavaVectorPtr<Item> HandicapList;
    qint32 ItemCount = -1;
    std::optional<Item> CurrentItem;
    GolfCardPtr currentlyAmending;
    GolfPlayerPtr player;
    GolfHandicapBands bands;
    bool Rule;
    mutable std::optional<Timeline> cachedTimeline;
};

} // namespace golf
