/*
 * Lets tests reach the two check boxes of an internet properties panel through static getters; the
 * pointers returned stay the panel's own.
 */
#pragma once

#include "golf/window/StandardInternetProperties.h"
#include "platform/Children.h"

// StandardInternetProperties's child widgets, for its tests.
template <> struct platform::Children<golf::StandardInternetProperties>
{
    static golf::StandardCheckBox *getInternetConnected(const golf::StandardInternetProperties &s)
    {
        return s.internetConnected;
    }
    static golf::StandardCheckBox *getUseDatabase(const golf::StandardInternetProperties &s)
    {
        return s.useDatabase;
    }
};
