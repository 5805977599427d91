#pragma once

#include "golf/competitions/StandardRounds.h"

namespace golf {

// The children of StandardRounds that its tests reach.
template <> struct Children<StandardRounds>
{
    static StandardList *roundsListBox(const StandardRounds &s) { return s.roundsListBox; }
    static StandardButton *add(const StandardRounds &s) { return s.Add; }
    static StandardButton *amend(const StandardRounds &s) { return s.Amend; }
    static StandardButton *deleteButton(const StandardRounds &s) { return s.Delete; }
};

} // namespace golf
