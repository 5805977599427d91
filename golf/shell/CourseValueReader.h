#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "platform/objstream/ClassRegistry.h"

#include <QByteArray>
#include <QString>

namespace golf {

// Reads the stored values of the online course database, which every user
// of the database feeds: each value must be exactly one record of the class
// its column holds, with nothing after it, built only of the classes such a
// record holds, every value within what the records accept
// (CourseValueChecks); anything else is refused with the reason.
class CourseValueReader
{
public:
    // The largest value fetched from the database.
    static constexpr qint64 MaxValueBytes = qint64(1) << 20;

    // A course, its address and its seven facility records.
    static const platform::objstream::ClassRegistry &courseClasses();
    // Those, a course card, its holes block and its holes.
    static const platform::objstream::ClassRegistry &cardClasses();

    // The course of a COURSEOBJECT value; null with the reason when refused.
    static GolfCoursePtr readCourse(const QByteArray &value, QString *error);
    // The course card of a CARDOBJECT value; null with the reason when refused.
    static GolfCourseCardPtr readCard(const QByteArray &value, QString *error);
    // The same without CourseValueChecks: a card of the value's shape, whose
    // values are checked once it is known to belong to the course read.
    static GolfCourseCardPtr readCardShape(const QByteArray &value, QString *error);
};

} // namespace golf
