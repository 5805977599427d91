#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "platform/Outcome.h"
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

    // Why a value was refused. Empty: no bytes; Damaged: no record of the
    // column's class can be read from it (the reason names the reader's
    // field and offset, for the log); TooLarge; Hostile: a record holding a
    // value outside what the records accept (the reason says which).
    enum class Refusal { Done, Empty, Damaged, TooLarge, Hostile };
    // A record read, or why it was refused with the reason.
    template <class T> using Read = platform::Result<T, Refusal>;

    // A course, its address and its seven facility records.
    static const platform::objstream::ClassRegistry &courseClasses();
    // Those, a course card, its holes block and its holes.
    static const platform::objstream::ClassRegistry &cardClasses();

    // The course of a COURSEOBJECT value (never null).
    static Read<GolfCoursePtr> readCourse(const QByteArray &value);
    // The course card of a CARDOBJECT value (never null).
    static Read<GolfCourseCardPtr> readCard(const QByteArray &value);
    // The same without CourseValueChecks: a card of the value's shape, whose
    // values are checked once it is known to belong to the course read.
    static Read<GolfCourseCardPtr> readCardShape(const QByteArray &value);
};

} // namespace golf
