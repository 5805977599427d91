#include "golf/stats/GolfStatsCardIndex.h"

#include "golf/shell/GolfFile.h"

#include <algorithm>

namespace golf {

GolfStatsCardIndex::GolfStatsCardIndex(const GolfFile &file)
    : types(file)
{
    std::size_t total = 0;
    const GolfCardListPtr &practice = file.getCardList();
    const GolfCompetitionListPtr &competitions = file.getCompetitionList();
    if (practice)
        total += practice->items().size();
    if (competitions) {
        for (const GolfCompetitionPtr &competition : competitions->items()) {
            if (competition && competition->getCompCardsList())
                total += competition->getCompCardsList()->items().size();
        }
    }
    cards.reserve(total);
    // The owner of each card, so that grouping reads no card again.
    std::vector<const GolfPlayer *> owners;
    owners.reserve(total);
    // Every card is read for its player: ask for the cards a little ahead,
    // as they lie far apart.
    const auto addAll = [&](const GolfCardListPtr &list) {
        if (!list)
            return;
        const std::vector<GolfCardPtr> &listed = list->items();
        constexpr std::size_t ahead = 32;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (i + ahead < listed.size() && listed[i + ahead])
                __builtin_prefetch(&listed[i + ahead]->getPlayer());
            const GolfCardPtr &card = listed[i];
            if (!card || !card->getPlayer())
                continue;
            add(card);
            owners.push_back(card->getPlayer().get());
        }
    };
    addAll(practice);
    if (competitions) {
        for (const GolfCompetitionPtr &competition : competitions->items()) {
            if (competition)
                addAll(competition->getCompCardsList());
        }
    }
    // The cards stay where they are from here on.
    for (std::size_t i = 0; i < cards.size(); ++i)
        cardsByPlayer[owners[i]].push_back(&cards[i]);
    for (auto &[player, own] : cardsByPlayer)
        sortByDate(own);
}

GolfStatsCardIndex::GolfStatsCardIndex(const GolfPlayer &player, const GolfFile &file)
    : types(file)
{
    // The file keeps its cards grouped by player: only his are read.
    const std::vector<GolfCardPtr> own = file.getPlayerCards(player);
    if (own.empty())
        return;
    cards.reserve(own.size());
    for (const GolfCardPtr &card : own)
        add(card);
    std::vector<const PlayerCard *> &sorted = cardsByPlayer[&player];
    sorted.reserve(cards.size());
    for (const PlayerCard &card : cards)
        sorted.push_back(&card);
    sortByDate(sorted);
}

GolfStatsCardIndex::~GolfStatsCardIndex()
{
    // Each card's count of holders lies with the card, far from the next
    // one's: ask for them a little ahead as the cards are let go.
    constexpr std::size_t ahead = 16;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i + ahead < cards.size())
            __builtin_prefetch(cards[i + ahead].card.get(), 1);
        cards[i].card.reset();
    }
}

std::span<const GolfStatsCardIndex::PlayerCard *const> GolfStatsCardIndex::cardsOf(
    const GolfPlayer &player) const
{
    if (const auto cards = cardsByPlayer.find(&player); cards != cardsByPlayer.end())
        return cards->second;
    return {};
}

GolfStatsCardIndex::CompetitionTypes::CompetitionTypes(const GolfFile &file)
{
    // The first competition of each name gives the type, as a search of the
    // list by name would find it.
    if (const GolfCompetitionListPtr &competitions = file.getCompetitionList()) {
        for (const GolfCompetitionPtr &competition : competitions->items()) {
            if (competition && !byName.contains(competition->getName()))
                byName.insert(competition->getName(), competition->getType());
        }
    }
}

std::optional<int> GolfStatsCardIndex::CompetitionTypes::typeOf(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    // The cards of one competition follow each other and name it alike.
    if (name != lastName) {
        const auto found = byName.constFind(name);
        lastType = found == byName.constEnd() ? std::nullopt : std::optional<int>(*found);
        lastName = name;
    }
    return lastType;
}

void GolfStatsCardIndex::add(const GolfCardPtr &card)
{
    const std::optional<int> type = types.typeOf(card->getCompetitionRef());
    cards.push_back({ card, card->getDateTime(), !type || *type == CompType::STABLEFORD,
        !type || *type != CompType::STABLEFORD, CardHoles(*card->getHoles()) });
}

void GolfStatsCardIndex::sortByDate(std::vector<const PlayerCard *> &own)
{
    // By date as GolfCard::compareTo orders them.
    std::stable_sort(
        own.begin(), own.end(), [](const PlayerCard *a, const PlayerCard *b) { return a->date < b->date; });
}

} // namespace golf
