/*
 * Hands out the three input fields of a StandardWebHostDetails as they are, so that a test can
 * type into them and read back what they hold.
 */
#pragma once

#include "golf/online/StandardWebHostDetails.h"
#include "platform/Children.h"

// StandardWebHostDetails's child widgets, for its tests.
template <> struct platform::Children<golf::StandardWebHostDetails>
{
    static golf::StandardTextField *getAccount(const golf::StandardWebHostDetails &s) { return s.account; }
    static golf::StandardTextField *getHost(const golf::StandardWebHostDetails &s) { return s.host; }
    static golf::StandardPassword *getPassword(const golf::StandardWebHostDetails &s) { return s.password; }
};
