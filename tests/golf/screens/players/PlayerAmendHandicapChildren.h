#pragma once

#include "golf/screens/players/PlayerAmendHandicap.h"
#include "golf/screens/players/StandardHandicapChangesTable.h"
#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/ui/widgets/StandardButton.h"

template <> struct golf::Children<golf::PlayerAmendHandicap>
{
    static StandardPlayerListBoxPanel *playerSelection(PlayerAmendHandicap &s) { return s.getChooser(); }
    static StandardPlayerHandicap *handicap(PlayerAmendHandicap &s) { return s.handicap; }
    static StandardHandicapChangesTable *handicapAmendments(PlayerAmendHandicap &s)
    {
        return s.handicapAmendments;
    }
    static StandardButton *addButton(PlayerAmendHandicap &s) { return s.add; }
    static StandardButton *amendButton(PlayerAmendHandicap &s) { return s.amend; }
    static StandardButton *deleteButton(PlayerAmendHandicap &s) { return s.remove; }
};
