/*
 * Gives tests pointers to the text fields, check box and address held in StandardPlayer's members,
 * so one widget can be read or set without a search through the screen. The address comes back as
 * a whole StandardAddress, whose own fields are then reached through that class's specialisation
 * of Children.
 */
#pragma once

#include "golf/screens/players/StandardPlayer.h"
#include "platform/Children.h"

// StandardPlayer's child widgets, for its tests.
template <> struct platform::Children<golf::StandardPlayer>
{
    static golf::StandardTextField *getEmail(const golf::StandardPlayer &s) { return s.Email; }
    static golf::StandardTextField *getFirstName(const golf::StandardPlayer &s) { return s.firstName; }
    static golf::StandardTextField *getHandicap(const golf::StandardPlayer &s) { return s.Handicap; }
    static golf::StandardCheckBox *getHcap3Card(const golf::StandardPlayer &s) { return s.Hcap3Card; }
    static golf::StandardTextField *getPlayerNameDisplay(const golf::StandardPlayer &s)
    {
        return s.playerNameDisplay;
    }
    static golf::StandardTextField *getSurname(const golf::StandardPlayer &s) { return s.surname; }
    static golf::StandardTextField *getTelephone(const golf::StandardPlayer &s) { return s.Telephone; }
    static golf::StandardAddress *getAddress(const golf::StandardPlayer &s) { return s.address; }
};
