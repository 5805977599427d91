/*
 * Prepares the score-card panel, the card's competition and the buttons for dialogs that change
 * one stored card. display loads the stored card into the panel and returns the panel's own card,
 * which is what a subclass then receives to commit.
 */
#include "golf/competitions/CompetitionScoreCardChange.h"

#include "golf/competitions/CompetitionScoreCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

// file and card are copied into the base, not moved, because the initializers after it still
// dereference both.
CompetitionScoreCardChange::CompetitionScoreCardChange(QWidget *frame, int x, int y, GolfFilePtr file,
    GolfCompetitionPtr competition, GolfCardPtr card, const QString &title, const QString &helpID,
    DialogMode mode, const QString &commitText)
    : RecordDialog(frame, title, Modality::Modal, QPoint(x + 40, y + 40), file, card, { helpID, QPoint() })
    , Competition(CompetitionScoreCardRules::competitionOf(*file, competition, *card))
    , CardDetails(new StandardCard(
          frame, mode, file->getCompetitionList(), StandardCard::CardType::Competition, this))
{
    CardDetails->setBounds(QRect(0, 0, StandardCard::WIDTH, StandardCard::HEIGHT));
    addButtons({ commitText, QRect(205, 475, 60, StandardButton::HEIGHT),
        QRect(275, 475, 60, StandardButton::HEIGHT) });
}

GolfCard *CompetitionScoreCardChange::display(const GolfCardPtr &stored)
{
    CardDetails->setCard(*stored, Competition);
    // This is a bare pointer to a card the panel holds, so it must not be deleted here.
    return CardDetails->getCard().get();
}

} // namespace golf

#include "moc_CompetitionScoreCardChange.cpp"
