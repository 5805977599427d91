#pragma once

#include "golf/competitions/CompetitionsView.h"

namespace golf {

// The children of CompetitionsView that its tests reach.
template <> struct Children<CompetitionsView>
{
    static CompetitionsViewTable *table(const CompetitionsView &s) { return s.jPanel1; }
    static StandardButton *viewButton(const CompetitionsView &s) { return s.viewPlayer; }
};

} // namespace golf
