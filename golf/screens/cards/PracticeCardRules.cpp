/*
 * Puts practice card changes into the file and keeps the player's handicaps in step. Adding and
 * amending validate first and pass the card's own message back on refusal; adding, amending and
 * removing end in recompute, which works from the file's lists and so must run after they have
 * changed.
 */
#include "golf/screens/cards/PracticeCardRules.h"

#include "golf/model/GolfHandicapList.h"
#include "golf/shell/GolfFile.h"

namespace golf {

// Reports the first gap found, in the order player, course, course card. The flag counts by
// itself: a card that holds a player is still refused while it is false.
std::optional<ErrorMessage> PracticeCardRules::missingChoice(const GolfCard &card, bool playerChosen)
{
    if (!playerChosen || !card.getPlayer())
        return ErrorMessage(
            QStringLiteral("Player is not valid"), QStringLiteral("Please choose the player of the card"));
    if (!card.getCourse() || card.getCourse()->getName().isEmpty())
        return ErrorMessage(QStringLiteral("Course is not valid"),
            QStringLiteral("Please choose the course the card was played on"));
    // The card's tees must be its own course's, whatever was chosen before.
    const GolfCourseCardPtr &tees = card.getCourseCard();
    // Courses are compared by name, so a card on course A with tees of course B is refused.
    if (!tees || tees->getName().isEmpty() || !tees->getCourse()
        || tees->getCourse()->getName() != card.getCourse()->getName())
        return ErrorMessage(QStringLiteral("Course card is not valid"),
            QStringLiteral("Please choose the course card the card was played off"));
    return std::nullopt;
}

bool PracticeCardRules::add(GolfFile &file, const GolfCardPtr &card, ErrorMessage &error)
{
    card->setApplyHandicapDate(card->getDateTime());
    if (!card->isValid(GolfCard::STROKE_PLAY)) {
        error = card->getErrorMsg();
        return false;
    }
    file.getCardList()->add(card);
    recompute(file, card->getPlayer());
    return true;
}

bool PracticeCardRules::amend(
    GolfFile &file, const GolfCardPtr &chosen, GolfCard &edited, ErrorMessage &error)
{
    if (!edited.isValid(GolfCard::STROKE_PLAY)) {
        error = edited.getErrorMsg();
        return false;
    }
    if (!chosen) {
        error = ErrorMessage(
            QStringLiteral("Card is not valid"), QStringLiteral("Please choose the card to amend"));
        return false;
    }
    // Set on the copy before its values are taken over, so that the handicap date follows an
    // edited card date.
    edited.setApplyHandicapDate(edited.getDateTime());
    // Kept because amend can change the card's player. If the card moves from one player to
    // another, both are recomputed: the new one for the card gained, the old one for the card
    // lost.
    const GolfPlayerPtr before = chosen->getPlayer();
    if (!chosen->amend(edited, *file.getCardList(), GolfCard::STROKE_PLAY)) {
        error = chosen->getErrorMsg();
        return false;
    }
    recompute(file, chosen->getPlayer());
    if (before && before != chosen->getPlayer())
        recompute(file, before);
    return true;
}

void PracticeCardRules::remove(GolfFile &file, const GolfCardPtr &chosen)
{
    if (!chosen)
        return;
    GolfCardList &cards = *file.getCardList();
    cards.setFirst();
    while (cards.getNext()) {
        // Compares the objects, not their contents, so an equal looking card stays. The loop ends
        // at once after the deletion.
        if (cards.getCurrent() == chosen) {
            cards.deleteCurrent();
            break;
        }
    }
    recompute(file, chosen->getPlayer());
}

void PracticeCardRules::recompute(const GolfFile &file, const GolfPlayerPtr &player)
{
    if (!player)
        return;
    const CompetitionCardSources sources = file.getCompetitionList()->getCardSources();
    // The history is built afresh on each call from the practice cards, the resets and the
    // competition cards.
    const GolfHandicapList history(player, *file.getCardList(), *file.getHandicapResetList(), sources);
    history.updateHandicaps(*player, *file.getCardList(), sources);
}

} // namespace golf
