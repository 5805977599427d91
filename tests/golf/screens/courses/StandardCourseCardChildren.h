#pragma once

#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardCourseCard's child widgets, for its tests.
template <> struct Children<StandardCourseCard>
{
    static StandardTextField *cardNameField(const StandardCourseCard &s) { return s.STDCardName; }
    static StandardLabel *colourLabel(const StandardCourseCard &s) { return s.colorLabel; }
    static StandardComboBox *colourList(const StandardCourseCard &s) { return s.color; }
    static StandardTextField *sssField(const StandardCourseCard &s) { return s.STDSSS; }
    static QLabel *titleLine(const StandardCourseCard &s) { return s.competitionLab; }
};

} // namespace golf
