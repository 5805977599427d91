#include "golf/print/lists/CourseListPrintOut.h"

#include "golf/model/GolfCourseList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/lists/ListTable.h"

namespace golf {

const ListTable &CourseListPrintOut::table()
{
    // Room for a 40-character name and full telephone numbers; the e-mail
    // takes what is left of the page.
    static const ListTable shape {
        QStringLiteral("Course Details List"),
        {
            { QStringLiteral("Course Name"), QRect(0, 0, 242, 20), Qt::AlignLeft },
            { QStringLiteral("Phone No"), QRect(242, 0, 118, 20), Qt::AlignLeft },
            { QStringLiteral("Booking No"), QRect(360, 0, 118, 20), Qt::AlignLeft },
            { QStringLiteral("Email"), QRect(478, 0, 162, 20), Qt::AlignLeft },
        },
        { 242, 118, 118, 162 },
        { Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft },
    };
    return shape;
}

QList<QStringList> CourseListPrintOut::rows(const GolfCourseList &list)
{
    QList<QStringList> entries;
    for (const auto &course : list.items()) {
        const auto &address = course->getCourseAddress();
        entries << QStringList { course->getName(), address ? address->getTelephone() : QString(),
            address ? address->getContactTelephone() : QString(), address ? address->getEmail() : QString() };
    }
    return entries;
}

std::unique_ptr<GolfPrint> CourseListPrintOut::getListPrintOut(const GolfCourseList &list)
{
    return table().printOut(rows(list));
}

} // namespace golf
