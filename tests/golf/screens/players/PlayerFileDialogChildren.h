/*
 * Reaches the player panel and the player chooser through the base dialog, so one set of accessors
 * serves both derived dialogs.
 */
#pragma once

#include "golf/screens/players/PlayerFileDialog.h"
#include "golf/screens/players/StandardPlayer.h"

// The amend and delete player dialogs' children.
template <> struct platform::Children<golf::PlayerFileDialog>
{
    static golf::StandardPlayer *panel(golf::PlayerFileDialog &s) { return s.panel1; }
    static golf::StandardPlayerListBoxPanel *playerName(golf::PlayerFileDialog &s) { return s.getChooser(); }
};
