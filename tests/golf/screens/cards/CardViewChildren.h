#pragma once

#include "golf/screens/cards/CardView.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// CardView's child widgets, for its tests.
template <> struct Children<CardView>
{
    static StandardComboBox *getCompetitionBox(const CardView &s) { return s.competition; }
    static StandardButton *getFindButton(const CardView &s) { return s.find; }
    static CardViewTable *getTable(const CardView &s) { return s.table; }
    static StandardButton *getViewButton(const CardView &s) { return s.view; }
};

} // namespace golf
