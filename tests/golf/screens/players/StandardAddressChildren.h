/*
 * Gives tests AddressPC straight from its member; a line number goes unchecked to the screen's own
 * getLine, which sets its range.
 */
#pragma once

#include "golf/screens/players/StandardAddress.h"
#include "platform/Children.h"

// StandardAddress's child widgets, for its tests.
template <> struct platform::Children<golf::StandardAddress>
{
    static golf::StandardTextField *getAddressPC(const golf::StandardAddress &s) { return s.AddressPC; }
    static golf::StandardTextField *getLine(const golf::StandardAddress &s, int line)
    {
        return s.getLine(line);
    }
};
