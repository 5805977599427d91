#pragma once

#include "golf/competitions/AmendPlayoffResult.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<AmendPlayoffResult>
{
    static StandardPlayerListBoxPanel *playerList(AmendPlayoffResult &s) { return s.PlayerList; }
    static StandardButton *okButton(AmendPlayoffResult &s) { return s.OK; }
    static StandardButton *cancelButton(AmendPlayoffResult &s) { return s.Cancel; }
};

} // namespace golf
