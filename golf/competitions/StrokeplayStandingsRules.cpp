/*
 * Decides from the competition's state and a card what the panel may offer, and changes neither.
 * The card rules share isCompetitorCard, which accepts null, so a record without a card can be
 * passed straight in.
 */
#include "golf/competitions/StrokeplayStandingsRules.h"

#include "golf/model/GolfPlayer.h"

namespace golf {

AdminButtons StrokeplayStandingsRules::buttons(const GolfCompetition *competition)
{
    AdminButtons b;
    if (!competition)
        return b;
    // These four start enabled and the tests below switch them off. With 2 of 4 rounds complete in
    // an open competition only reopenCompetition goes off; with none complete, reopenRound and
    // completeCompetition go off too.
    b.completeRound = b.reopenRound = b.completeCompetition = b.reopenCompetition = true;
    b.add = competition->getNoneCompleteRounds()->size() > 0;
    if (competition->getCompleteRounds() >= competition->getNoRounds())
        b.completeRound = false;
    if (competition->isClosed()) {
        b.completeRound = b.reopenRound = b.completeCompetition = false;
    } else {
        b.reopenCompetition = false;
        if (competition->getCompleteRounds() <= 0)
            b.reopenRound = b.completeCompetition = false;
    }
    return b;
}

bool StrokeplayStandingsRules::isCompetitorCard(const GolfCard *card)
{
    return card && card->getPlayer() && !card->getPlayer()->getSurname().isEmpty();
}

bool StrokeplayStandingsRules::cardChangeable(const GolfCompetition *competition, const GolfCard *card)
{
    return competition && !competition->isClosed() && isCompetitorCard(card);
}

QStringList StrokeplayStandingsRules::popupEntries(const GolfCompetition *competition, const GolfCard *card)
{
    if (!competition || !isCompetitorCard(card))
        return {};
    if (competition->isClosed())
        return { QStringLiteral("View") };
    // These two extra entries appear under the same conditions as cardChangeable, so a change to
    // one rule belongs in both.
    return { QStringLiteral("View"), QStringLiteral("Amend"), QStringLiteral("Delete") };
}

} // namespace golf
