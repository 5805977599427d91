/*
 * Gives tests the controls of the league scoring panel: the radio buttons, the points table, and
 * the fields and buttons for entering points. A test sets the fields first and then clicks a
 * button, all through these pointers. The accessors mostly match the members except for a
 * lower-case first letter.
 */
#pragma once

#include "golf/competitions/StandardLeagueScoringSystem.h"

// The children of StandardLeagueScoringSystem that its tests reach.
template <> struct platform::Children<golf::StandardLeagueScoringSystem>
{
    static golf::StandardRadioButton *standardRadio(const golf::StandardLeagueScoringSystem &s)
    {
        return s.StandardRadio;
    }
    static golf::StandardRadioButton *incRadio(const golf::StandardLeagueScoringSystem &s)
    {
        return s.IncRadio;
    }
    static golf::StandardRadioButton *userRadio(const golf::StandardLeagueScoringSystem &s)
    {
        return s.UserRadio;
    }
    static golf::StandardFramePanel *pointsOuter(const golf::StandardLeagueScoringSystem &s)
    {
        return s.pointsOuter;
    }
    // Returns the table widget only. Its model is one step further, through the Children of
    // StandardLeagueScoringSystemTable.
    static golf::StandardLeagueScoringSystemTable *jTable1(const golf::StandardLeagueScoringSystem &s)
    {
        return s.jTable1;
    }
    static golf::StandardTextField *other(const golf::StandardLeagueScoringSystem &s) { return s.Other; }
    static golf::StandardTextField *noCard(const golf::StandardLeagueScoringSystem &s) { return s.NoCard; }
    static golf::StandardButton *clear_All(const golf::StandardLeagueScoringSystem &s) { return s.Clear_All; }
    static golf::StandardPanel *addPanel(const golf::StandardLeagueScoringSystem &s) { return s.addPanel; }
    // The two positions are separate text fields, so a test has to fill in each of them itself.
    static golf::StandardTextField *fromPos(const golf::StandardLeagueScoringSystem &s) { return s.fromPos; }
    static golf::StandardTextField *toPos(const golf::StandardLeagueScoringSystem &s) { return s.toPos; }
    static golf::StandardTextField *points(const golf::StandardLeagueScoringSystem &s) { return s.points; }
    static golf::StandardSmallButton *add(const golf::StandardLeagueScoringSystem &s) { return s.add; }
};
