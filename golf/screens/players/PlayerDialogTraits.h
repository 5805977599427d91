/*
 * Tells the shared record dialog how to work with players: which record, pointer and chooser types
 * to use, where the file keeps its list, and how to fill the name box and read the choice back.
 */
#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/shell/GolfFile.h"

namespace golf {

// The record kind of the dialogs over one player (see RecordDialog).
struct PlayerDialogTraits
{
    using Record = GolfPlayer;
    using Ptr = GolfPlayerPtr;
    using Chooser = StandardPlayerListBoxPanel;

    static StandardComboBox *box(Chooser &chooser) { return chooser.getNameBox(); }
    static const GolfPlayerListPtr &list(const GolfFile &file) { return file.getPlayerList(); }
    static void offer(Chooser &chooser, const GolfFile &file)
    {
        chooser.getNameBox()->setListBoxEntries(file.getPlayerList());
    }
    static Ptr chosen(Chooser &chooser) { return chooser.getNameBox()->getSelectedPlayer(); }
};

} // namespace golf
