#include "golf/competitions/CompetitionScoreCardDelete.h"

#include "golf/competitions/CompetitionScoreCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CompetitionScoreCardDelete::CompetitionScoreCardDelete(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition, GolfCardPtr card)
    : CompetitionScoreCardChange(frame, x, y, std::move(file), std::move(competition), std::move(card),
        QStringLiteral("Delete Competition Card"), QStringLiteral("StrokePlayCardDelete"), DialogMode::Delete,
        QStringLiteral("Delete"))
{
    connect(
        commitButton, &QAbstractButton::clicked, this, &CompetitionScoreCardDelete::delete_actionPerformed);
}

void CompetitionScoreCardDelete::delete_actionPerformed()
{
    ErrorMessage error;
    const bool done = CompetitionScoreCardRules::remove(*currentFile, Competition, Card, error);
    finish(done, error);
}

} // namespace golf
