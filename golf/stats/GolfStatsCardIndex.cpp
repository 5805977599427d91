#include "golf/stats/GolfStatsCardIndex.h"

#include <QHash>

#include <algorithm>

namespace golf {

GolfStatsCardIndex::GolfStatsCardIndex(const GolfFile &file)
{
    build(nullptr, file);
}

GolfStatsCardIndex::GolfStatsCardIndex(const GolfPlayer &player, const GolfFile &file)
{
    build(&player, file);
}

std::span<const GolfStatsCardIndex::PlayerCard *const> GolfStatsCardIndex::cardsOf(
    const GolfPlayer &player) const
{
    if (const auto cards = cardsByPlayer.find(&player); cards != cardsByPlayer.end())
        return cards->second;
    return {};
}

// With `only` set, everybody else's cards are passed over.
void GolfStatsCardIndex::build(const GolfPlayer *only, const GolfFile &file)
{
    // The first competition of each name gives the type, as a search of the
    // list by name would find it.
    QHash<QString, int> typeByName;
    const GolfCompetitionListPtr &competitions = file.getCompetitionList();
    if (competitions) {
        for (const GolfCompetitionPtr &competition : competitions->items()) {
            if (competition && !typeByName.contains(competition->getName()))
                typeByName.insert(competition->getName(), competition->getType());
        }
    }
    const auto add = [&](const GolfCardPtr &card) {
        if (!card)
            return;
        const GolfPlayer *owner = card->getPlayer().get();
        if (!owner || (only && owner != only))
            return;
        const QString &name = card->getCompetitionRef();
        const auto type = name.isEmpty() ? typeByName.constEnd() : typeByName.constFind(name);
        const bool known = type != typeByName.constEnd();
        cards.push_back({ card, card->getDateTime(), !known || *type == STABLEFORD,
            !known || *type != STABLEFORD, CardHoles(*card->getHoles()) });
    };
    // Every card is read for its player: ask for the cards a little ahead,
    // as they lie far apart.
    const auto addAll = [&](const std::vector<GolfCardPtr> &cards) {
        constexpr std::size_t ahead = 32;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (i + ahead < cards.size() && cards[i + ahead])
                __builtin_prefetch(&cards[i + ahead]->getPlayer());
            add(cards[i]);
        }
    };
    std::size_t total = 0;
    if (const GolfCardListPtr &practice = file.getCardList())
        total += practice->items().size();
    if (competitions) {
        for (const GolfCompetitionPtr &competition : competitions->items()) {
            if (competition && competition->getCompCardsList())
                total += competition->getCompCardsList()->items().size();
        }
    }
    cards.reserve(only ? 0 : total);
    if (const GolfCardListPtr &practice = file.getCardList())
        addAll(practice->items());
    if (competitions) {
        for (const GolfCompetitionPtr &competition : competitions->items()) {
            if (competition && competition->getCompCardsList())
                addAll(competition->getCompCardsList()->items());
        }
    }
    // The cards stay where they are from here on.
    for (const PlayerCard &card : cards)
        cardsByPlayer[card.card->getPlayer().get()].push_back(&card);
    for (auto &[player, own] : cardsByPlayer) {
        // By date as GolfCard::compareTo orders them.
        std::stable_sort(own.begin(), own.end(),
            [](const PlayerCard *a, const PlayerCard *b) { return a->date < b->date; });
    }
}

} // namespace golf
