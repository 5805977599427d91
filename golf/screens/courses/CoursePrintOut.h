#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"

#include <QWidget>

#include <memory>
#include <vector>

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
    // The same panels in pages that each fit a printed page: the details
    // and the cards that fit below them, then the further cards.
    static std::vector<std::unique_ptr<QWidget>> getPrintPages(
        const GolfCourse &course, const GolfCourseCardList &cards);
    // The job "Fairvale" of those pages, each titled "Course Details", over
    // the file's cards of the course.
    static std::unique_ptr<GolfPrint> getPrintOut(const GolfCourse &course, const GolfFile &file);
    // The courses' print kinds: "Print Course Details" for a course and
    // "Print Course Card" for a course card.
    static void addKinds(PrintKindTable &table);

private:
    static std::vector<std::unique_ptr<QWidget>> pagesOf(
        const GolfCourse &course, const GolfCourseCardList &cards, int pageHeight);
};

} // namespace golf
