#pragma once

#include "golf/model/GolfCourseCard.h"

#include <memory>

namespace golf {

class GolfPrint;
class PrintKindTable;

// The printed course card: the course card panel, read-only, as one page.
class CourseCardPrintOut
{
public:
    static std::unique_ptr<GolfPrint> getPrintOut(const GolfCourseCard &card);
    // Adds the course card's kind "Print Course Card" to the table, as part
    // of the courses' list (CoursePrintOut::addKinds).
    static void addKind(PrintKindTable &table);
};

} // namespace golf
