/*
 * Hands tests a facilities panel's inner widgets so that they can be clicked and read directly.
 * The three club boxes are read from members of their own, while button, box and frame are looked
 * up by facility.
 */
#pragma once

#include "golf/screens/courses/StandardCourseFacilities.h"
#include "platform/Children.h"

// StandardCourseFacilities's child widgets, for its tests.
template <> struct platform::Children<golf::StandardCourseFacilities>
{
    static golf::StandardCheckBox *getClubBar(const golf::StandardCourseFacilities &s) { return s.clubBar; }
    static golf::StandardCheckBox *getClubChanging(const golf::StandardCourseFacilities &s)
    {
        return s.clubChanging;
    }
    static golf::StandardCheckBox *getClubFood(const golf::StandardCourseFacilities &s) { return s.clubFood; }
    static golf::StandardIconButton *getButton(
        const golf::StandardCourseFacilities &s, golf::CourseFacility facility)
    {
        return s.getButton(facility);
    }
    static golf::StandardCheckBox *getBox(
        const golf::StandardCourseFacilities &s, golf::CourseFacility facility)
    {
        return s.getBox(facility);
    }
    static golf::StandardFramePanel *getFrame(
        const golf::StandardCourseFacilities &s, golf::CourseFacility facility)
    {
        // The slot comes from the panel's own index(), so a test names a facility and needs no
        // knowledge of the order.
        return s.frames[s.index(facility)];
    }
};
