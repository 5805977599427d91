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

std::span<const GolfStatsCardIndex::PlayerCard> GolfStatsCardIndex::cardsOf(const GolfPlayer &player) const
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
        if (!card || !card->getPlayer() || (only && card->getPlayer().get() != only))
            return;
        const QString &name = card->getCompetitionRef();
        const auto type = name.isEmpty() ? typeByName.constEnd() : typeByName.constFind(name);
        const bool known = type != typeByName.constEnd();
        cardsByPlayer[card->getPlayer().get()].push_back(
            { card, !known || *type == STABLEFORD, !known || *type != STABLEFORD });
    };
    if (const GolfCardListPtr &practice = file.getCardList()) {
        for (const GolfCardPtr &card : practice->items())
            add(card);
    }
    if (competitions) {
        for (const GolfCompetitionPtr &competition : competitions->items()) {
            if (!competition || !competition->getCompCardsList())
                continue;
            for (const GolfCardPtr &card : competition->getCompCardsList()->items())
                add(card);
        }
    }
    for (auto &[player, cards] : cardsByPlayer) {
        std::stable_sort(cards.begin(), cards.end(),
            [](const PlayerCard &a, const PlayerCard &b) { return a.card->compareTo(*b.card) < 0; });
    }
}

} // namespace golf
