#pragma once

#include "golf/competitions/StandardLeagueScoringSystem.h"

namespace golf {

// The children of StandardLeagueScoringSystem that its tests reach.
template <> struct Children<StandardLeagueScoringSystem>
{
    static StandardRadioButton *standardRadio(const StandardLeagueScoringSystem &s)
    {
        return s.StandardRadio;
    }
    static StandardRadioButton *incRadio(const StandardLeagueScoringSystem &s) { return s.IncRadio; }
    static StandardRadioButton *userRadio(const StandardLeagueScoringSystem &s) { return s.UserRadio; }
    static StandardFramePanel *pointsOuter(const StandardLeagueScoringSystem &s) { return s.pointsOuter; }
    static StandardLeagueScoringSystemTable *jTable1(const StandardLeagueScoringSystem &s)
    {
        return s.jTable1;
    }
    static StandardTextField *other(const StandardLeagueScoringSystem &s) { return s.Other; }
    static StandardTextField *noCard(const StandardLeagueScoringSystem &s) { return s.NoCard; }
    static StandardButton *clear_All(const StandardLeagueScoringSystem &s) { return s.Clear_All; }
    static StandardPanel *addPanel(const StandardLeagueScoringSystem &s) { return s.addPanel; }
    static StandardTextField *fromPos(const StandardLeagueScoringSystem &s) { return s.fromPos; }
    static StandardTextField *toPos(const StandardLeagueScoringSystem &s) { return s.toPos; }
    static StandardTextField *points(const StandardLeagueScoringSystem &s) { return s.points; }
    static StandardSmallButton *add(const StandardLeagueScoringSystem &s) { return s.add; }
};

} // namespace golf
