// The stored values of the online course database: one record of the
// column's class, built only of the classes such a record holds, nothing
// after it, no larger than 1 MiB, every value one the records and screens
// accept. Everything else is refused with its reason.

#include "StoredCardValue.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/CourseValueReader.h"
#include "golf/shell/DataFileClasses.h"
#include "platform/objstream/ObjectWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using golf::CourseValueReader;
using Refusal = golf::CourseValueReader::Refusal;

namespace coursevaluereadertest {

// A course with a name, an address and a club house. The address texts matter beyond their
// content: they put a string array into the stream, which withHugeArray looks for, and "KY16" is
// what the first test reads back through getPC().
golf::GolfCoursePtr storedCourse(const QString &name)
{
    auto course = std::make_shared<golf::GolfCourse>();
    course->setName(name);
    course->getCourseAddress()->setAddress(
        QStringLiteral("1 Links Road"), QStringLiteral("Fife"), QString(), QString(), QStringLiteral("KY16"));
    course->setClubHouse(std::make_shared<golf::GolfCourseClubHouse>());
    return course;
}

// The tests below rely on the card this yields. Its hole 3 must be 303 yards and the only 303 in
// the stream. The yardage 312 must likewise occur once, on a hole from 10 to 18.
golf::GolfCourseCardPtr storedCard(const golf::GolfCoursePtr &course, const QString &name)
{
    return shelltest::storedCard(course, name);
}

// A hole's field in a stored card, found by the hole's yardage (unique in
// the stream), whose four bytes end the fields before it in the stream's
// order: Handicap, Multiplier, NetScore, Par, SI, SandEnabled, Score,
// Stableford, Yards.
enum class HoleField { Par = -17, SI = -13, Score = -8, Yards = 0 };

// Patches one field of one hole in the written bytes, so a value can be tested without passing
// through the model's setters. Four bytes replace four bytes, so the stream keeps its length and
// structure and only the number changes. The result is empty when the hole cannot be identified,
// and callers must check for that.
QByteArray withHoleValue(QByteArray stream, int yards, HoleField field, qint32 value)
{
    // Java streams store an int with its highest byte first, whatever the host's byte order. 303
    // becomes 00 00 01 2f: the loop shifts by 24, 16, 8 and then 0 bits.
    const auto bigEndian = [](qint32 n) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(quint32(n) >> (24 - 8 * i));
        return bytes;
    };
    const QByteArray marker = bigEndian(yards);
    const qsizetype at = stream.indexOf(marker);
    // A yardage that is absent or occurs twice does not identify a hole, and patching the first
    // match could change unrelated bytes.
    if (at < 0 || stream.indexOf(marker, at + 1) >= 0)
        return {};
    // The enum's value is the distance from the yardage to the field. With the yardage at byte
    // 500, Stableford fills 496 to 499, Score 492 to 495, the one byte of SandEnabled is 491, SI
    // fills 487 to 490 and Par 483 to 486. A field added or reordered in the hole's class shifts
    // these distances.
    stream.replace(at + qsizetype(field), 4, bigEndian(value));
    return stream;
}

// Writes the records one after another into a single stream, in argument order, through one
// writer. Passing two records is how the test gets a value with a second course behind the first.
template <class... Records> QByteArray written(const Records &...records)
{
    platform::objstream::ObjectWriter writer(golf::dataFileClasses());
    (writer.writeObject(records), ...);
    return writer.bytes();
}

// A card of the stored course with one change made through its setters.
QByteArray cardWith(const std::function<void(golf::GolfCourseCard &)> &change)
{
    // Every call builds a fresh course and card, so a change made for one case cannot leak into
    // another.
    const auto card = storedCard(storedCourse(QStringLiteral("Old Links")), QStringLiteral("White"));
    change(*card);
    return written(card);
}

// The course's stream with the length of its address lines' array claimed
// far beyond the stream.
QByteArray withHugeArray(QByteArray stream)
{
    // The name of Java's class for an array of strings, as the array's class descriptor spells it.
    // The first occurrence is the descriptor itself, with the array's length a fixed distance
    // behind it.
    const QByteArray name("[Ljava.lang.String;");
    const qsizetype at = stream.indexOf(name);
    if (at < 0)
        return {};
    // The name, the stream identifier, the flags, no fields, the end of the
    // descriptor and no superclass; then the length.
    const qsizetype length = at + name.size() + 8 + 1 + 2 + 1 + 1;
    // The four bytes become 7fffffff, or 2147483647, the largest length a Java int can hold. The
    // name has 19 bytes and 13 more follow it, so they start 32 bytes after the name does. Nothing
    // is appended, so the stream ends long before the claimed elements do.
    stream[length] = char(0x7f);
    stream[length + 1] = char(0xff);
    stream[length + 2] = char(0xff);
    stream[length + 3] = char(0xff);
    return stream;
}

} // namespace coursevaluereadertest

using namespace coursevaluereadertest;

// The accepting side of the reader: a course and a card written by our own writer come back with
// their contents. Without it, a reader that refused everything would pass the refusal test's
// table.
TEST(CourseValueReader, ACourseAndACardAreReadWithWhatTheyHold)
{
    const auto read = CourseValueReader::readCourse(written(storedCourse(QStringLiteral("Old Links"))));
    // Stops here with the reader's reason on failure, since the next line dereferences the result.
    ASSERT_TRUE(read) << qPrintable(read.detail());
    const golf::GolfCoursePtr &course = *read;
    ASSERT_TRUE(course);
    EXPECT_EQ(course->getName(), QStringLiteral("Old Links"));
    EXPECT_EQ(course->getCourseAddress()->getPC(), QStringLiteral("KY16"));
    EXPECT_TRUE(course->getClubHouse());

    const auto readCard = CourseValueReader::readCard(
        written(storedCard(storedCourse(QStringLiteral("Old Links")), QStringLiteral("White"))));
    ASSERT_TRUE(readCard) << qPrintable(readCard.detail());
    const golf::GolfCourseCardPtr &card = *readCard;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getName(), QStringLiteral("White"));
    // The card's stream carries its course along, so one stored card value is enough to get both.
    ASSERT_TRUE(card->getCourse());
    EXPECT_EQ(card->getCourse()->getName(), QStringLiteral("Old Links"));
    ASSERT_TRUE(card->getHoles());
}

TEST(CourseValueReader, ANineHoleCardKeepsTheNewHolesLeftOut)
{
    // Holes left out of a card may keep the 0s of a new hole.
    const QByteArray nine = cardWith([](golf::GolfCourseCard &card) {
        // Holes 10 to 18 are left out, which leaves the front nine and puts the hole patched below
        // among those that do not count.
        for (int hole = 10; hole <= 18; ++hole)
            card.getHoles()->setHoleIncluded(hole, false);
    });
    // The innermost call runs first, so par and stroke index are zeroed before the yardage. The
    // yardage is the marker each call searches for: were it zeroed first, the later calls would no
    // longer find 312 and would return an empty stream.
    const QByteArray zeroed
        = withHoleValue(withHoleValue(withHoleValue(nine, 312, HoleField::Par, 0), 312, HoleField::SI, 0),
            312, HoleField::Yards, 0);
    // An empty result from any of the three nested calls is passed on to the end, since no marker
    // is found in an empty stream, so one check covers them all.
    ASSERT_FALSE(zeroed.isEmpty());
    const auto card = CourseValueReader::readCard(zeroed);
    ASSERT_TRUE(card) << qPrintable(card.detail());
    EXPECT_EQ((*card)->getHoles()->getEnabledHoles(), 9);
    // The par counts the nine included holes only, so the hole with its zeroed par neither lowers
    // the sum nor gets the card refused. The same zeros on hole 3 of a full card are refused in
    // the next test.
    EXPECT_EQ((*card)->getHoles()->getPar(), 36);
}

// Runs a table of values, each with one thing wrong, through the reader they are meant for, and
// checks that each is refused with the expected cause and wording. A new rule in the reader gets
// its case here.
TEST(CourseValueReader, HostileValuesAreRefusedWithTheirReasons)
{
    const auto course = storedCourse(QStringLiteral("Old Links"));
    const QByteArray good = written(course);
    const QByteArray goodCard = cardWith([](golf::GolfCourseCard &) {});
    // Patches hole 3, found by its 303 yards, so the expected reasons name hole 3.
    const auto hole
        = [&](HoleField field, qint32 value) { return withHoleValue(goodCard, 303, field, value); };
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    // The letter takes one byte in the stream's encoding, so the text is 70000 bytes long, above
    // the 65535 that a two-byte length can count.
    const QString tooLong(70000, QLatin1Char('x'));
    auto longCourse = storedCourse(tooLong);
    auto longMail = storedCourse(QStringLiteral("Old Links"));
    // The name stays short here, so the refusal has to come from the e-mail.
    longMail->getCourseAddress()->setEmail(tooLong);
    // A record the writer can write but that has no place in a course value, so the refusal must
    // come from the reader's narrower set of classes.
    auto player = std::make_shared<golf::GolfPlayer>();
    // One refused value: a label for failure messages, the expected cause, which of the two
    // readers gets it, the bytes, and the start of the expected reason. Some reasons are given in
    // full, others only up to the part that matters, such as "a yardage of 0 on hole 3" without
    // the permitted range.
    const struct Case
    {
        const char *what;
        Refusal refusal;
        bool asCourse;
        QByteArray value;
        QString reason;
    } cases[] = {
        { "an address where a course belongs", Refusal::Damaged, true, written(course->getCourseAddress()),
            QStringLiteral("the stored course cannot be read") },
        { "a course card where a course belongs", Refusal::Damaged, true,
            written(storedCard(course, QStringLiteral("White"))),
            QStringLiteral("the stored course cannot be read") },
        { "a course where a card belongs", Refusal::Damaged, false, good,
            QStringLiteral("the stored course card") },
        { "a player, outside the classes of a course", Refusal::Damaged, true, written(player),
            QStringLiteral("the stored course cannot be read") },
        { "an array claiming more than the stream holds", Refusal::Damaged, true, withHugeArray(good),
            QStringLiteral("the stored course cannot be read") },
        { "a truncated course", Refusal::Damaged, true, good.left(good.size() / 2),
            QStringLiteral("the stored course cannot be read") },
        { "only the stream header", Refusal::Damaged, true, good.left(4),
            QStringLiteral("the stored course cannot be read") },
        { "two courses", Refusal::Damaged, true, written(course, storedCourse(QStringLiteral("New Links"))),
            QStringLiteral("the stored course is followed by more data") },
        { "a course and trailing bytes", Refusal::Damaged, true, good + QByteArray(3, 'x'),
            QStringLiteral("the stored course is followed by more data") },
        { "a value over 1 MiB", Refusal::TooLarge, true,
            good + QByteArray(int(CourseValueReader::MaxValueBytes), '\0'),
            QStringLiteral("the stored course is larger than 1048576 bytes") },
        { "an empty value", Refusal::Empty, true, QByteArray(),
            QStringLiteral("the stored course is empty") },
        { "a stream of no record", Refusal::Empty, false, QByteArray::fromHex("aced000570"),
            QStringLiteral("the stored value holds no course card") },
        { "a course name beyond one stream text", Refusal::Hostile, true, written(longCourse),
            QStringLiteral("the stored course has 70000 bytes in its name, more than 65535") },
        { "an e-mail beyond one stream text", Refusal::Hostile, true, written(longMail),
            QStringLiteral("the stored course has 70000 bytes in its e-mail") },
        { "a card name beyond one stream text", Refusal::Hostile, false,
            cardWith([&](golf::GolfCourseCard &card) { card.setName(tooLong); }),
            QStringLiteral("the stored course card has 70000 bytes in its name") },
        { "a card of a course whose name is beyond one stream text", Refusal::Hostile, false,
            written(storedCard(longCourse, QStringLiteral("White"))),
            QStringLiteral("the stored course card has a course that has 70000 bytes in its name") },
        { "yards at the most", Refusal::Hostile, false, hole(HoleField::Yards, most),
            QStringLiteral(
                "the stored course card holds a yardage of 2147483647 on hole 3, outside 1 to 999") },
        { "yards at the least", Refusal::Hostile, false, hole(HoleField::Yards, least),
            QStringLiteral("the stored course card holds a yardage of -2147483648 on hole 3") },
        { "no yards", Refusal::Hostile, false, hole(HoleField::Yards, 0),
            QStringLiteral("the stored course card holds a yardage of 0 on hole 3") },
        { "negative yards", Refusal::Hostile, false, hole(HoleField::Yards, -250),
            QStringLiteral("the stored course card holds a yardage of -250 on hole 3") },
        { "par at the most", Refusal::Hostile, false, hole(HoleField::Par, most),
            QStringLiteral("the stored course card holds a par of 2147483647 on hole 3, outside 1 to 6") },
        { "par at the least", Refusal::Hostile, false, hole(HoleField::Par, least),
            QStringLiteral("the stored course card holds a par of -2147483648 on hole 3") },
        { "no par", Refusal::Hostile, false, hole(HoleField::Par, 0),
            QStringLiteral("the stored course card holds a par of 0") },
        { "a negative par", Refusal::Hostile, false, hole(HoleField::Par, -4),
            QStringLiteral("the stored course card holds a par of -4") },
        { "a par of 7", Refusal::Hostile, false, hole(HoleField::Par, 7),
            QStringLiteral("the stored course card holds a par of 7") },
        { "stroke index at the most", Refusal::Hostile, false, hole(HoleField::SI, most),
            QStringLiteral(
                "the stored course card holds a stroke index of 2147483647 on hole 3, outside 1 to 18") },
        { "stroke index at the least", Refusal::Hostile, false, hole(HoleField::SI, least),
            QStringLiteral("the stored course card holds a stroke index of -2147483648") },
        { "no stroke index", Refusal::Hostile, false, hole(HoleField::SI, 0),
            QStringLiteral("the stored course card holds a stroke index of 0") },
        { "a negative stroke index", Refusal::Hostile, false, hole(HoleField::SI, -1),
            QStringLiteral("the stored course card holds a stroke index of -1") },
        { "a score at the most", Refusal::Hostile, false, hole(HoleField::Score, most),
            QStringLiteral("the stored course card holds a score of 2147483647 on hole 3, outside 0 to 99") },
        { "SSS at the most", Refusal::Hostile, false,
            cardWith([](golf::GolfCourseCard &card) { card.setSSS(most); }),
            QStringLiteral("the stored course card holds an SSS of 2147483647, outside 1 to 999") },
        { "SSS at the least", Refusal::Hostile, false,
            cardWith([](golf::GolfCourseCard &card) { card.setSSS(least); }),
            QStringLiteral("the stored course card holds an SSS of -2147483648") },
        { "no SSS", Refusal::Hostile, false, cardWith([](golf::GolfCourseCard &card) { card.setSSS(0); }),
            QStringLiteral("the stored course card holds an SSS of 0") },
        { "a negative SSS", Refusal::Hostile, false,
            cardWith([](golf::GolfCourseCard &card) { card.setSSS(-72); }),
            QStringLiteral("the stored course card holds an SSS of -72") },
        { "a tee colour past the skin's", Refusal::Hostile, false,
            cardWith([](golf::GolfCourseCard &card) { card.setColor(9); }),
            QStringLiteral("the stored course card holds the tee colour 9, outside 0 to 8") },
        { "a negative tee colour", Refusal::Hostile, false,
            cardWith([](golf::GolfCourseCard &card) { card.setColor(least); }),
            QStringLiteral("the stored course card holds the tee colour -2147483648") },
    };
    // The unpatched card must be accepted first. Otherwise the patched cards could be refused for
    // something they all share, and their cases would prove nothing about the patched field.
    const auto goodRead = CourseValueReader::readCard(goodCard);
    ASSERT_TRUE(goodRead) << qPrintable(goodRead.detail());
    for (const Case &c : cases) {
        ASSERT_FALSE(c.value.isEmpty() && c.reason.isEmpty()) << c.what;
        // Each value is a stream, but for the one that is meant to be empty.
        ASSERT_TRUE(!c.value.isEmpty() || QByteArray(c.what) == "an empty value") << c.what;
        // The two readers return different value types. Taking only the outcome gives both
        // branches one type, and cause and detail are all that is checked.
        const platform::Outcome<Refusal> read = c.asCourse ? CourseValueReader::readCourse(c.value).outcome()
                                                           : CourseValueReader::readCard(c.value).outcome();
        EXPECT_FALSE(read) << c.what;
        // A prefix match, because the table may hold only the beginning of a reason.
        EXPECT_TRUE(read.detail().startsWith(c.reason)) << c.what << ": " << qPrintable(read.detail());
        EXPECT_EQ(read.cause(), c.refusal) << c.what;
    }
}
