#include "golf/screens/courses/CoursePrintOut.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/shell/GolfFile.h"

namespace golf {

std::unique_ptr<QWidget> CoursePrintOut::getPrint(const GolfCourse &course, const GolfCourseCardList &cards)
{
    auto panel = std::make_unique<QWidget>();
    auto *details = new StandardCourse(StandardCourse::VIEW, panel.get());
    details->changeCourse(course);
    // The details' groups reach past the panel's nominal width.
    details->resize(390, StandardCourse::HEIGHT);
    int y = StandardCourse::HEIGHT + 10;
    const GolfCourseCardList own(cards, course);
    for (const GolfCourseCardPtr &card : own.items()) {
        auto *shown = new StandardCourseCard(StandardCourseCard::VIEW, panel.get());
        shown->setCard(*card);
        shown->move(0, y);
        y += shown->height() + 10;
    }
    panel->resize(644, y);
    GolfPrint::setComponentsToPrint(panel.get());
    return panel;
}

std::unique_ptr<GolfPrint> CoursePrintOut::getPrintOut(const GolfCourse &course, const GolfFile &file)
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    job->addPage(getPrint(course, *file.getCourseCardList()), QStringLiteral("Course Details"));
    return job;
}

void CoursePrintOut::addKind(PrintKindTable &table)
{
    if (!table.kindsFor(std::make_any<GolfCoursePtr>(std::make_shared<GolfCourse>())).isEmpty())
        return;
    table.addKind<GolfCourse>(QStringLiteral("GolfCourse"),
        { QStringLiteral("Print Course Details"),
            [](const std::any &object, GolfFile *file) -> std::unique_ptr<GolfPrint> {
                const auto &course = std::any_cast<const GolfCoursePtr &>(object);
                return course && file ? getPrintOut(*course, *file) : nullptr;
            } });
}

} // namespace golf
