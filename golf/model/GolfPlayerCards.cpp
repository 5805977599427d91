/*
 * Finds one player's cards through an index keyed by player address. cardsOf takes a snapshot of
 * list addresses and revisions with listsOf, compares it with the one from the last grouping, and
 * on a difference lets group refill the index before it is read. One mutex guards the index and
 * the snapshot; group takes no lock itself and relies on its caller holding it.
 */
#include "golf/model/GolfPlayerCards.h"

#include "golf/model/RecordRevision.h"

namespace golf {

// A null list or competition still takes its place with revision 0, so three competitions give
// four entries and a changed order or number shows up in the comparison with the last snapshot.
std::vector<GolfPlayerCards::SeenList> GolfPlayerCards::listsOf(
    const GolfCardListPtr &practice, const GolfCompetitionListPtr &competitions)
{
    std::vector<SeenList> lists;
    lists.push_back({ nullptr, practice.get(), practice ? practice->getRevision() : 0 });
    if (competitions) {
        lists.reserve(competitions->items().size() + 1);
        for (const GolfCompetitionPtr &competition : competitions->items()) {
            const GolfCardList *cards = competition ? competition->getCompCardsList().get() : nullptr;
            lists.push_back({ competition.get(), cards, cards ? cards->getRevision() : 0 });
        }
    }
    return lists;
}

std::vector<GolfCardPtr> GolfPlayerCards::cardsOf(
    const GolfPlayer &player, const GolfCardListPtr &practice, const GolfCompetitionListPtr &competitions)
{
    const std::lock_guard<std::mutex> held(lock);
    std::vector<SeenList> lists = listsOf(practice, competitions);
    if (!grouped || owners != RecordRevision::cardOwners() || lists != seen) {
        // The owners' revision is read first: a card given another player
        // while the cards are grouped leaves a revision not yet seen.
        owners = RecordRevision::cardOwners();
        group(practice, competitions);
        seen = std::move(lists);
        grouped = true;
    }
    // The shared pointers are copied out while the lock is held, so the result stays valid when
    // another thread regroups or clears.
    std::vector<GolfCardPtr> cards;
    if (const auto own = byPlayer.find(&player); own != byPlayer.end()) {
        cards.reserve(own->second.size());
        for (const GolfCardPtr *card : own->second)
            cards.push_back(*card);
    }
    return cards;
}

void GolfPlayerCards::clear()
{
    const std::lock_guard<std::mutex> held(lock);
    grouped = false;
    seen.clear();
    byPlayer.clear();
}

void GolfPlayerCards::group(const GolfCardListPtr &practice, const GolfCompetitionListPtr &competitions)
{
    byPlayer.clear();
    ++groupings;
    const auto addAll = [this](const GolfCardListPtr &list) {
        if (!list)
            return;
        // The cards lie far apart: ask for them a little ahead.
        const std::vector<GolfCardPtr> &cards = list->items();
        constexpr std::size_t ahead = 16;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (i + ahead < cards.size() && cards[i + ahead])
                __builtin_prefetch(&cards[i + ahead]->getPlayer());
            // The reference matters: the address stored is that of the list's own element, and a
            // local copy would leave it dangling after this pass.
            if (const GolfCardPtr &card = cards[i]; card && card->getPlayer())
                byPlayer[card->getPlayer().get()].push_back(&card);
        }
    };
    addAll(practice);
    if (competitions) {
        for (const GolfCompetitionPtr &competition : competitions->items()) {
            if (competition)
                addAll(competition->getCompCardsList());
        }
    }
}

} // namespace golf
