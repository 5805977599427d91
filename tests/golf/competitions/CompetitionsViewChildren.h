#pragma once

#include "golf/competitions/CompetitionsView.h"

// The children of CompetitionsView that its tests reach.
template <> struct platform::Children<golf::CompetitionsView>
{
    static golf::CompetitionsViewTable *table(const golf::CompetitionsView &s) { return s.jPanel1; }
    static golf::StandardButton *viewButton(const golf::CompetitionsView &s) { return s.viewPlayer; }
};
