#pragma once

#include "golf/model/GolfCourse.h"
#include "platform/TrimField.h"

#include <QString>

namespace golf {

// What the course panel shows and compares, without widgets.
class StandardCourseRules
{
public:
    StandardCourseRules() = delete;

    // The text without leading and trailing characters of code 32 or below:
    // the program's one field rule.
    static QString trimField(const QString &text) { return platform::trimField(text); }

    // The course's address to store a typed telephone, booking number or
    // e-mail in: made when the course has none (a loaded file may hold one)
    // and the text is not empty; none when there is nothing to store.
    static Address *addressFor(GolfCourse &course, const QString &text);

    // "View" opens the web address: only a course that has one.
    static bool viewEnabled(const GolfCourse &course) { return !course.getWebsite().isEmpty(); }

    // Which captions differ between two courses; texts compare exactly. The
    // address counts its four lines and the post code, not the country.
    struct Differences
    {
        bool courseName = false;
        bool email = false;
        bool website = false;
        bool telephone = false;
        bool booking = false;
        bool address = false;
    };
    static Differences differences(const GolfCourse &mine, const GolfCourse &other);
};

} // namespace golf
