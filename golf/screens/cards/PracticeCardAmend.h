#pragma once

#include "golf/screens/cards/PracticeCardSelection.h"

namespace golf {

// "Amend Practice Card": the chosen practice card takes the values edited on
// the panel, and every card of its player is given his handicap again.
class PracticeCardAmend final : public PracticeCardSelection
{
    Q_OBJECT
public:
    PracticeCardAmend(QWidget *owner, int x, int y, GolfFilePtr file);

protected:
    std::optional<ErrorMessage> commit(GolfCard &copy, GolfFile &file) override;
    void cardChosen(const GolfCardPtr &chosen) override;
};

} // namespace golf
