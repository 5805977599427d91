/*
 * Builds stored course and card values, and fills, empties and counts tables on the test run's
 * MariaDB server. The Seeder opens its connection on construction, and its inserts and deletes go
 * through run(); the object columns take bytes such as courseValue() and cardValue() make.
 * waitFor() keeps the event loop going while a test waits.
 */
#include "OnlineTestSupport.h"

#include "StoredCardValue.h"

#include "golf/shell/DataFileClasses.h"
#include "platform/InstallationSettings.h"
#include "platform/objstream/ObjectWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace onlinetest {

QString serverDir()
{
    return QStringLiteral(FV_MARIADB_DIR);
}

QByteArray courseValue(const QString &name, const QString &countryCode, const QString &postCode)
{
    auto course = std::make_shared<golf::GolfCourse>();
    course->setName(name);
    course->setWebsite(QStringLiteral("www.example.org"));
    course->getCourseAddress()->setCountry(countryCode);
    course->getCourseAddress()->setAddress(
        QStringLiteral("1 Links Road"), QStringLiteral("Fife"), QString(), QString(), postCode);
    course->setClubHouse(std::make_shared<golf::GolfCourseClubHouse>());
    platform::objstream::ObjectWriter writer(golf::dataFileClasses());
    writer.writeObject(course);
    return writer.bytes();
}

QByteArray cardValue(
    const QString &courseName, const QString &countryCode, const QString &postCode, const QString &cardName)
{
    return shelltest::storedCardValue(courseName, countryCode, postCode, cardName);
}

// ASSERT_ macros cannot be used in a constructor, so a failed open is recorded and left for the
// caller to see through isOpen().
Seeder::Seeder()
    : database(platform::InstallationSettings::load(serverDir() + QStringLiteral("/checker.ini")))
{
    opened = database.open().ok();
    EXPECT_TRUE(opened) << "no test server in " << serverDir().toStdString();
}

// Values are bound by position and must match the placeholders in number. A failed assertion
// returns from this method only, so the caller's next statement still runs.
void Seeder::run(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(database.database());
    ASSERT_TRUE(query.prepare(statement)) << qPrintable(query.lastError().text());
    for (const QVariant &value : values)
        query.addBindValue(value);
    ASSERT_TRUE(query.exec()) << qPrintable(query.lastError().text());
}

// Table names cannot be bound as values, so they are put into the text from this fixed list.
void Seeder::clear()
{
    for (const char *table : { "COURSE", "ADDRESS", "COURSECARDS", "UPLOADS" })
        run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
}

// The two rows share the COURSEID; the address is the same for each course.
void Seeder::course(int id, const QString &name, const QString &country, int cards, const QByteArray &value)
{
    run(QStringLiteral(
            "INSERT INTO COURSE (COURSEID, NAME, COUNTRY, CARDS, COURSEOBJECT) VALUES (?, ?, ?, ?, ?)"),
        { id, name, country, cards, value });
    run(QStringLiteral(
            "INSERT INTO ADDRESS (COURSEID, NAME, ADDRESS1, ADDRESS2, ADDRESSPC) VALUES (?, ?, ?, ?, ?)"),
        { id, name, QStringLiteral("1 Links Road"), QStringLiteral("Fife"), QStringLiteral("KY16") });
}

void Seeder::card(const QString &courseName, const QByteArray &value)
{
    run(QStringLiteral("INSERT INTO COURSECARDS (COURSENAME, CARDOBJECT) VALUES (?, ?)"),
        { courseName, value });
}

int Seeder::uploads()
{
    QSqlQuery query(database.database());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM UPLOADS")));
    EXPECT_TRUE(query.next());
    return query.value(0).toInt();
}

// The condition is tested before the clock, so it is asked at least once, and a wait can overrun
// the limit by one round.
bool waitFor(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace onlinetest
