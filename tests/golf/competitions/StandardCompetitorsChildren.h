#pragma once

#include "golf/competitions/StandardCompetitors.h"

// The children of StandardCompetitors that its tests reach.
template <> struct platform::Children<golf::StandardCompetitors>
{
    static golf::StandardList *competitorsListBox(const golf::StandardCompetitors &s)
    {
        return s.competitorsListBox;
    }
    static golf::StandardButton *amend(const golf::StandardCompetitors &s) { return s.amend; }
};
