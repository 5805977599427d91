/*
 * Turns a tree entry's text and a card into the dialog to open and the competition to hand it.
 * route first settles whether the card is a practice card, and only otherwise looks up a
 * competition.
 */
#include "golf/window/CardPopupRouting.h"

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"

namespace golf {

bool CardPopupRouting::isPracticeCard(const GolfCard &card, const GolfFile &file)
{
    for (const GolfCardPtr &practice : file.getCardList()->items()) {
        // Compares addresses, not contents: an equal copy of a practice card does not count as
        // one.
        if (practice.get() == &card)
            return true;
    }
    return false;
}

GolfCompetitionPtr CardPopupRouting::competitionOf(const GolfCard &card, const GolfFile &file)
{
    // Without this check an empty reference would match a competition with an empty name.
    if (card.getCompetitionRef().isEmpty())
        return nullptr;
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
        if (competition->getName() == card.getCompetitionRef())
            return competition;
    }
    return nullptr;
}

CardPopupRouting::Route CardPopupRouting::route(
    const QString &entry, const GolfCardPtr &card, const GolfFile &file)
{
    if (!card || !card->getPlayer() || card->getPlayer()->getSurname().isEmpty())
        return {};
    const bool practice = isPracticeCard(*card, file);
    const GolfCompetitionPtr competition = practice ? nullptr : competitionOf(*card, file);
    if (entry == QLatin1String("View Card") || entry == QLatin1String("View Competition Card"))
        return { Dialog::CardView, competition };
    if (entry == QLatin1String("Amend Card"))
        return { practice ? Dialog::PracticeAmend : Dialog::CompetitionAmend, competition };
    if (entry == QLatin1String("Delete Card"))
        return { practice ? Dialog::PracticeDelete : Dialog::CompetitionDelete, competition };
    // The entry texts must match exactly; any other gives Dialog::None and no competition.
    return {};
}

} // namespace golf
