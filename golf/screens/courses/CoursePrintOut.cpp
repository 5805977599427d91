/*
 * Lays out a course and its cards as view-mode panels and packs them into print pages. pagesOf
 * does the work: it stacks the panels downwards and opens a new page when the next card would pass
 * the given height. getPrint sets the limit to the largest int to get a single page, while
 * getPrintPages uses the page frame's main height. getPrintOut moves the latter's pages into a
 * job. Each page widget is the parent of its panels, so they live and move with it.
 */
#include "golf/screens/courses/CoursePrintOut.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/courses/CourseCardPrintOut.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/shell/GolfFile.h"

#include <limits>

namespace golf {

std::unique_ptr<QWidget> CoursePrintOut::getPrint(const GolfCourse &course, const GolfCourseCardList &cards)
{
    // pagesOf makes a page even for a course without cards, so front() has an element.
    return std::move(pagesOf(course, cards, std::numeric_limits<int>::max()).front());
}

std::vector<std::unique_ptr<QWidget>> CoursePrintOut::getPrintPages(
    const GolfCourse &course, const GolfCourseCardList &cards)
{
    return pagesOf(course, cards, PrintPageFrame::MAINHEIGHT);
}

std::vector<std::unique_ptr<QWidget>> CoursePrintOut::pagesOf(
    const GolfCourse &course, const GolfCourseCardList &cards, int pageHeight)
{
    std::vector<std::unique_ptr<QWidget>> pages;
    pages.push_back(std::make_unique<QWidget>());
    auto *details = new StandardCourse(DialogMode::View, pages.back().get());
    details->changeCourse(course);
    // The details' groups reach past the panel's nominal width.
    details->resize(390, StandardCourse::HEIGHT);
    int y = StandardCourse::HEIGHT + 10;
    // Closes the current page at the height used so far, including the gap of 10 after the last
    // panel. It runs once the page's panels are in place, as it prepares the page for printing.
    const auto finishPage = [&pages, &y] {
        pages.back()->resize(PrintPageFrame::MAINWIDTH, y);
        GolfPrint::setComponentsToPrint(pages.back().get());
    };
    const GolfCourseCardList own(cards, course);
    for (const GolfCourseCardPtr &card : own.items()) {
        // The panel starts out on the current page so that its height can be tried there. If a
        // page were 700 high, a card of 200 would still fit at y 500, but at 510 it would end at
        // 710 and start the next page.
        auto *shown = new StandardCourseCard(DialogMode::View, pages.back().get());
        shown->setCard(*card);
        // A card that would reach into the page's footer starts the next page.
        if (y > 0 && y + shown->height() > pageHeight) {
            finishPage();
            pages.push_back(std::make_unique<QWidget>());
            // Qt hides a widget when its parent changes, so show() must follow or the card would
            // be missing from the page.
            shown->setParent(pages.back().get());
            shown->show();
            // Reset only after finishPage, which sizes the old page by y.
            y = 0;
        }
        shown->move(0, y);
        y += shown->height() + 10;
    }
    // The loop closes a page only when another follows, so the last one is still open here.
    finishPage();
    return pages;
}

std::unique_ptr<GolfPrint> CoursePrintOut::getPrintOut(const GolfCourse &course, const GolfFile &file)
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    for (std::unique_ptr<QWidget> &page : getPrintPages(course, *file.getCourseCardList()))
        job->addPage(std::move(page), QStringLiteral("Course Details"));
    return job;
}

void CoursePrintOut::addKinds(PrintKindTable &table)
{
    table.addKind<GolfCourse>(QStringLiteral("GolfCourse"), QStringLiteral("Print Course Details"),
        [](const GolfCoursePtr &course, GolfFile *file) -> std::unique_ptr<PrintDocument> {
            // The cards come from the file, so without one no document is made.
            return file ? getPrintOut(*course, *file) : nullptr;
        });
    CourseCardPrintOut::addKind(table);
}

} // namespace golf
