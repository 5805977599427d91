/*
 * Prints the courses with their contact details, one row each in list order. rows gathers the
 * text, and getListPrintOut first fits the table's columns to it and then prints the same rows.
 */
#include "golf/print/lists/CourseListPrintOut.h"

#include "golf/model/GolfCourseList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/lists/ListTable.h"

namespace golf {

// Four columns starting at 0, 242, 360 and 478 within a width of 640; fittedTo keeps that total
// while it shifts room between them.
const ListTable &CourseListPrintOut::table()
{
    // The page's share of each column where the values leave room to
    // spare; the print-out fits the widths to the values it holds.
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
        // A course may have no address. It is still listed, with three empty cells, so that its
        // row keeps four cells.
        const auto &address = course->getCourseAddress();
        entries << QStringList { course->getName(), address ? address->getTelephone() : QString(),
            address ? address->getContactTelephone() : QString(), address ? address->getEmail() : QString() };
    }
    return entries;
}

std::unique_ptr<GolfPrint> CourseListPrintOut::getListPrintOut(const GolfCourseList &list)
{
    const QList<QStringList> entries = rows(list);
    return table().fittedTo(entries).printOut(entries);
}

} // namespace golf
