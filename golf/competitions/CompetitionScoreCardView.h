#pragma once

#include "golf/screens/cards/CardDisplay.h"

namespace golf {

// "View Competition Card": the card read-only on the score-card panel with
// the file's competition it names (none for a practice card or a
// competition the file does not hold); Print prints the card.
class CompetitionScoreCardView final : public ReadOnlyCardDialog
{
    Q_OBJECT
public:
    // Placed at (x + 40, y + 40); the caller shows it.
    CompetitionScoreCardView(QWidget *frame, int x, int y, const GolfFilePtr &file, const GolfCardPtr &card);
};

} // namespace golf
