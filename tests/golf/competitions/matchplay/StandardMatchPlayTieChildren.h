#pragma once

#include "golf/competitions/matchplay/StandardMatchPlayTie.h"

namespace golf {

// The children of StandardMatchPlayTie that its tests reach.
template <> struct Children<StandardMatchPlayTie>
{
    static StandardRadioButton *player1(const StandardMatchPlayTie &s) { return s.player1; }
    static StandardRadioButton *player2(const StandardMatchPlayTie &s) { return s.player2; }
    static StandardTieWinnerLabel *player1Lab(const StandardMatchPlayTie &s) { return s.player1Lab; }
    static StandardTieWinnerLabel *player2Lab(const StandardMatchPlayTie &s) { return s.player2Lab; }
    static StandardTieWinnerLabel *player1Lab2(const StandardMatchPlayTie &s) { return s.player1Lab2; }
    static StandardLabel *vs2Lab(const StandardMatchPlayTie &s) { return s.vs2Lab; }
    static StandardTextField *wonBy(const StandardMatchPlayTie &s) { return s.wonBy; }
    static StandardTextField *toPlay(const StandardMatchPlayTie &s) { return s.toPlay; }
    static StandardTextField *scoreWon(const StandardMatchPlayTie &s) { return s.scoreWon; }
    static StandardSmallButton *okButton(const StandardMatchPlayTie &s) { return s.okButton; }
    static StandardSmallButton *resetButton(const StandardMatchPlayTie &s) { return s.resetButton; }
};

} // namespace golf
