#pragma once

#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

// A side's name in a tie: a winner's in the skin's text colour, a loser's
// in the loser's grey.
class StandardTieWinnerLabel : public StandardLabel
{
    Q_OBJECT

public:
    explicit StandardTieWinnerLabel(bool winner, QWidget *parent = nullptr);

    void setWinner(bool winner);
    bool isWinner() const { return winner; }

private:
    bool winner = false;
};

} // namespace golf
