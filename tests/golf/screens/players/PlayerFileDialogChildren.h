#pragma once

#include "golf/screens/players/PlayerFileDialog.h"
#include "golf/screens/players/StandardPlayer.h"

// The amend and delete player dialogs' children.
template <> struct golf::Children<golf::PlayerFileDialog>
{
    static StandardPlayer *panel(PlayerFileDialog &s) { return s.panel1; }
    static StandardPlayerListBoxPanel *playerName(PlayerFileDialog &s) { return s.getChooser(); }
};
