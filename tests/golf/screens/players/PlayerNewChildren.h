#pragma once

#include "golf/screens/players/PlayerNew.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/ui/widgets/StandardButton.h"

template <> struct golf::Children<golf::PlayerNew>
{
    static StandardPlayer *panel(PlayerNew &s) { return s.panel1; }
    static StandardButton *addButton(PlayerNew &s) { return s.getActionButton(); }
    static StandardButton *cancelButton(PlayerNew &s) { return s.getCancelButton(); }
};
