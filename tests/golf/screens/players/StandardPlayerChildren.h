#pragma once

#include "golf/screens/players/StandardPlayer.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardPlayer's child widgets, for its tests.
template <> struct Children<StandardPlayer>
{
    static StandardTextField *getEmail(const StandardPlayer &s) { return s.Email; }
    static StandardTextField *getFirstName(const StandardPlayer &s) { return s.firstName; }
    static StandardTextField *getHandicap(const StandardPlayer &s) { return s.Handicap; }
    static StandardCheckBox *getHcap3Card(const StandardPlayer &s) { return s.Hcap3Card; }
    static StandardTextField *getPlayerNameDisplay(const StandardPlayer &s) { return s.playerNameDisplay; }
    static StandardTextField *getSurname(const StandardPlayer &s) { return s.surname; }
    static StandardTextField *getTelephone(const StandardPlayer &s) { return s.Telephone; }
};

} // namespace golf
