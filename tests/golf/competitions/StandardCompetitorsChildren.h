#pragma once

#include "golf/competitions/StandardCompetitors.h"

namespace golf {

// The children of StandardCompetitors that its tests reach.
template <> struct Children<StandardCompetitors>
{
    static StandardList *competitorsListBox(const StandardCompetitors &s) { return s.competitorsListBox; }
    static StandardButton *amend(const StandardCompetitors &s) { return s.amend; }
};

} // namespace golf
