#pragma once

#include "golf/competitions/CompetitionNew.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<CompetitionNew>
{
    static StandardCompetition *editor(CompetitionNew &s) { return s.getEditor(); }
    static StandardButton *addButton(CompetitionNew &s) { return s.getActionButton(); }
    static StandardButton *cancelButton(CompetitionNew &s) { return s.getCancelButton(); }
};

} // namespace golf
