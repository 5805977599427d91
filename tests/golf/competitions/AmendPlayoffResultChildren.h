/*
 * Lets tests reach the player list and the two buttons of an AmendPlayoffResult, to choose a
 * winner and then confirm or cancel.
 */
#pragma once

#include "golf/competitions/AmendPlayoffResult.h"
#include "platform/Children.h"

template <> struct platform::Children<golf::AmendPlayoffResult>
{
    static golf::StandardPlayerListBoxPanel *playerList(golf::AmendPlayoffResult &s) { return s.PlayerList; }
    static golf::StandardButton *okButton(golf::AmendPlayoffResult &s) { return s.getActionButton(); }
    static golf::StandardButton *cancelButton(golf::AmendPlayoffResult &s) { return s.getCancelButton(); }
};
