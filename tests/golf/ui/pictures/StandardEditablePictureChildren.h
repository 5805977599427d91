/*
 * Specialises platform::Children so that tests can reach the button and the picture box inside a
 * StandardEditablePicture; the returned pointers pass no ownership.
 */
#pragma once

#include "golf/ui/pictures/StandardEditablePicture.h"
#include "platform/Children.h"

// StandardEditablePicture's child widgets, for its tests.
template <> struct platform::Children<golf::StandardEditablePicture>
{
    static golf::StandardButton *getChangePicture(const golf::StandardEditablePicture &s)
    {
        return s.changePicture;
    }
    static golf::StandardPicture *getPicturePanel(const golf::StandardEditablePicture &s)
    {
        return s.picturePanel;
    }
};
