#pragma once

#include "golf/screens/courses/StandardCourse.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardCourse's child widgets, for its tests.
template <> struct Children<StandardCourse>
{
    static StandardTextField *getBookingField(const StandardCourse &s) { return s.STDBooking; }
    static StandardTextField *getCourseNameField(const StandardCourse &s) { return s.STDCourseName; }
    static StandardTextField *getEmailField(const StandardCourse &s) { return s.STDEmail; }
    static StandardTextField *getTelephoneField(const StandardCourse &s) { return s.STDTelephone; }
    static StandardSmallButton *getViewButton(const StandardCourse &s) { return s.viewWeb; }
    static StandardTextField *getWebsiteField(const StandardCourse &s) { return s.STDwebsite; }
};

} // namespace golf
