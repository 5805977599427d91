/*
 * Opens the shared details and bracket dialog read-only, with the modality left to the caller, the
 * results panel 110 down and the details at the left edge when no chooser shows.
 */
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"

#include "golf/competitions/matchplay/StandardMatchPlayResults.h"

namespace golf {

MatchPlayCompetitionView::MatchPlayCompetitionView(QWidget *frame, const QString &title, Modality modal,
    int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr competition)
    : MatchPlayCompetitionShow(frame, title, modal, x, y, std::move(file), std::move(competition),
        QStringLiteral("CompetitionView"), DialogMode::View, 110, DetailsAt::LeftWhenGiven)
{
    start(*this);
}

} // namespace golf

#include "moc_MatchPlayCompetitionView.cpp"
