// The course search, course read and card read against the MariaDB server
// the test run starts (tests/db/mariadb-fixture.sh), over values written by
// our writer and by the reference classes.

#include "ShellTestSupport.h"
#include "StoredCardValue.h"
#include "TestServer.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/shell/CourseDatabase.h"
#include "golf/shell/CourseSearchCondition.h"
#include "golf/shell/CourseValueReader.h"
#include "golf/shell/DataFileClasses.h"
#include "platform/InstallationSettings.h"
#include "platform/objstream/ObjectWriter.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>

using golf::CourseDatabase;
using golf::CourseSearchCondition;
using shelltest::serverDir;
using shelltest::serverFile;

namespace coursedatabasetest {

// The country as the COURSE.COUNTRY column holds it and as the search compares it. The serialised
// courses carry a code such as GB instead, so column and object differ on purpose in the rows
// below.
const QString UK = QStringLiteral("United Kingdom");

// Serialises a GolfCourse into the bytes that go into COURSEOBJECT. Name, country and post code
// are the parts the tests vary; the first address line is fixed and the others are null strings.
QByteArray courseValue(const QString &name, const QString &country, const QString &postCode)
{
    auto course = std::make_shared<golf::GolfCourse>();
    course->setName(name);
    course->getCourseAddress()->setCountry(country);
    course->getCourseAddress()->setAddress(
        QStringLiteral("1 Links Road"), QString(), QString(), QString(), postCode);
    platform::objstream::ObjectWriter writer(golf::dataFileClasses());
    writer.writeObject(course);
    return writer.bytes();
}

QByteArray cardValue(
    const QString &courseName, const QString &country, const QString &postCode, const QString &cardName)
{
    return shelltest::storedCardValue(courseName, country, postCode, cardName);
}

// The tests' own account: fills and empties the course tables.
class Seeder
{
public:
    // Logs in with checker.ini, since the account of installation.ini may neither delete from
    // COURSE nor read UPLOADS. A constructor cannot use ASSERT, so the result is kept in opened
    // and SetUp() stops the test on it.
    Seeder()
        : database(platform::InstallationSettings::load(serverFile(QStringLiteral("checker.ini"))))
    {
        opened = database.open().ok();
        EXPECT_TRUE(opened) << "no test server in " << serverDir().toStdString();
    }

    // Values are bound to the question marks in list order. A failed ASSERT leaves only this
    // function: the test is marked failed, but its caller carries on with the next statement.
    void run(const QString &statement, const QVariantList &values = {})
    {
        QSqlQuery query(database.database());
        ASSERT_TRUE(query.prepare(statement)) << qPrintable(query.lastError().text());
        for (const QVariant &value : values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << qPrintable(query.lastError().text());
    }

    void clear()
    {
        // A table name cannot be a bound value, so it is put into the statement text; the names
        // come from this fixed list alone.
        for (const char *table : { "COURSE", "ADDRESS", "COURSECARDS", "UPLOADS" })
            run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }

    // A course with its address row (none when withAddress is false).
    void course(int id, const QString &name, const QString &country = UK, int cards = 0,
        const QByteArray &value = QByteArray(), bool withAddress = true)
    {
        // Only a null value is replaced by a readable default course. QByteArray("") is empty but
        // not null, so it is stored as it is, which is how a test gets an empty COURSEOBJECT into
        // the table.
        run(QStringLiteral(
                "INSERT INTO COURSE (COURSEID, NAME, COUNTRY, CARDS, COURSEOBJECT) VALUES (?, ?, ?, ?, ?)"),
            { id, name, country, cards,
                value.isNull() ? courseValue(name, QStringLiteral("GB"), QString()) : value });
        // The address is derived from the key, so a test can tell whose row it got: id 1 gives
        // "Line of 1" and "PC1". Leaving the row out makes a course that the search can match but
        // not complete.
        if (withAddress)
            run(QStringLiteral(
                    "INSERT INTO ADDRESS (COURSEID, NAME, ADDRESS1, ADDRESSPC) VALUES (?, ?, ?, ?)"),
                { id, name, QStringLiteral("Line of %1").arg(id), QStringLiteral("PC%1").arg(id) });
    }

    // The course name of the row and the one inside the card's stream are given separately, so
    // that a test can make them disagree.
    void card(const QString &courseName, const QByteArray &value)
    {
        run(QStringLiteral("INSERT INTO COURSECARDS (COURSENAME, CARDOBJECT) VALUES (?, ?)"),
            { courseName, value });
    }

    bool opened = false;

private:
    CourseDatabase database;
};

// Empties the tables both before and after each test: before, in case a run that broke off left
// rows behind, and after, so that nothing is left for other tests on the same server.
class CourseDatabaseExchanges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() makes the test framework skip the test body, so no test runs
        // its exchanges without the seeding connection.
        ASSERT_TRUE(seeder.opened);
        seeder.clear();
    }
    void TearDown() override { seeder.clear(); }

    // The settings with the login the program itself uses. The code under test goes through this
    // account, while rows are put in and removed through the Seeder's.
    static platform::InstallationSettings program()
    {
        return platform::InstallationSettings::load(serverFile(QStringLiteral("installation.ini")));
    }

    // Runs one search over a connection of its own and returns the names in the order the search
    // gave them, without sorting. A failed open or search is recorded as a test failure, so the
    // empty list returned then cannot pass for a search without hits.
    static QStringList names(const QString &text, const QString &country = UK)
    {
        CourseDatabase database(program());
        const golf::CourseExchangeOutcome opened = database.open();
        EXPECT_TRUE(opened) << qPrintable(opened.detail());
        const auto hits = database.search(CourseSearchCondition(text, country));
        EXPECT_TRUE(hits) << qPrintable(text) << ": " << qPrintable(hits.detail());
        QStringList found;
        // The outcome holds hits only on success, so it must not be dereferenced after a failure.
        if (!hits)
            return found;
        for (const CourseDatabase::Hit &hit : *hits)
            found.append(hit.name);
        return found;
    }

    Seeder seeder;
};

} // namespace coursedatabasetest

using namespace coursedatabasetest;

TEST_F(CourseDatabaseExchanges, SixtyMatchingCoursesGiveTheFirstFiftyInNameOrder)
{
    QStringList expected;
    // 37 and 60 have no common factor, so n takes each value from 0 to 59 exactly once, in mixed
    // order: i = 0, 1, 2 give 0, 37, 14. Key order therefore cannot pass for name order.
    for (int i = 0; i < 60; ++i) {
        // Keys out of name order.
        const int n = (i * 37) % 60;
        // Two digits with a leading zero make text order equal number order; without it "10" would
        // sort before "9".
        seeder.course(i + 1, QStringLiteral("Old Course %1").arg(n, 2, 10, QLatin1Char('0')));
    }
    for (int n = 0; n < 50; ++n)
        expected.append(QStringLiteral("Old Course %1").arg(n, 2, 10, QLatin1Char('0')));
    // This name sorts before every "Old Course", so if it matched it would take the first place
    // and push number 49 out of the fifty.
    seeder.course(100, QStringLiteral("New Links"));
    EXPECT_EQ(names(QStringLiteral("Old")), expected);
}

TEST_F(CourseDatabaseExchanges, EveryWordAnywhereInTheNameAndTheCountry)
{
    seeder.course(1, QStringLiteral("Old Links Course"));
    seeder.course(2, QStringLiteral("Links of the Old Town"));
    seeder.course(3, QStringLiteral("Old Park"));
    seeder.course(4, QStringLiteral("Old Links"), QStringLiteral("France"));
    seeder.course(5, QStringLiteral("100% Golf"));
    // From here on, each special character has a near miss beside it. As wildcards, the % of
    // "100%" would also find "1000 Golf" and the _ of "a_b" would also find "axb Club". An
    // unescaped ! in "x!y" would be taken as the escape and find "xy Club" instead.
    seeder.course(6, QStringLiteral("1000 Golf"));
    seeder.course(7, QStringLiteral("a_b Club"));
    seeder.course(8, QStringLiteral("axb Club"));
    seeder.course(9, QStringLiteral("O'Neill Park"));
    seeder.course(10, QStringLiteral("x!y Club"));
    seeder.course(11, QStringLiteral("xy Club"));
    // The expected names stand in name order, whatever the order of the typed words: "Links of the
    // Old Town" comes before "Old Links Course". Course 4 matches the words of the first two cases
    // but is kept out by its country, and is the only hit once France is asked for.
    const struct Case
    {
        QString text;
        QString country;
        QStringList found;
    } cases[] = {
        { QStringLiteral("Links Old"), UK,
            { QStringLiteral("Links of the Old Town"), QStringLiteral("Old Links Course") } },
        { QStringLiteral("  old   LINKS "), UK,
            { QStringLiteral("Links of the Old Town"), QStringLiteral("Old Links Course") } },
        { QStringLiteral("Old Links"), QStringLiteral("France"), { QStringLiteral("Old Links") } },
        { QStringLiteral("100%"), UK, { QStringLiteral("100% Golf") } },
        { QStringLiteral("a_b"), UK, { QStringLiteral("a_b Club") } },
        { QStringLiteral("O'Neill"), UK, { QStringLiteral("O'Neill Park") } },
        { QStringLiteral("x!y"), UK, { QStringLiteral("x!y Club") } },
        { QStringLiteral("Nowhere"), UK, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(names(c.text, c.country), c.found) << qPrintable(c.text);
}

TEST_F(CourseDatabaseExchanges, AHitWithoutAnAddressRowFailsTheWholeSearch)
{
    seeder.course(1, QStringLiteral("Old Course"), UK, 2);
    CourseDatabase database(program());
    ASSERT_TRUE(database.open());
    const auto found = database.search(CourseSearchCondition(QStringLiteral("Old"), UK));
    ASSERT_TRUE(found) << qPrintable(found.detail());
    const std::vector<CourseDatabase::Hit> &hits = *found;
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].courseId, 1);
    // The count comes from the CARDS column: the row says 2 although COURSECARDS is empty here.
    EXPECT_EQ(hits[0].cards, 2);
    EXPECT_EQ(hits[0].address->getAddress(1), QStringLiteral("Line of 1"));
    EXPECT_EQ(hits[0].address->getPC(), QStringLiteral("PC1"));

    // No partial list: the search fails as a whole.
    seeder.course(2, QStringLiteral("Old Links"), UK, 0, QByteArray(), false);
    // Course 1 still has its address and would be a good hit; the one incomplete course is enough
    // to lose it too. The reason names the course's key, so the bad row can be found.
    const auto failed = database.search(CourseSearchCondition(QStringLiteral("Old"), UK));
    EXPECT_EQ(failed.cause(), golf::CourseExchange::Failed);
    EXPECT_TRUE(failed.detail().contains(QStringLiteral("the course 2 has no ADDRESS row")))
        << qPrintable(failed.detail());
}

TEST_F(CourseDatabaseExchanges, CoursesAndCardsOfOurWriterAndOfTheReferenceClassesAreRead)
{
    // The row carries a stream from a fixture file instead of one from courseValue(), so the
    // reader is tried on bytes our writer had no part in.
    seeder.course(
        1, QStringLiteral("Old Jdk Links"), UK, 2, shelltest::fixture(QStringLiteral("jdk-course.ser")));
    seeder.card(QStringLiteral("Old Jdk Links"), shelltest::fixture(QStringLiteral("jdk-card-white.ser")));
    seeder.card(QStringLiteral("Old Jdk Links"), shelltest::fixture(QStringLiteral("jdk-card-yellow.ser")));
    seeder.course(2, QStringLiteral("Old Course"), UK, 0,
        courseValue(QStringLiteral("Old Course"), QStringLiteral("GB"), QStringLiteral("KY16")));

    CourseDatabase database(program());
    ASSERT_TRUE(database.open());
    const CourseDatabase::CourseRead jdk = database.readCourse(1);
    ASSERT_TRUE(jdk) << qPrintable(jdk.detail());
    EXPECT_EQ((*jdk)->getName(), QStringLiteral("Old Jdk Links"));
    EXPECT_EQ((*jdk)->getCourseAddress()->getPC(), QStringLiteral("KY16 9XL"));
    EXPECT_TRUE((*jdk)->getClubHouse());
    // The cards are looked up for the course object just read, not for a key. Of the two stars,
    // one takes the pointer out of the outcome and the other the course out of the pointer.
    const auto read = database.readCards(**jdk);
    ASSERT_TRUE(read) << qPrintable(read.detail());
    const CourseDatabase::CardsRead &cards = *read;
    ASSERT_EQ(cards.cards.size(), 2u);
    EXPECT_EQ(cards.cards[0]->getName(), QStringLiteral("White"));
    EXPECT_EQ(cards.cards[1]->getName(), QStringLiteral("Yellow"));

    const CourseDatabase::CourseRead ours = database.readCourse(2);
    ASSERT_TRUE(ours) << qPrintable(ours.detail());
    EXPECT_EQ((*ours)->getCourseAddress()->getPC(), QStringLiteral("KY16"));
    // A course without cards is a success with an empty list, not a failure, so a caller must not
    // take "no cards" for an error.
    const auto none = database.readCards(**ours);
    ASSERT_TRUE(none) << qPrintable(none.detail());
    EXPECT_TRUE(none->cards.empty());
}

TEST_F(CourseDatabaseExchanges, CardsAreThoseOfTheCourseItselfOncePerName)
{
    const QString royal = QStringLiteral("Royal Golf Club");
    // Both courses have the same name, so the COURSENAME column cannot tell their cards apart.
    // Only the course inside each card's stream, with its country and post code, shows where the
    // card belongs.
    seeder.course(1, royal, UK, 2, courseValue(royal, QStringLiteral("GB"), QStringLiteral("AB1")));
    seeder.course(2, royal, QStringLiteral("Ireland"), 2,
        courseValue(royal, QStringLiteral("IE"), QStringLiteral("D02")));
    // Four cards: a White and a Yellow for each country, so equal card names alone do not make a
    // duplicate.
    for (const char *name : { "White", "Yellow" }) {
        seeder.card(
            royal, cardValue(royal, QStringLiteral("GB"), QStringLiteral("AB1"), QLatin1String(name)));
        seeder.card(
            royal, cardValue(royal, QStringLiteral("IE"), QStringLiteral("D02"), QLatin1String(name)));
    }
    // Stored twice, and one of a course whose name differs in case only.
    seeder.card(
        royal, cardValue(royal, QStringLiteral("GB"), QStringLiteral("AB1"), QStringLiteral("White")));
    // The column holds the common name, so the row is found with the others; only the capitals
    // inside the stream differ, and they are enough to leave the card out.
    seeder.card(royal,
        cardValue(QStringLiteral("ROYAL GOLF CLUB"), QStringLiteral("GB"), QStringLiteral("AB1"),
            QStringLiteral("Blue")));
    // A value no card can be read from is skipped.
    seeder.card(royal, QByteArray::fromHex("aced0005"));

    CourseDatabase database(program());
    ASSERT_TRUE(database.open());
    for (const int id : { 1, 2 }) {
        const CourseDatabase::CourseRead course = database.readCourse(id);
        ASSERT_TRUE(course) << qPrintable(course.detail());
        const auto read = database.readCards(**course);
        ASSERT_TRUE(read) << id << ": " << qPrintable(read.detail());
        // Seven rows bear this name, and for either course two are kept and five left out. The
        // extra White is a duplicate for course 1, but for course 2 it is simply one more card of
        // the other country.
        const CourseDatabase::CardsRead &cards = *read;
        // The other country's two, the second White, Blue and the value
        // that is no card.
        EXPECT_EQ(cards.leftOut.size(), 5u) << id;
        ASSERT_EQ(cards.cards.size(), 2u) << id;
        QStringList found;
        for (const auto &card : cards.cards) {
            found.append(card->getName());
            // The names are the same for both courses, so the post code is what proves the right
            // pair was chosen: AB1 for course 1, D02 for course 2.
            EXPECT_EQ(card->getCourse()->getCourseAddress()->getPC(), (*course)->getCourseAddress()->getPC());
        }
        // Sorted first, because this test makes no demand on the order in which the cards come
        // back.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, QStringList({ QStringLiteral("White"), QStringLiteral("Yellow") })) << id;
    }
}

TEST_F(CourseDatabaseExchanges, StoredValuesThatAreNoCourseAreRefusedWithTheirReasons)
{
    using Cause = golf::CourseReadCause;
    const QByteArray good = courseValue(QStringLiteral("Old Course"), QStringLiteral("GB"), QString());
    // Each x is one byte in the stream, so the name has 70000 bytes, over the limit of 65535 that
    // the expected reason quotes.
    const QString longName(70000, QLatin1Char('x'));
    const QString hostile = QStringLiteral("the stored course has 70000 bytes in its name, more than 65535");
    // For each case, reason is how detail() must begin, as some reasons go on with more
    // particulars, while shown is the complete text for the user. Case 4 also has data after its
    // course, as case 2 does, yet expects TooLarge: the size has to be judged before the contents.
    const struct Case
    {
        int id;
        QByteArray value;
        Cause cause;
        QString reason;
        QString shown;
    } cases[] = {
        { 1,
            cardValue(QStringLiteral("Old Course"), QStringLiteral("GB"), QString(), QStringLiteral("White")),
            Cause::Damaged, QStringLiteral("the stored course cannot be read"),
            QStringLiteral("the database's copy of the course is damaged") },
        { 2, good + good, Cause::Damaged, QStringLiteral("the stored course is followed by more data"),
            QStringLiteral("the database's copy of the course is damaged") },
        { 3, good.left(good.size() - 5), Cause::Damaged, QStringLiteral("the stored course cannot be read"),
            QStringLiteral("the database's copy of the course is damaged") },
        { 4, good + QByteArray(int(golf::CourseValueReader::MaxValueBytes), 'x'), Cause::TooLarge,
            QStringLiteral("the stored course is larger than"),
            QStringLiteral("the course is larger than 1048576 bytes") },
        { 5, QByteArray(""), Cause::Empty, QStringLiteral("the stored course is empty"),
            QStringLiteral("the database's copy of the course is empty") },
        // The reader's reason says which value, to the user too.
        { 6, courseValue(longName, QStringLiteral("GB"), QString()), Cause::Hostile, hostile, hostile },
        // Not stored.
        { 99, QByteArray(), Cause::Missing, QStringLiteral("the course is no longer in the database"),
            QStringLiteral("the course is no longer in the database") },
    };
    // Only COURSEOBJECT is bad in these rows; their other columns are in order. Key 99 is never
    // stored, so its read finds no row at all.
    for (const Case &c : cases) {
        if (c.cause != Cause::Missing)
            seeder.course(c.id, QStringLiteral("Old Course %1").arg(c.id), UK, 0, c.value);
    }
    CourseDatabase database(program());
    ASSERT_TRUE(database.open());
    for (const Case &c : cases) {
        const CourseDatabase::CourseRead read = database.readCourse(c.id);
        EXPECT_EQ(read.cause(), c.cause) << c.id;
        EXPECT_FALSE(read) << c.id;
        EXPECT_TRUE(read.detail().startsWith(c.reason)) << c.id << ": " << qPrintable(read.detail());
        // The first three cases have different details or bytes but show the user the same
        // sentence: what exactly is wrong with a damaged value stays in detail().
        EXPECT_EQ(CourseDatabase::refusalShown(read), c.shown) << c.id;
    }
}

TEST_F(CourseDatabaseExchanges, TheProgramsAccountCannotChangeTheCourseTables)
{
    CourseDatabase database(program());
    ASSERT_TRUE(database.open());
    // Sends its own statements over the program's connection, past the methods of CourseDatabase,
    // so it is the server's grants that refuse them.
    QSqlQuery query(database.database());
    EXPECT_FALSE(query.exec(QStringLiteral("DELETE FROM COURSE")));
    EXPECT_FALSE(query.exec(QStringLiteral("SELECT * FROM UPLOADS")));
    // Without a connection every exchange fails.
    CourseDatabase closed(program());
    // This object was never opened. The search must report that as Failed, not as a search that
    // found nothing.
    EXPECT_EQ(closed.search(CourseSearchCondition(QStringLiteral("Old"), UK)).cause(),
        golf::CourseExchange::Failed);
    const CourseDatabase::CourseRead unread = closed.readCourse(1);
    EXPECT_EQ(unread.cause(), golf::CourseReadCause::Failed);
    EXPECT_EQ(unread.detail(), QStringLiteral("not connected"));
    // Unlike the refusals of a stored value, a failed exchange has no sentence for the user: the
    // text is empty, and a caller must be ready for that.
    EXPECT_TRUE(CourseDatabase::refusalShown(unread).isEmpty());
    EXPECT_EQ(closed.readCards(golf::GolfCourse()).cause(), golf::CourseExchange::Failed);
}
