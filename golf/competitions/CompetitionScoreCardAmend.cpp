#include "golf/competitions/CompetitionScoreCardAmend.h"

#include "golf/competitions/CompetitionScoreCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CompetitionScoreCardAmend::CompetitionScoreCardAmend(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition, GolfCardPtr card)
    : CompetitionScoreCardChange(frame, x, y, std::move(file), std::move(competition), std::move(card),
        QStringLiteral("Amend Competition Card"), QStringLiteral("StrokePlayCardAmend"), DialogMode::Amend,
        QStringLiteral("Amend"))
{
    if (Card && Card->getPlayer()) {
        CardDetails->setHandicapList(
            Card->getPlayer(), *currentFile->getCardList(), *currentFile->getHandicapResetList());
        CardDetails->getHandicapList()->setCurrentlyAmending(Card);
    }
    connect(commitButton, &QAbstractButton::clicked, this, &CompetitionScoreCardAmend::amend_actionPerformed);
}

void CompetitionScoreCardAmend::amend_actionPerformed()
{
    ErrorMessage error;
    const bool done
        = CompetitionScoreCardRules::amend(*currentFile, Competition, Card, *CardDetails->getCard(), error);
    finish(done, error);
}

} // namespace golf
