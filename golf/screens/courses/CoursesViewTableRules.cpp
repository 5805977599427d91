/*
 * Turns a column index into the heading, the cell text of a course or the column width, without
 * needing a table or widget. The index order has to stay the same in all three functions.
 */
#include "golf/screens/courses/CoursesViewTableRules.h"

namespace golf {

QString CoursesViewTableRules::header(int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Course Name");
    case 1:
        return QStringLiteral("Phone No");
    case 2:
        return QStringLiteral("Booking No");
    case 3:
        return QStringLiteral("Email");
    default:
        return QStringLiteral("invalid");
    }
}

QString CoursesViewTableRules::value(const GolfCourse &course, int column)
{
    // A course may come without an address; columns 1 to 3 then read empty, while the name still
    // shows.
    const AddressPtr &address = course.getCourseAddress();
    switch (column) {
    case 0:
        return course.getName();
    case 1:
        return address ? address->getTelephone() : QString();
    case 2:
        return address ? address->getContactTelephone() : QString();
    case 3:
        return address ? address->getEmail() : QString();
    default:
        return QStringLiteral("error");
    }
}

int CoursesViewTableRules::width(int column)
{
    // The range is tested before the array is read, so column 4 or -1 gives 0.
    const int widths[] = { 150, 100, 100, 172 };
    return column >= 0 && column < COLUMNS ? widths[column] : 0;
}

} // namespace golf
