#pragma once

#include "golf/competitions/StandardCompetitionType.h"

namespace golf {

// The children of StandardCompetitionType that its tests reach.
template <> struct Children<StandardCompetitionType>
{
    static StandardRadioButton *jRadioButton1(const StandardCompetitionType &s) { return s.jRadioButton1; }
    static StandardRadioButton *jRadioButton2(const StandardCompetitionType &s) { return s.jRadioButton2; }
    static StandardRadioButton *jRadioButton3(const StandardCompetitionType &s) { return s.jRadioButton3; }
    static StandardRadioButton *jRadioButton4(const StandardCompetitionType &s) { return s.jRadioButton4; }
    static StandardButton *amendScoring(const StandardCompetitionType &s) { return s.amendScoring; }
};

} // namespace golf
