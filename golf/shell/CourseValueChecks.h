#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"

#include <QString>

namespace golf {

// The values of a course or course card from the online course database,
// which every user feeds, held to what the records' own setters and the
// screens accept: holes of par 1 to 6, 1 to 999 yards, stroke index 1 to 18
// and a score of 0 to 99 (a hole left out of the card may keep the 0s of a
// new hole), an SSS of 1 to 999, a tee colour of the skin's list and texts
// no longer than one text of the stream. Anything else is a hostile value.
class CourseValueChecks
{
public:
    CourseValueChecks() = delete;

    // The skin's tee colours (StandardApplicationSkin::TEECOLOURS).
    static constexpr int TeeColours = 9;
    // The longest text the stream writes as one text, in modified UTF-8.
    static constexpr qsizetype MaxTextBytes = 0xFFFF;
    static constexpr int MaxSSS = 999;

    // Why the course cannot be used ("holds ...", "has ..."); empty when
    // every value is in range.
    static QString courseProblem(const GolfCourse &course);
    // Why the card (with its own copy of its course) cannot be used; empty
    // when every value is in range.
    static QString cardProblem(const GolfCourseCard &card);

    // The bytes of a text in the stream's modified UTF-8.
    static qsizetype textBytes(const QString &text);
};

} // namespace golf
