#pragma once

#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardCourseFacilities's child widgets, for its tests.
template <> struct Children<StandardCourseFacilities>
{
    static StandardCheckBox *getClubBar(const StandardCourseFacilities &s) { return s.clubBar; }
    static StandardCheckBox *getClubChanging(const StandardCourseFacilities &s) { return s.clubChanging; }
    static StandardCheckBox *getClubFood(const StandardCourseFacilities &s) { return s.clubFood; }
};

} // namespace golf
