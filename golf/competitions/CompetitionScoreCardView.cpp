/*
 * Opens a card for reading only: the constructor passes card, file and title to the inherited
 * dialog and starts it, adding no behaviour.
 */
#include "golf/competitions/CompetitionScoreCardView.h"

namespace golf {

CompetitionScoreCardView::CompetitionScoreCardView(
    QWidget *frame, int x, int y, const GolfFilePtr &file, const GolfCardPtr &card)
    : ReadOnlyCardDialog(frame, x, y, card, file, QStringLiteral("View Competition Card"),
        QStringLiteral("StrokePlayCardView"))
{
    start(*this);
}

} // namespace golf

#include "moc_CompetitionScoreCardView.cpp"
