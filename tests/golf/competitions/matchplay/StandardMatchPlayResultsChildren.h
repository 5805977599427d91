#pragma once

#include "golf/competitions/matchplay/StandardMatchPlayResults.h"

namespace golf {

// The children of StandardMatchPlayResults that its tests reach.
template <> struct Children<StandardMatchPlayResults>
{
    static QWidget *mainPanel(const StandardMatchPlayResults &s) { return s.mainPanel; }
    static StandardSmallButton *prevRound(const StandardMatchPlayResults &s) { return s.prevRound; }
    static StandardSmallButton *nextRound(const StandardMatchPlayResults &s) { return s.nextRound; }
    static StandardSmallButton *drawRound(const StandardMatchPlayResults &s) { return s.drawRound; }
    static StandardSmallButton *manDrawRound(const StandardMatchPlayResults &s) { return s.manDrawRound; }
    static QLabel *currRoundLab(const StandardMatchPlayResults &s) { return s.currRoundLab; }
};

} // namespace golf
