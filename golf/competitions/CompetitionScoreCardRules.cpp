/*
 * Applies card changes in a fixed order: check, change the competition's cards, then recompute the
 * player's handicaps. A refusal returns false with the error filled in; on success the error is
 * left alone. Amending and removing hand practice cards to PracticeCardRules, whereas adding
 * expects a competition and makes no such distinction.
 */
#include "golf/competitions/CompetitionScoreCardRules.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/shell/GolfFile.h"

namespace golf {

QString CompetitionScoreCardRules::roundEntry(const GolfCard &roundCard)
{
    // A round card with 18 enabled holes ends in " (18 Holes)"; the count is of enabled holes, not
    // of all holes on the card.
    return roundCard.getFullName() + QStringLiteral(" (")
        + QString::number(roundCard.getHoles()->getEnabledHoles()) + QStringLiteral(" Holes)");
}

std::optional<ErrorMessage> CompetitionScoreCardRules::missingChoice(bool roundChosen, bool playerChosen)
{
    // The round is tested first because the players offered depend on it; with both missing, only
    // the round is reported.
    if (!roundChosen)
        return ErrorMessage(
            QStringLiteral("Round is not valid"), QStringLiteral("Please choose the round of the card"));
    if (!playerChosen)
        return ErrorMessage(
            QStringLiteral("Player is not valid"), QStringLiteral("Please choose the player of the card"));
    return std::nullopt;
}

GolfCompetitionPtr CompetitionScoreCardRules::competitionOf(
    const GolfFile &file, const GolfCompetitionPtr &given, const GolfCard &card)
{
    // A given competition wins without being compared with the name on the card.
    if (given)
        return given;
    if (card.isPractice())
        return nullptr;
    return file.getCompetitionList()->getCompetition(card.getCompetitionRef());
}

ErrorMessage CompetitionScoreCardRules::competitionNotFound(const GolfCard &card)
{
    return ErrorMessage(QStringLiteral("Competition not found"),
        QStringLiteral("The competition \"") + card.getCompetitionRef()
            + QStringLiteral("\" of this card is not in the file, so the card cannot be changed"));
}

bool CompetitionScoreCardRules::add(
    GolfFile &file, GolfCompetition &competition, const GolfCardPtr &card, ErrorMessage &error)
{
    // Validation comes before any change, so a refused card leaves the list and the handicap dates
    // as they were.
    if (!card->isValid(competition.getType())) {
        error = card->getErrorMsg();
        return false;
    }
    card->setApplyHandicapDate(card->getDateTime());
    // The card must be in the list before the handicap dates are applied, or the competition's
    // rule would miss it. The recomputation comes last so that it works from the final dates.
    competition.getCompCardsList()->add(card);
    competition.setHandicapAppliedDates();
    PracticeCardRules::recompute(file, card->getPlayer());
    return true;
}

bool CompetitionScoreCardRules::amend(GolfFile &file, const GolfCompetitionPtr &given,
    const GolfCardPtr &stored, GolfCard &edited, ErrorMessage &error)
{
    if (!stored) {
        error = ErrorMessage(
            QStringLiteral("Card is not valid"), QStringLiteral("Please choose the card to amend"));
        return false;
    }
    // Practice cards must branch off before the lookup: competitionOf returns a given competition
    // even for a practice card, which would then be amended against the wrong list.
    if (stored->isPractice())
        return PracticeCardRules::amend(file, stored, edited, error);
    const GolfCompetitionPtr competition = competitionOf(file, given, *stored);
    if (!competition) {
        error = competitionNotFound(*stored);
        return false;
    }
    // The date is set on the edited card before the amendment, so that the stored card takes it
    // over together with the other values.
    edited.setApplyHandicapDate(edited.getDateTime());
    if (!stored->amend(edited, *competition->getCompCardsList(), competition->getType())) {
        error = stored->getErrorMsg();
        return false;
    }
    // The amended card counts for handicap by the competition's rule, as an
    // added one does.
    competition->setHandicapAppliedDates();
    PracticeCardRules::recompute(file, stored->getPlayer());
    return true;
}

bool CompetitionScoreCardRules::remove(
    GolfFile &file, const GolfCompetitionPtr &given, const GolfCardPtr &stored, ErrorMessage &error)
{
    if (!stored) {
        error = ErrorMessage(
            QStringLiteral("Card is not valid"), QStringLiteral("Please choose the card to delete"));
        return false;
    }
    if (stored->isPractice()) {
        PracticeCardRules::remove(file, stored);
        return true;
    }
    const GolfCompetitionPtr competition = competitionOf(file, given, *stored);
    if (!competition) {
        error = competitionNotFound(*stored);
        return false;
    }
    GolfCardList &cards = *competition->getCompCardsList();
    cards.setFirst();
    while (cards.getNext()) {
        // Shared pointers compare by address, so another card with equal values stays. The loop
        // runs on after a match, and finding no match is not reported as an error.
        if (cards.getCurrent() == stored)
            cards.deleteCurrent();
    }
    // The caller's shared pointer keeps the card alive after its list entry is gone, so its player
    // can still be read.
    PracticeCardRules::recompute(file, stored->getPlayer());
    return true;
}

} // namespace golf
