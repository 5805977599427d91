// The stored values of the online course database: one record of the
// column's class, built only of the classes such a record holds, nothing
// after it, no larger than 1 MiB. Everything else is refused with its reason.

#include "golf/shell/CourseValueReader.h"
#include "golf/model/Address.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/DataFileClasses.h"
#include "platform/objstream/ObjectWriter.h"

#include <gtest/gtest.h>

#include <functional>

using golf::CourseValueReader;

namespace coursevaluereadertest {

golf::GolfCoursePtr storedCourse(const QString &name)
{
    auto course = std::make_shared<golf::GolfCourse>();
    course->setName(name);
    course->getCourseAddress()->setAddress(
        QStringLiteral("1 Links Road"), QStringLiteral("Fife"), QString(), QString(), QStringLiteral("KY16"));
    course->setClubHouse(std::make_shared<golf::GolfCourseClubHouse>());
    return course;
}

golf::GolfCourseCardPtr storedCard(const golf::GolfCoursePtr &course, const QString &name)
{
    auto card = std::make_shared<golf::GolfCourseCard>();
    card->setName(name);
    card->setCourse(course);
    return card;
}

template <class... Records> QByteArray written(const Records &...records)
{
    platform::objstream::ObjectWriter writer(golf::dataFileClasses());
    (writer.writeObject(records), ...);
    return writer.bytes();
}

// The course's stream with the length of its address lines' array claimed
// far beyond the stream.
QByteArray withHugeArray(QByteArray stream)
{
    const QByteArray name("[Ljava.lang.String;");
    const qsizetype at = stream.indexOf(name);
    if (at < 0)
        return {};
    // The name, the stream identifier, the flags, no fields, the end of the
    // descriptor and no superclass; then the length.
    const qsizetype length = at + name.size() + 8 + 1 + 2 + 1 + 1;
    stream[length] = char(0x7f);
    stream[length + 1] = char(0xff);
    stream[length + 2] = char(0xff);
    stream[length + 3] = char(0xff);
    return stream;
}

} // namespace coursevaluereadertest

using namespace coursevaluereadertest;

TEST(CourseValueReader, ACourseAndACardAreReadWithWhatTheyHold)
{
    QString error;
    const auto course
        = CourseValueReader::readCourse(written(storedCourse(QStringLiteral("Old Links"))), &error);
    ASSERT_TRUE(course) << qPrintable(error);
    EXPECT_EQ(course->getName(), QStringLiteral("Old Links"));
    EXPECT_EQ(course->getCourseAddress()->getPC(), QStringLiteral("KY16"));
    EXPECT_TRUE(course->getClubHouse());

    const auto card = CourseValueReader::readCard(
        written(storedCard(storedCourse(QStringLiteral("Old Links")), QStringLiteral("White"))), &error);
    ASSERT_TRUE(card) << qPrintable(error);
    EXPECT_EQ(card->getName(), QStringLiteral("White"));
    ASSERT_TRUE(card->getCourse());
    EXPECT_EQ(card->getCourse()->getName(), QStringLiteral("Old Links"));
    ASSERT_TRUE(card->getHoles());
}

TEST(CourseValueReader, HostileValuesAreRefusedWithTheirReasons)
{
    const auto course = storedCourse(QStringLiteral("Old Links"));
    const QByteArray good = written(course);
    auto player = std::make_shared<golf::GolfPlayer>();
    const struct Case
    {
        const char *what;
        bool asCourse;
        QByteArray value;
        QString reason;
    } cases[] = {
        { "an address where a course belongs", true, written(course->getCourseAddress()),
            QStringLiteral("the stored course cannot be read") },
        { "a course card where a course belongs", true, written(storedCard(course, QStringLiteral("White"))),
            QStringLiteral("the stored course cannot be read") },
        { "a course where a card belongs", false, good, QStringLiteral("the stored course card") },
        { "a player, outside the classes of a course", true, written(player),
            QStringLiteral("the stored course cannot be read") },
        { "an array claiming more than the stream holds", true, withHugeArray(good),
            QStringLiteral("the stored course cannot be read") },
        { "a truncated course", true, good.left(good.size() / 2),
            QStringLiteral("the stored course cannot be read") },
        { "only the stream header", true, good.left(4), QStringLiteral("the stored course cannot be read") },
        { "two courses", true, written(course, storedCourse(QStringLiteral("New Links"))),
            QStringLiteral("the stored course is followed by more data") },
        { "a course and trailing bytes", true, good + QByteArray(3, 'x'),
            QStringLiteral("the stored course is followed by more data") },
        { "a value over 1 MiB", true, good + QByteArray(int(CourseValueReader::MaxValueBytes), '\0'),
            QStringLiteral("the stored course is larger than 1048576 bytes") },
        { "an empty value", true, QByteArray(), QStringLiteral("the stored course cannot be read") },
    };
    for (const Case &c : cases) {
        ASSERT_FALSE(c.value.isEmpty() && c.reason.isEmpty()) << c.what;
        QString error;
        const bool read = c.asCourse ? bool(CourseValueReader::readCourse(c.value, &error))
                                     : bool(CourseValueReader::readCard(c.value, &error));
        EXPECT_FALSE(read) << c.what;
        EXPECT_TRUE(error.startsWith(c.reason)) << c.what << ": " << qPrintable(error);
    }
}
