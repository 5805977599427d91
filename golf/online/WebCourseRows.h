#pragma once

#include "golf/online/WebBatch.h"

namespace golf {

class GolfCard;
class GolfCourse;
class GolfCourseCard;

// The rows of the course and card tables.
class WebCourseRows
{
public:
    WebCourseRows() = delete;

    // The single rows of a course, in the order they are sent: the six
    // always written, then one per facility the course has. A course
    // without a web site sends the empty text and is left as it is.
    static WebBatches course(const GolfCourse &course);
    // The WEBCOURSECARDS row, then the WEBCARDHOLES batch of 18 rows.
    static WebBatches courseCard(const GolfCourseCard &card);
    // A score card's WEBPLAYERCARDS row and its 18 WEBPLAYERCARDHOLES rows.
    static WebRow playerCard(const GolfCard &card, int cardNumber);
    static WebRows playerCardHoles(const GolfCard &card, int cardNumber);
};

} // namespace golf
