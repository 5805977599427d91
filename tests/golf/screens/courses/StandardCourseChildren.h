/*
 * Gives tests the text fields, view button and address widget of a StandardCourse, so they can
 * work the form without searching the widget tree. The accessors return the stored pointers as
 * they are, so a test acts on the same widgets the course itself uses.
 */
#pragma once

#include "golf/screens/courses/StandardCourse.h"
#include "platform/Children.h"

// StandardCourse's child widgets, for its tests.
template <> struct platform::Children<golf::StandardCourse>
{
    static golf::StandardTextField *getBookingField(const golf::StandardCourse &s) { return s.STDBooking; }
    static golf::StandardTextField *getCourseNameField(const golf::StandardCourse &s)
    {
        return s.STDCourseName;
    }
    static golf::StandardTextField *getEmailField(const golf::StandardCourse &s) { return s.STDEmail; }
    static golf::StandardTextField *getTelephoneField(const golf::StandardCourse &s)
    {
        return s.STDTelephone;
    }
    // This is the viewWeb button, separate from the text field that getWebsiteField returns.
    static golf::StandardSmallButton *getViewButton(const golf::StandardCourse &s) { return s.viewWeb; }
    static golf::StandardTextField *getWebsiteField(const golf::StandardCourse &s) { return s.STDwebsite; }
    static golf::StandardAddress *getAddress(const golf::StandardCourse &s) { return s.address; }
};
