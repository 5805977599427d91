/*
 * Lets tests press or inspect the four radio buttons of the competition type panel and its scoring
 * button. The editor's compType supplies the panel. The accessors keep the members' own numbering,
 * so a test must rely on the same numbers as the panel.
 */
#pragma once

#include "golf/competitions/StandardCompetitionType.h"

// The children of StandardCompetitionType that its tests reach.
template <> struct platform::Children<golf::StandardCompetitionType>
{
    static golf::StandardRadioButton *jRadioButton1(const golf::StandardCompetitionType &s)
    {
        return s.jRadioButton1;
    }
    static golf::StandardRadioButton *jRadioButton2(const golf::StandardCompetitionType &s)
    {
        return s.jRadioButton2;
    }
    static golf::StandardRadioButton *jRadioButton3(const golf::StandardCompetitionType &s)
    {
        return s.jRadioButton3;
    }
    static golf::StandardRadioButton *jRadioButton4(const golf::StandardCompetitionType &s)
    {
        return s.jRadioButton4;
    }
    static golf::StandardButton *amendScoring(const golf::StandardCompetitionType &s)
    {
        return s.amendScoring;
    }
};
