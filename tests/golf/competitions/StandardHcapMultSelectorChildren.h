/*
 * Lets tests work the four radio buttons of this selector and the text field that goes with them.
 * Nothing is chosen or checked here: each call just returns the selector's current pointer.
 */
#pragma once

#include "golf/competitions/StandardHcapMultSelector.h"

// The children of StandardHcapMultSelector that its tests reach.
template <> struct platform::Children<golf::StandardHcapMultSelector>
{
    static golf::StandardRadioButton *jRadioButton1(const golf::StandardHcapMultSelector &s)
    {
        return s.jRadioButton1;
    }
    static golf::StandardRadioButton *jRadioButton2(const golf::StandardHcapMultSelector &s)
    {
        return s.jRadioButton2;
    }
    static golf::StandardRadioButton *jRadioButton3(const golf::StandardHcapMultSelector &s)
    {
        return s.jRadioButton3;
    }
    static golf::StandardRadioButton *jRadioButton4(const golf::StandardHcapMultSelector &s)
    {
        return s.jRadioButton4;
    }
    // Named differently from its member, Multiplier, to say that it returns the text field and not
    // a number.
    static golf::StandardTextField *multiplierField(const golf::StandardHcapMultSelector &s)
    {
        return s.Multiplier;
    }
};
