#pragma once

#include <QList>
#include <QStringList>

#include <memory>

namespace golf {

class GolfCourseList;
class GolfPrint;
struct ListTable;

// GolfCourseList.getListPrintOut: "Course Details List", one row a course
// with its phone, booking number and email.
class CourseListPrintOut
{
public:
    CourseListPrintOut() = delete;

    static std::unique_ptr<GolfPrint> getListPrintOut(const GolfCourseList &list);
    static QList<QStringList> rows(const GolfCourseList &list);
    static const ListTable &table();
};

} // namespace golf
