/*
 * Sorts a file's cards and resets into groups in one pass, made by the constructors, and hands out
 * views of a player's groups afterwards. Cards are grouped by player object but resets by first
 * name and surname, so two player objects with equal names have separate cards and the same
 * resets.
 */
#include "golf/model/GolfHandicapCardIndex.h"

namespace golf {

GolfHandicapCardIndex::GolfHandicapCardIndex(const GolfCardList &cardList,
    const GolfHandicapResetList &resetList, const CompetitionCardSources &competitionList)
{
    // A null player means that nobody is filtered out.
    build(nullptr, cardList, resetList, competitionList);
}

GolfHandicapCardIndex::GolfHandicapCardIndex(const GolfPlayer &player, const GolfCardList &cardList,
    const GolfHandicapResetList &resetList, const CompetitionCardSources &competitionList)
{
    build(&player, cardList, resetList, competitionList);
}

// The spans point into the vectors of this index and copy nothing, so the index must outlive the
// result.
GolfHandicapCardIndex::PlayerItems GolfHandicapCardIndex::itemsOf(const GolfPlayer &player) const
{
    PlayerItems result;
    // A find instead of operator[], which would add an empty entry and can't be used in a const
    // method.
    if (const auto cards = cardsByPlayer.find(&player); cards != cardsByPlayer.end()) {
        result.practiceCards = cards->second.practiceCards;
        result.competitionCards = cards->second.competitionCards;
    }
    if (const auto resets = resetsByNames.constFind(Names(player.getFirstName(), player.getSurname()));
        resets != resetsByNames.constEnd())
        result.resets = *resets;
    return result;
}

// With `only` set, everybody else's items are passed over.
void GolfHandicapCardIndex::build(const GolfPlayer *only, const GolfCardList &cardList,
    const GolfHandicapResetList &resetList, const CompetitionCardSources &competitionList)
{
    for (const GolfCardPtr &card : cardList.items()) {
        if (Cards *cards = cardsFor(only, card->getPlayer()))
            cards->practiceCards.push_back(card);
    }
    for (const CompetitionCardSourcePtr &competition : competitionList) {
        if (!competition)
            continue;
        const bool strokePlay = competition->getType() == CompetitionCardSource::STROKE_PLAY;
        for (const GolfCardPtr &card : competition->getCompetitionCards()) {
            // Cards of other competitions are kept with a false flag, not dropped: the history
            // skips them, but updateHandicaps() still rewrites their handicap.
            if (Cards *cards = cardsFor(only, card->getPlayer()))
                cards->competitionCards.push_back({ card, strokePlay });
        }
    }
    for (const GolfHandicapResetPtr &reset : resetList.items()) {
        // A reset without a player (an edit that was cancelled) is nobody's.
        const GolfPlayerPtr &owner = reset->getPlayer();
        if (!owner)
            continue;
        // Names are compared here because a reset may hold a different player object from the one
        // asked for.
        if (only
            && (owner->getFirstName() != only->getFirstName() || owner->getSurname() != only->getSurname()))
            continue;
        resetsByNames[Names(owner->getFirstName(), owner->getSurname())].push_back(reset);
    }
}

GolfHandicapCardIndex::Cards *GolfHandicapCardIndex::cardsFor(
    const GolfPlayer *only, const GolfPlayerPtr &owner)
{
    if (!owner || (only && owner.get() != only))
        return nullptr;
    // Creates an empty group at a player's first card. The map keeps its elements in place when it
    // grows, so the pointer stays good.
    return &cardsByPlayer[owner.get()];
}

} // namespace golf
