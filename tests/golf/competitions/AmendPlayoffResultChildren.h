#pragma once

#include "golf/competitions/AmendPlayoffResult.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<AmendPlayoffResult>
{
    static StandardPlayerListBoxPanel *playerList(AmendPlayoffResult &s) { return s.PlayerList; }
    static StandardButton *okButton(AmendPlayoffResult &s) { return s.getActionButton(); }
    static StandardButton *cancelButton(AmendPlayoffResult &s) { return s.getCancelButton(); }
};

} // namespace golf
