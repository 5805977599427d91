/*
 * Gives tests the controls of a StandardMatchPlayTie: the players' radio buttons and labels, the
 * result fields and the buttons that finish or reset. The accessors hold no state and return the
 * live widgets, so a test can fill in a result, press a button and read the outcome from the same
 * pointers.
 */
#pragma once

#include "golf/competitions/matchplay/StandardMatchPlayTie.h"

// The children of StandardMatchPlayTie that its tests reach.
template <> struct platform::Children<golf::StandardMatchPlayTie>
{
    // The radio buttons and the labels for a player are separate widgets: player1 is the button to
    // select, while player1Lab and player1Lab2 are labels.
    static golf::StandardRadioButton *player1(const golf::StandardMatchPlayTie &s) { return s.player1; }
    static golf::StandardRadioButton *player2(const golf::StandardMatchPlayTie &s) { return s.player2; }
    static golf::StandardTieWinnerLabel *player1Lab(const golf::StandardMatchPlayTie &s)
    {
        return s.player1Lab;
    }
    static golf::StandardTieWinnerLabel *player2Lab(const golf::StandardMatchPlayTie &s)
    {
        return s.player2Lab;
    }
    static golf::StandardTieWinnerLabel *player1Lab2(const golf::StandardMatchPlayTie &s)
    {
        return s.player1Lab2;
    }
    static golf::StandardLabel *vs2Lab(const golf::StandardMatchPlayTie &s) { return s.vs2Lab; }
    static golf::StandardTextField *wonBy(const golf::StandardMatchPlayTie &s) { return s.wonBy; }
    static golf::StandardTextField *toPlay(const golf::StandardMatchPlayTie &s) { return s.toPlay; }
    static golf::StandardTextField *scoreWon(const golf::StandardMatchPlayTie &s) { return s.scoreWon; }
    static golf::StandardSmallButton *okButton(const golf::StandardMatchPlayTie &s) { return s.okButton; }
    static golf::StandardSmallButton *resetButton(const golf::StandardMatchPlayTie &s)
    {
        return s.resetButton;
    }
};
