#include "golf/competitions/CompetitionScoreCardView.h"

namespace golf {

CompetitionScoreCardView::CompetitionScoreCardView(
    QWidget *frame, int x, int y, const GolfFilePtr &file, const GolfCardPtr &card)
    : CardDisplay(frame, x, y, card, file, QStringLiteral("View Competition Card"),
        QStringLiteral("StrokePlayCardView"))
{
}

} // namespace golf

#include "moc_CompetitionScoreCardView.cpp"
