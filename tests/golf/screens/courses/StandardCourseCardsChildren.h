#pragma once

#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardCourseCards's child widgets, for its tests.
template <> struct Children<StandardCourseCards>
{
    static StandardButton *getAddCard(const StandardCourseCards &s) { return s.addCard; }
};

} // namespace golf
