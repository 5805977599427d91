#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"

#include <QWidget>

#include <memory>

namespace golf {

class GolfFile;
class GolfPrint;
class PrintKindTable;

// The printed course: its details panel on a copy of the course and, below
// it, a course card panel for each of its cards.
class CoursePrintOut
{
public:
    CoursePrintOut() = delete;

    static std::unique_ptr<QWidget> getPrint(const GolfCourse &course, const GolfCourseCardList &cards);
    // The job "Fairvale" of one page titled "Course Details", over the
    // file's cards of the course.
    static std::unique_ptr<GolfPrint> getPrintOut(const GolfCourse &course, const GolfFile &file);
    // Adds the course's kind "Print Course Details" to the table once.
    static void addKind(PrintKindTable &table);
};

} // namespace golf
