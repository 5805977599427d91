/*
 * Specialises platform::Children to give tests the properties panel, as a pointer they can change
 * even through a const reference.
 */
#pragma once

#include "golf/window/ApplicationPropertiesAmend.h"
#include "platform/Children.h"

// ApplicationPropertiesAmend's child widgets, for its tests.
template <> struct platform::Children<golf::ApplicationPropertiesAmend>
{
    static golf::StandardInternetProperties *getInternetProperties(const golf::ApplicationPropertiesAmend &s)
    {
        return s.properties;
    }
};
