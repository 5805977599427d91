/*
 * Builds the print job for one course card by filling a view-mode card panel and handing it to the
 * job as its single page; addKind registers that builder for course card records.
 */
#include "golf/screens/courses/CourseCardPrintOut.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/courses/StandardCourseCard.h"

namespace golf {

std::unique_ptr<GolfPrint> CourseCardPrintOut::getPrintOut(const GolfCourseCard &card)
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    auto panel = std::make_unique<StandardCourseCard>(DialogMode::View);
    panel->setCard(card);
    GolfPrint::setComponentsToPrint(panel.get());
    // The job takes over the panel here and the local pointer is empty afterwards, so the filling
    // and print preparation come first.
    job->addPage(std::move(panel), QStringLiteral("Course Card"));
    return job;
}

void CourseCardPrintOut::addKind(PrintKindTable &table)
{
    table.addKind<GolfCourseCard>(QStringLiteral("GolfCourseCard"), QStringLiteral("Print Course Card"),
        [](const GolfCourseCardPtr &card, GolfFile *) { return getPrintOut(*card); });
}

} // namespace golf
