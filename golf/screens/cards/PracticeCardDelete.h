#pragma once

#include "golf/screens/cards/PracticeCardSelection.h"

namespace golf {

// "Delete Practice Card": the chosen practice card leaves the file's card
// list, without a question, and the player's other cards are given his
// handicap again.
class PracticeCardDelete final : public PracticeCardSelection
{
    Q_OBJECT
public:
    PracticeCardDelete(QWidget *owner, int x, int y, GolfFilePtr file);

protected:
    std::optional<ErrorMessage> commit(GolfCard &copy, GolfFile &file) override;
};

} // namespace golf
