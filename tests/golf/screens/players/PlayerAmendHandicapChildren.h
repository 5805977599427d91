/*
 * Lets tests drive the handicap amendment screen through its real widgets: the player chooser, the
 * handicap panel, the history table and the buttons that add, amend or delete an amendment.
 */
#pragma once

#include "golf/screens/players/PlayerAmendHandicap.h"
#include "golf/screens/players/StandardHandicapChangesTable.h"
#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/ui/widgets/StandardButton.h"

template <> struct platform::Children<golf::PlayerAmendHandicap>
{
    static golf::StandardPlayerListBoxPanel *playerSelection(golf::PlayerAmendHandicap &s)
    {
        return s.getChooser();
    }
    static golf::StandardPlayerHandicap *handicap(golf::PlayerAmendHandicap &s) { return s.handicap; }
    static golf::StandardHandicapChangesTable *handicapAmendments(golf::PlayerAmendHandicap &s)
    {
        return s.handicapAmendments;
    }
    static golf::StandardButton *addButton(golf::PlayerAmendHandicap &s) { return s.add; }
    static golf::StandardButton *amendButton(golf::PlayerAmendHandicap &s) { return s.amend; }
    /* The member is called remove because delete is a C++ keyword and cannot name one. */
    static golf::StandardButton *deleteButton(golf::PlayerAmendHandicap &s) { return s.remove; }
};
