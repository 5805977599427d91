#pragma once

#include "golf/competitions/CompetitionScoreCardChange.h"

namespace golf {

// "Amend Competition Card": the stored competitor's card takes the values
// edited on the panel, its handicap date follows the competition's rule
// again, and every card of its player is given his handicap again. A card
// whose competition is not in the file is refused with a message.
class CompetitionScoreCardAmend final : public CompetitionScoreCardChange
{
    Q_OBJECT
public:
    // Placed at (x + 40, y + 40); `competition` may be none, when the card's
    // own competition is looked up in the file. The caller shows it.
    CompetitionScoreCardAmend(
        QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition, GolfCardPtr card);

protected:
    std::optional<ErrorMessage> commit(GolfCard &copy, GolfFile &file) override;
};

} // namespace golf
