#pragma once

#include "golf/competitions/CompetitionScoreCardChange.h"

namespace golf {

// "Delete Competition Card": the stored competitor's card leaves its
// competition's cards, without a question, and the player's other cards
// are given his handicap again. A card whose competition is not in the file
// is refused with a message.
class CompetitionScoreCardDelete final : public CompetitionScoreCardChange
{
    Q_OBJECT
public:
    // Placed at (x + 40, y + 40); `competition` may be none, when the card's
    // own competition is looked up in the file. The caller shows it.
    CompetitionScoreCardDelete(
        QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition, GolfCardPtr card);

protected:
    std::optional<ErrorMessage> commit(GolfCard &copy, GolfFile &file) override;
};

} // namespace golf
