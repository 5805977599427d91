/*
 * Specialises platform::Children so that tests can type into two of the dialog's text fields and
 * read them back.
 */
#pragma once

#include "golf/window/About.h"
#include "platform/Children.h"

// About's child widgets, for its tests.
template <> struct platform::Children<golf::About>
{
    static golf::StandardTextField *getInternetField(const golf::About &s) { return s.internet; }
    static golf::StandardTextField *getLanguageField(const golf::About &s) { return s.language; }
};
