/*
 * Gives tests the new player dialog's panel and two buttons; the dialog's action button is the one
 * that adds the player.
 */
#pragma once

#include "golf/screens/players/PlayerNew.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/ui/widgets/StandardButton.h"

template <> struct platform::Children<golf::PlayerNew>
{
    static golf::StandardPlayer *panel(golf::PlayerNew &s) { return s.panel1; }
    static golf::StandardButton *addButton(golf::PlayerNew &s) { return s.getActionButton(); }
    static golf::StandardButton *cancelButton(golf::PlayerNew &s) { return s.getCancelButton(); }
};
