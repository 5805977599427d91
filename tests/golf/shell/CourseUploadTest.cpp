// The offer of new courses and course cards on save, against the MariaDB
// server the test run starts (tests/db/mariadb-fixture.sh).

#include "ShellTestSupport.h"
#include "Society.h"
#include "TestServer.h"

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/CourseDatabase.h"
#include "golf/shell/DataFileClasses.h"
#include "golf/shell/GolfFile.h"
#include "platform/InstallationSettings.h"
#include "platform/objstream/ObjectReader.h"

#include <QFile>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

using golf::ApplicationPropertiesLocal;
using golf::GolfFile;
using shelltest::serverDir;
using shelltest::serverFile;

namespace {

struct Row
{
    QString type;
    QByteArray object;
};

// The tests' own account on the server: reads and empties UPLOADS.
class Checker
{
public:
    // Connects once and stays connected for the whole test. Its own login is therefore over before
    // a test first reads connections(), and does not show up in the differences.
    Checker()
        : database(platform::InstallationSettings::load(serverFile(QStringLiteral("checker.ini"))))
    {
        opened = database.open().ok();
        EXPECT_TRUE(opened) << "no test server in " << serverDir().toStdString()
                            << "; run: tests/db/mariadb-fixture.sh start " << serverDir().toStdString();
    }

    std::vector<Row> rows()
    {
        std::vector<Row> found;
        // The columns are read by position, so this relies on the table having the type first and
        // the object second.
        QSqlQuery query(database.database());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM UPLOADS")));
        while (query.next())
            found.push_back({ query.value(0).toString(), query.value(1).toByteArray() });
        return found;
    }

    // Connections the server has accepted or refused since it started.
    qint64 connections()
    {
        // The status row has the variable's name in column 0 and its value in column 1. The count
        // is for the whole server, so only the difference between two readings means something,
        // and only while no other client connects.
        QSqlQuery query(database.database());
        EXPECT_TRUE(query.exec(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Connections'")));
        EXPECT_TRUE(query.next());
        return query.value(1).toLongLong();
    }

    void clear()
    {
        QSqlQuery query(database.database());
        EXPECT_TRUE(query.exec(QStringLiteral("DELETE FROM UPLOADS")));
    }

    bool opened = false;

private:
    golf::CourseDatabase database;
};

// Runs real saves of a GolfFile from a temporary installation whose settings point to the test
// server. The name is also that of golf::CourseUpload, so a using declaration for that class in
// this file would make it ambiguous.
class CourseUpload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(checker.opened);
        checker.clear();
        useSettings(shelltest::readFile(serverFile(QStringLiteral("installation.ini"))));
    }
    void TearDown() override { checker.clear(); }

    // Replaces the installation's settings file. Calling it between two saves changes the login of
    // the second, as the connection settings are read anew for each offer. An empty text, as from
    // a server file that could not be read, stops here.
    void useSettings(const QByteArray &ini)
    {
        ASSERT_FALSE(ini.isEmpty());
        ASSERT_TRUE(shelltest::writeFile(install.path(QStringLiteral("Config/installation.ini")), ini));
    }

    static ApplicationPropertiesLocal local(bool connected, qint32 answer)
    {
        auto shared = std::make_shared<golf::ApplicationProperties>();
        shared->setInternetConnected(connected);
        ApplicationPropertiesLocal settings(shared);
        settings.setUseDownloadDatabase(answer);
        return settings;
    }

    // Cards first, then courses, in the order in which a save offers them.
    std::vector<bool> flags(const GolfFile &file) const
    {
        std::vector<bool> uploaded;
        for (const auto &card : file.getCourseCardList()->items())
            uploaded.push_back(card->hasBeenUploaded());
        for (const auto &course : file.getCourseList()->items())
            uploaded.push_back(course->hasBeenUploaded());
        return uploaded;
    }

    shelltest::Installation install;
    Checker checker;
};

// The check for the end of the stream makes sure that an uploaded value holds one record and
// nothing after it.
template <class T> std::shared_ptr<T> readRecord(const QByteArray &stream)
{
    platform::objstream::ObjectReader reader(stream, golf::dataFileClasses());
    auto record = reader.readObject<T>();
    EXPECT_TRUE(reader.atEnd());
    return record;
}

} // namespace

TEST_F(CourseUpload, CourseCardsAreOfferedBeforeCoursesEachOnce)
{
    const auto file = shelltest::smallSociety(QStringLiteral("Untitled1"));
    // Already offered at an earlier save.
    file->getCourseCardList()->get(1)->setUploaded(true);
    const auto settings = local(true, ApplicationPropertiesLocal::USEDATABASE);
    const QString path = install.path(QStringLiteral("Archers.glf"));
    // Taken right before the save, so that the difference covers nothing but the save's own
    // logins.
    const qint64 connectionsBefore = checker.connections();
    ASSERT_TRUE(file->save(path, settings));
    // All four offers go over one connection.
    EXPECT_EQ(checker.connections() - connectionsBefore, 1);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(flags(*file), std::vector<bool>(5, true));
    EXPECT_TRUE(file->getLastUpload()) << qPrintable(file->getLastUpload().detail());

    const std::vector<Row> rows = checker.rows();
    ASSERT_EQ(rows.size(), 4u);
    // Same types as in the step test, 1 for a card and 0 for a course, here as the text the column
    // returns.
    const QString types[]
        = { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0") };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].type, types[i]) << i;
        EXPECT_TRUE(rows[i].object.startsWith(QByteArray::fromHex("ACED0005"))) << i;
    }
    // The middle card was marked beforehand and is missing from the rows, so White is followed
    // directly by Red.
    const auto white = readRecord<golf::GolfCourseCard>(rows[0].object);
    const auto red = readRecord<golf::GolfCourseCard>(rows[1].object);
    const auto ashby = readRecord<golf::GolfCourse>(rows[2].object);
    const auto brook = readRecord<golf::GolfCourse>(rows[3].object);
    // Stops before any null record is dereferenced below.
    ASSERT_TRUE(white && red && ashby && brook);
    EXPECT_EQ(white->getName(), QStringLiteral("White"));
    EXPECT_EQ(white->getCourse()->getName(), QStringLiteral("Ashby"));
    EXPECT_EQ(red->getName(), QStringLiteral("Red"));
    EXPECT_EQ(ashby->getName(), QStringLiteral("Ashby"));
    EXPECT_EQ(brook->getName(), QStringLiteral("Brook Park"));
    // Each was written before it was marked offered.
    EXPECT_FALSE(white->hasBeenUploaded());
    EXPECT_FALSE(ashby->hasBeenUploaded());

    // By now all five items are marked, so the second save has nothing to offer and the table
    // stays at four rows.
    ASSERT_TRUE(file->save(path, settings));
    EXPECT_EQ(checker.rows().size(), 4u);
}

TEST_F(CourseUpload, NothingIsOfferedWithoutAConnectionOrAcceptedTerms)
{
    const struct Case
    {
        bool connected;
        qint32 answer;
    } cases[] = {
        { false, ApplicationPropertiesLocal::USEDATABASE },
        { true, ApplicationPropertiesLocal::UNKNOWNDATABASE },
        { true, ApplicationPropertiesLocal::NODATABASE },
    };
    // Each case starts from a new society with all flags clear, so a flag set by one case could
    // not hide in the next. The save itself must succeed every time.
    for (const auto &c : cases) {
        const auto file = shelltest::smallSociety(QStringLiteral("Untitled1"));
        ASSERT_TRUE(file->save(install.path(QStringLiteral("Archers.glf")), local(c.connected, c.answer)));
        EXPECT_EQ(flags(*file), std::vector<bool>(5, false)) << c.connected << " " << c.answer;
        EXPECT_TRUE(checker.rows().empty()) << c.connected << " " << c.answer;
    }
}

TEST_F(CourseUpload, ARefusedLoginLeavesTheFlagsClearAndTheSaveSucceeds)
{
    QByteArray ini = shelltest::readFile(serverFile(QStringLiteral("installation.ini")));
    // "password=" has 9 characters, so at is the place of the password's first character. The
    // insert puts "wrong" in front of the real password and leaves the rest of the settings as
    // they were.
    const qsizetype at = ini.indexOf("password=") + 9;
    ini.insert(at, "wrong");
    useSettings(ini);

    const auto file = shelltest::smallSociety(QStringLiteral("Untitled1"));
    // Set so that the check of hasChanged() below proves something: the save clears it even though
    // the offer failed.
    file->setChanged(true);
    const auto settings = local(true, ApplicationPropertiesLocal::USEDATABASE);
    const QString path = install.path(QStringLiteral("Archers.glf"));
    const qint64 connectionsBefore = checker.connections();
    ASSERT_TRUE(file->save(path, settings));
    // One refused login ends the offer; the reason is kept for the log.
    EXPECT_EQ(checker.connections() - connectionsBefore, 1);
    // The save returned true, so the failure of the offer can be seen only through
    // getLastUpload().
    EXPECT_EQ(file->getLastUpload().cause(), golf::CourseUploadCause::NoConnection);
    EXPECT_FALSE(file->getLastUpload().detail().isEmpty());
    EXPECT_FALSE(file->hasChanged());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(flags(*file), std::vector<bool>(5, false));
    EXPECT_TRUE(checker.rows().empty());

    // Offered again at the next save, which now gets through.
    useSettings(shelltest::readFile(serverFile(QStringLiteral("installation.ini"))));
    ASSERT_TRUE(file->save(path, settings));
    // Nothing was marked in the first attempt, so all three cards and both courses go out now,
    // which makes five rows.
    EXPECT_EQ(flags(*file), std::vector<bool>(5, true));
    EXPECT_EQ(checker.rows().size(), 5u);
}

TEST_F(CourseUpload, NoServerListeningLeavesTheFlagsClear)
{
    // No server is expected on port 1 of the local machine, so the connection itself fails, before
    // any login is tried.
    useSettings(
        "[CourseDatabase]\nhost=127.0.0.1:1\nuser=fairvale_upload\npassword=x\n[Timeouts]\nconnect=2\n");
    const auto file = shelltest::smallSociety(QStringLiteral("Untitled1"));
    // The save must still succeed, and the unmarked items remain to be offered at a later one.
    ASSERT_TRUE(file->save(
        install.path(QStringLiteral("Archers.glf")), local(true, ApplicationPropertiesLocal::USEDATABASE)));
    EXPECT_EQ(flags(*file), std::vector<bool>(5, false));
}

TEST_F(CourseUpload, AnItemThatIsNeitherCourseNorCourseCardIsNotOffered)
{
    // A course card that claims to be a course.
    class Mislabelled : public golf::GolfCourseCard
    {
    public:
        // Type and class now contradict each other: the type says course, the object is a card.
        // Going by getType() alone would send it under the wrong type.
        int getType() const override { return COURSE; }
    };
    auto item = std::make_shared<Mislabelled>();
    item->setName(QStringLiteral("Odd"));
    GolfFile file(QStringLiteral("Untitled1"));
    // uploadItem() is called directly, so the item need not be in the file's lists. It must return
    // false, leave the flag clear and store no row.
    EXPECT_FALSE(file.uploadItem(*item));
    EXPECT_FALSE(item->hasBeenUploaded());
    EXPECT_TRUE(checker.rows().empty());
}
