#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfPlayer.h"

#include <QtGlobal>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace golf {

// The practice cards and competition cards of a data file grouped by player,
// kept from one question to the next: the cards are grouped again only when
// the practice list, a competition's card list or the competitions (which
// there are, in which order) have changed, or a card was given another
// player, since they were last grouped (RecordRevision). So one player's
// cards are found without reading every card of the file each time.
//
// It holds no card: it points at the lists' own places of the cards, read
// only while those lists are unchanged, so a card gone from the file went
// with a change of its list.
class GolfPlayerCards
{
public:
    GolfPlayerCards() = default;
    GolfPlayerCards(const GolfPlayerCards &) = delete;
    GolfPlayerCards &operator=(const GolfPlayerCards &) = delete;

    // Every card whose player is this very player object: the practice
    // list's in list order, then each competition's, competition by
    // competition in list order.
    std::vector<GolfCardPtr> cardsOf(const GolfPlayer &player, const GolfCardListPtr &practice,
        const GolfCompetitionListPtr &competitions);
    // Forgets the grouping, as after a load.
    void clear();

    // How many times the cards have been grouped, for the tests.
    int getGroupings() const { return groupings; }

private:
    // A card list as it was grouped; a null list has no address.
    struct SeenList
    {
        const void *owner;
        const GolfCardList *list;
        quint64 revision;
        bool operator==(const SeenList &) const = default;
    };
    static std::vector<SeenList> listsOf(
        const GolfCardListPtr &practice, const GolfCompetitionListPtr &competitions);
    void group(const GolfCardListPtr &practice, const GolfCompetitionListPtr &competitions);

    // Asked from more than one thread (web publishing works aside).
    std::mutex lock;
    bool grouped = false;
    std::vector<SeenList> seen;
    quint64 owners = 0;
    std::unordered_map<const GolfPlayer *, std::vector<const GolfCardPtr *>> byPlayer;
    int groupings = 0;
};

} // namespace golf
