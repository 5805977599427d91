/*
 * Lets tests reach the widgets of a CardView through static getters, which hand out the view's own
 * pointers without creating or looking up anything, so a result may be used only while that view
 * is alive.
 */
#pragma once

#include "golf/screens/cards/CardView.h"
#include "platform/Children.h"

// CardView's child widgets, for its tests.
template <> struct platform::Children<golf::CardView>
{
    static golf::StandardComboBox *getCompetitionBox(const golf::CardView &s) { return s.competition; }
    static golf::StandardButton *getFindButton(const golf::CardView &s) { return s.find; }
    static golf::CardViewTable *getTable(const golf::CardView &s) { return s.table; }
    static golf::StandardButton *getViewButton(const golf::CardView &s) { return s.view; }
    static golf::StandardSearch *getDate(const golf::CardView &s) { return s.date; }
    static golf::StandardSearch *getHoles(const golf::CardView &s) { return s.holes; }
    static golf::StandardSearch *getStableford(const golf::CardView &s) { return s.stableford; }
};
