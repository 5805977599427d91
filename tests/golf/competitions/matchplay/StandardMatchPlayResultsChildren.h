/*
 * Opens up the round controls of a StandardMatchPlayResults to tests: the buttons for moving
 * between and drawing rounds, the label for the current round and the main panel. The accessors
 * only pass on pointers, so a label or button state must be read again after an action that
 * changes the round.
 */
#pragma once

#include "golf/competitions/matchplay/StandardMatchPlayResults.h"

// The children of StandardMatchPlayResults that its tests reach.
template <> struct platform::Children<golf::StandardMatchPlayResults>
{
    static QWidget *mainPanel(const golf::StandardMatchPlayResults &s) { return s.mainPanel; }
    static golf::StandardSmallButton *prevRound(const golf::StandardMatchPlayResults &s)
    {
        return s.prevRound;
    }
    static golf::StandardSmallButton *nextRound(const golf::StandardMatchPlayResults &s)
    {
        return s.nextRound;
    }
    static golf::StandardSmallButton *drawRound(const golf::StandardMatchPlayResults &s)
    {
        return s.drawRound;
    }
    static golf::StandardSmallButton *manDrawRound(const golf::StandardMatchPlayResults &s)
    {
        return s.manDrawRound;
    }
    static QLabel *currRoundLab(const golf::StandardMatchPlayResults &s) { return s.currRoundLab; }
};
