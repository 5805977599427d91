// Publishing against the MariaDB server the test run starts
// (tests/db/mariadb-fixture.sh), into web accounts made from
// golf/online/sql/web-account.sql.

#include "WebFakes.h"
#include "WebSociety.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/online/WebAccountDatabase.h"
#include "golf/online/WebSiteCreate.h"
#include "golf/online/WebTables.h"
#include "golf/online/WebValues.h"
#include "golf/shell/GolfFile.h"
#include "golf/shell/GolfFileProperties.h"
#include "golf/shell/MySqlOpener.h"

#include <QImage>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>

#include <thread>
#include <utility>

using namespace golf;

namespace {

// The login of one web account, read from an ini file of the test server.
struct WebAccount
{
    QString host;
    QString account;
    QString password;
};

// The directory comes from the build as a macro; the tests expect webaccount.ini, tls.ini and the
// tls folder with its CA files in it.
const QString webServerDir = QStringLiteral(FV_MARIADB_DIR);

QString webIni()
{
    return webServerDir + QStringLiteral("/webaccount.ini");
}

// Both accounts live in one section and share the host. The plain one reads WebAccount/account and
// WebAccount/password, the one short of a column WebAccount/shortAccount and
// WebAccount/shortPassword.
WebAccount webAccount(bool shortOfAColumn = false)
{
    const QSettings ini(webIni(), QSettings::IniFormat);
    const QString prefix
        = shortOfAColumn ? QStringLiteral("WebAccount/short") : QStringLiteral("WebAccount/");
    const auto key = [&](const char *name) {
        QString k = QString::fromLatin1(name);
        // The capital follows the "short" prefix: "account" becomes "Account", which gives the key
        // shortAccount.
        if (shortOfAColumn)
            k[0] = k[0].toUpper();
        return ini.value(prefix + k).toString();
    };
    return { ini.value(QStringLiteral("WebAccount/host")).toString(), key("account"), key("password") };
}

// The account's own session on the calling thread, for the tests' reads.
class WebChecker
{
public:
    explicit WebChecker(const WebAccount &account = webAccount())
        : db(platform::InstallationSettings::load(webIni()), account.host, account.account, account.password)
    {
        const golf::WebStatementOutcome session = db.open();
        opened = bool(session);
        // An EXPECT records the failure but lets the constructor finish, so callers must ASSERT on
        // opened before they read.
        EXPECT_TRUE(opened) << "no test server in " << webServerDir.toStdString() << ": "
                            << session.detail().toStdString();
    }

    // Gives -1 when the query fails, a number no real count can equal, so a comparison with the
    // expected rows fails too. The table name is put into the text because a placeholder cannot
    // stand for an identifier.
    qint64 count(const QString &table)
    {
        QSqlQuery query(db.database());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(table)));
        return query.next() ? query.value(0).toLongLong() : -1;
    }

    // Counts the columns the server itself lists for the table, limited by DATABASE() to the
    // account's current database. An unknown table gives 0, since COUNT(*) still returns a row; -1
    // means the query failed.
    int columns(const QString &table)
    {
        QSqlQuery query(db.database());
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS "
                                     "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"));
        query.addBindValue(table);
        EXPECT_TRUE(query.exec());
        return query.next() ? query.value(0).toInt() : -1;
    }

    // One checksum per web table, so that two states of the whole publication can be compared as
    // two maps. The server answers with the table name in column 0 and the sum in column 1; a
    // table without an answer is left out of the map.
    std::map<QString, QString> checksums()
    {
        std::map<QString, QString> sums;
        for (const QString &table : WebTables::all()) {
            QSqlQuery query(db.database());
            EXPECT_TRUE(query.exec(QStringLiteral("CHECKSUM TABLE `%1`").arg(table)));
            if (query.next())
                sums[table] = query.value(1).toString();
        }
        return sums;
    }

    // Reads the whole result into memory, the values of a row in the order of the SELECT. A failed
    // query is reported as a test failure and gives no rows.
    std::vector<QVariantList> rows(const QString &select)
    {
        QSqlQuery query(db.database());
        EXPECT_TRUE(query.exec(select)) << select.toStdString();
        std::vector<QVariantList> found;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            found.push_back(row);
        }
        return found;
    }

    bool opened = false;

private:
    WebAccountDatabase db;
};

// The last status and the last error text the run showed, copied out once its thread has ended.
struct WebOutcome
{
    QString status;
    QString errors;
};

// A run on a thread of its own, as the dialog starts it.
WebOutcome webPublish(const GolfFile &file, const WebAccount &account,
    const std::function<void(const QString &)> &onStatus = {})
{
    webtest::RecordingProgress progress;
    // Set before the thread starts; the callback then runs on the worker thread, between the run's
    // own steps.
    progress.onStatus = onStatus;
    WebSiteCreate run(file, account.host, account.account, account.password, progress,
        webtest::defaultPictures(), platform::InstallationSettings::load(webIni()));
    std::thread worker([&] { run.run(); });
    // The join comes before the progress is read, so the texts returned are the final ones, and
    // before the run and its progress object are destroyed.
    worker.join();
    return { progress.status(), progress.errors() };
}

// What a run sends, per table, without a server.
std::map<QString, WebRows> webRecorded(const GolfFile &file)
{
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    // No thread is needed here, as the recording takes the place of a connection. The status check
    // keeps an incomplete recording from quietly serving as the expected result.
    webtest::RecordedRun run(file, progress, &statements);
    run.run();
    EXPECT_EQ(progress.status(), QStringLiteral("Complete (no errors)"));
    return statements.rows;
}

// Publishes the small society; every table's CHECKSUM TABLE after it, none
// (with a test failure) when the run or the check fails.
std::map<QString, QString> publishedChecksums()
{
    const auto published = webtest::society();
    if (webPublish(*published, webAccount()).status != QStringLiteral("Complete (no errors)")) {
        // ASSERT macros need a function that returns void, so the failure is added by hand and the
        // empty map tells the caller to stop.
        ADD_FAILURE() << "the society was not published";
        return {};
    }
    WebChecker checker;
    EXPECT_TRUE(checker.opened);
    return checker.opened ? checker.checksums() : std::map<QString, QString> {};
}

// The settings of webaccount.ini with the web account's CA file set,
// written to a file in `dir`.
platform::InstallationSettings webSettingsWithCa(const QTemporaryDir &dir, const QString &ca)
{
    // The inner block ends before the file is loaded: sync() writes the new ini out and both
    // QSettings are gone by then. The CA is set after the copy, so it replaces a tlsCa value that
    // came over from webaccount.ini.
    const QString path = dir.filePath(QStringLiteral("installation.ini"));
    {
        const QSettings from(webIni(), QSettings::IniFormat);
        QSettings to(path, QSettings::IniFormat);
        for (const QString &key : from.allKeys())
            to.setValue(key, from.value(key));
        to.setValue(QStringLiteral("WebAccount/tlsCa"), ca);
        to.sync();
    }
    return platform::InstallationSettings::load(path);
}

} // namespace

TEST(WebPublishing, TheReferenceSocietyIsPublishedWhole)
{
    GolfFile file;
    const golf::GolfFileOutcome opened = file.load(QStringLiteral(FV_WEB_SOCIETY));
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    // The same file goes through a recording run first; its rows say what the server's tables must
    // hold after the real run.
    const std::map<QString, WebRows> expected = webRecorded(file);
    const WebOutcome outcome = webPublish(file, webAccount());
    EXPECT_EQ(outcome.status, QStringLiteral("Complete (no errors)")) << outcome.errors.toStdString();

    WebChecker checker;
    ASSERT_TRUE(checker.opened);
    int tablesWithRows = 0;
    for (const QString &table : WebTables::all()) {
        const auto found = expected.find(table);
        // A table the run sent nothing to must be empty, so rows left from an earlier publication
        // fail the test as well.
        const qint64 rows = found == expected.end() ? 0 : qint64(found->second.size());
        EXPECT_EQ(checker.count(table), rows) << table.toStdString();
        if (found == expected.end())
            continue;
        ++tablesWithRows;
        const int columns = checker.columns(table);
        // Compares the number of values in the sent row with the table's columns, which ties the
        // row layout in the code to the account's SQL.
        for (const WebRow &row : found->second)
            ASSERT_EQ(row.size(), columns) << table.toStdString();
    }
    // Keeps the loop above from passing on a nearly empty recording, where most comparisons would
    // be 0 with 0.
    EXPECT_GE(tablesWithRows, 25);
    // Ties the two tables together: 18 hole rows for a card row, over the whole publication.
    EXPECT_EQ(checker.count(QStringLiteral("WEBPLAYERCARDHOLES")),
        18 * checker.count(QStringLiteral("WEBPLAYERCARDS")));
}

TEST(WebPublishing, NamesAndPicturesComeBackUnchanged)
{
    const auto file = webtest::society();
    const WebOutcome outcome = webPublish(*file, webAccount());
    EXPECT_EQ(outcome.status, QStringLiteral("Complete (no errors)")) << outcome.errors.toStdString();

    WebChecker checker;
    ASSERT_TRUE(checker.opened);
    QStringList names;
    for (const QVariantList &row : checker.rows(QStringLiteral("SELECT NAME, PHOTO FROM WEBPLAYER"))) {
        names << row[0].toString();
        // Naming the format makes data that is not a JPEG decode to a null image, whose size then
        // differs from the 83 by 100 of the default player picture.
        const QImage photo = QImage::fromData(row[1].toByteArray(), "JPG");
        EXPECT_EQ(photo.size(), QSize(83, 100));
    }
    // The SELECT gives no order, so both lists are sorted before they are compared.
    names.sort();
    // A quote, a backslash, an ampersand with a tag, and letters outside ASCII written as UTF-8
    // bytes: characters that would change if a value were pasted into SQL, escaped for HTML or
    // sent in another character set.
    QStringList typed { QStringLiteral("O'Brien, Ann"), QStringLiteral("Back\\slash, Bob"),
        QStringLiteral("Smith & Sons, Cy <b>"),
        QString::fromUtf8("\xc5\xbb\xc3\xb3\xc5\x82\xc4\x87, \xc5\x81ukasz") };
    typed.sort();
    EXPECT_EQ(names, typed);

    for (const QVariantList &row :
        checker.rows(QStringLiteral("SELECT TROPHY, SPONSORPICTURE FROM WEBCOMPETITIONS"))) {
        EXPECT_EQ(QImage::fromData(row[0].toByteArray(), "JPG").size(), QSize(40, 30));
        EXPECT_EQ(QImage::fromData(row[1].toByteArray(), "JPG").size(), QSize(20, 10));
    }
    const auto sites
        = checker.rows(QStringLiteral("SELECT WEBSITE FROM WEBCOURSEWEBSITE WHERE NAME = 'Brook Park'"));
    ASSERT_EQ(sites.size(), 1u);
    // The course's website is a null string in the file, yet the table must hold an empty text and
    // not NULL. The two checks that follow the text show that the run did this without touching
    // the file: the getter still gives null and the file counts as unchanged.
    EXPECT_FALSE(sites[0][0].isNull());
    EXPECT_EQ(sites[0][0].toString(), QString());
    EXPECT_TRUE(file->getCourseList()->get(1)->getWebsite().isNull());
    EXPECT_FALSE(file->hasChanged());
    const auto news = checker.rows(QStringLiteral("SELECT LINK FROM WEBNEWS"));
    ASSERT_EQ(news.size(), 2u);
    for (const QVariantList &row : news)
        EXPECT_TRUE(row[0].toString().startsWith(QStringLiteral("competitionround.php?COMPNAME=")));
}

TEST(WebPublishing, TheAveragesReadBackAsTheDecimalsTheStatisticsShow)
{
    GolfFile file;
    const golf::GolfFileOutcome opened = file.load(QStringLiteral(FV_WEB_SOCIETY));
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    const WebOutcome outcome = webPublish(file, webAccount());
    ASSERT_EQ(outcome.status, QStringLiteral("Complete (no errors)")) << outcome.errors.toStdString();

    WebChecker checker;
    ASSERT_TRUE(checker.opened);
    int fractions = 0;
    for (const QVariantList &row :
        checker.rows(QStringLiteral("SELECT NAME, CATEGORY, AVERAGE FROM WEBPLAYERROUNDSTATS WHERE CATEGORY "
                                    "IN ('GROSS', 'NET', 'STAB')"))) {
        // The comparison is exact, so a float widened straight to double would fail it: 4.1f
        // becomes about 4.0999999, not 4.1. The stored number has to be the one read from the
        // decimal text.
        const double average = row[2].toDouble();
        // The float the statistics hold, and the decimal they show of it.
        const QString shown = WebValues::realText(float(average));
        EXPECT_EQ(average, shown.toDouble())
            << row[0].toString().toStdString() << " " << row[1].toString().toStdString() << ": "
            << QString::number(average, 'g', 17).toStdString() << " for " << shown.toStdString();
        // Adds 1 for an average with a fraction. Whole numbers come out alike whether widened or
        // sent as text, so they prove nothing, and the check after the loop asks for at least one
        // fraction.
        fractions += average != std::floor(average);
    }
    EXPECT_GT(fractions, 0) << "some averages are not whole";
}

TEST(WebPublishing, AFailedOrStoppedRunLeavesThePreviousPublication)
{
    // The state the three failing runs below must leave as it is: a wrong password, an
    // interruption and a killed session.
    const std::map<QString, QString> before = publishedChecksums();
    ASSERT_FALSE(before.empty());
    // A different file from the one published, so that rows of it getting through would show in
    // the checksums.
    const auto other = webtest::bigCompetition(3);

    WebAccount wrong = webAccount();
    wrong.password += QStringLiteral("x");
    const WebOutcome refused = webPublish(*other, wrong);
    EXPECT_EQ(refused.status, QStringLiteral("Complete (with errors)"));
    // The user is told of the connection problem once, not again for later steps of the run.
    EXPECT_EQ(refused.errors.count(WebSiteCreate::CONNECTIONPROBLEM), 1);

    {
        WebChecker checker;
        ASSERT_TRUE(checker.opened);
        EXPECT_EQ(checker.checksums(), before);
    }

    webtest::RecordingProgress progress;
    // The callback runs on the worker thread, the same one that asks isInterrupted(), so the plain
    // bool needs no lock. It stops the run while players are being written, when there is already
    // work to undo.
    progress.onStatus = [&](const QString &text) {
        if (text.startsWith(QStringLiteral("Creating Player Profile... ")))
            progress.interrupt = true;
    };
    const WebAccount account = webAccount();
    {
        WebSiteCreate run(*other, account.host, account.account, account.password, progress,
            webtest::defaultPictures(), platform::InstallationSettings::load(webIni()));
        std::thread worker([&] { run.run(); });
        worker.join();
    }
    EXPECT_EQ(progress.status(), QStringLiteral("Interrupted transfer: nothing was changed"));
    {
        WebChecker checker;
        ASSERT_TRUE(checker.opened);
        EXPECT_EQ(checker.checksums(), before);
    }

    // The run's session is killed while it writes the players.
    bool killed = false;
    // The checkers above are confined to their blocks, so none is alive when the callback kills
    // the account's other sessions.
    const WebOutcome cut = webPublish(*other, account, [&](const QString &text) {
        if (killed || !text.startsWith(QStringLiteral("Creating Player Profile... ")))
            return;
        // Set before the work, so that a later player's status text does not start a second round
        // of kills.
        killed = true;
        // Opened inside the callback because a Qt SQL connection may be used only in the thread
        // that made it, here the worker.
        WebAccountDatabase killer(
            platform::InstallationSettings::load(webIni()), account.host, account.account, account.password);
        const golf::WebStatementOutcome session = killer.open();
        // Leaves the lambda and not the test: the run would go on uncut, and the status checks
        // after it would fail.
        ASSERT_TRUE(session) << session.detail().toStdString();
        QSqlQuery ids(killer.database());
        // CONNECTION_ID() is the killer's own session; without excluding it, the killer could end
        // itself before reaching the run's.
        ASSERT_TRUE(ids.exec(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST "
                                            "WHERE USER = '%1' AND ID <> CONNECTION_ID()")
                                 .arg(account.account)));
        while (ids.next()) {
            QSqlQuery kill(killer.database());
            EXPECT_TRUE(kill.exec(QStringLiteral("KILL %1").arg(ids.value(0).toLongLong())));
        }
    });
    EXPECT_TRUE(killed);
    EXPECT_EQ(cut.status, QStringLiteral("Complete (with errors)"));
    EXPECT_TRUE(cut.errors.contains(QStringLiteral("lost"))) << cut.errors.toStdString();

    WebChecker checker;
    ASSERT_TRUE(checker.opened);
    // The server rolls back what a killed session had not committed, so the first publication must
    // be back in full.
    EXPECT_EQ(checker.checksums(), before);
}

// Keeps the warnings written, from any thread, while it lives.
class WebWarnings
{
public:
    // The handler is one for the whole process, so the one replaced is kept and put back on
    // destruction. While the object lives, messages do not reach the previous handler, and those
    // that are not warnings are dropped.
    WebWarnings() { previous = qInstallMessageHandler(&WebWarnings::keep); }
    ~WebWarnings() { qInstallMessageHandler(previous); }
    static QStringList taken()
    {
        const std::lock_guard<std::mutex> hold(lock());
        // Hands over the lines and leaves an empty list, so the next case of a test sees its own
        // warnings alone.
        return std::exchange(lines(), {});
    }

private:
    // Static because Qt takes a plain function pointer, which is also why the lines are static. It
    // runs on whichever thread writes the message, hence the lock.
    static void keep(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        const std::lock_guard<std::mutex> hold(lock());
        if (type == QtWarningMsg)
            lines().append(text);
    }
    static std::mutex &lock()
    {
        // A local static is created at first use, and the language guards that creation against
        // two threads arriving together.
        static std::mutex held;
        return held;
    }
    static QStringList &lines()
    {
        static QStringList written;
        return written;
    }
    QtMessageHandler previous = nullptr;
};

TEST(WebPublishing, AFailedConnectionWritesItsCauseToTheLogAndTheGeneralMessageToTheUser)
{
    quint16 closedPort = 0;
    {
        // Listening with no port given lets the system choose a free one; when the listener goes
        // out of scope the port is closed again, and a connection to it should be refused.
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        closedPort = listener.serverPort();
    }
    QTemporaryDir dir;
    const WebAccount right = webAccount();
    WebAccount wrongPassword = right;
    wrongPassword.password += QStringLiteral("x");
    WebAccount closed = right;
    closed.host = QStringLiteral("127.0.0.1:%1").arg(closedPort);
    // The path lies in the temporary directory and is not created, so this case fails on the CA
    // file although its account is right.
    const QString missingCa = dir.filePath(QStringLiteral("missing-ca.pem"));
    const struct
    {
        const char *what;
        WebAccount account;
        platform::InstallationSettings settings;
        QString cause;
    } cases[] = {
        { "a wrong password", wrongPassword, platform::InstallationSettings::load(webIni()),
            QStringLiteral("Access denied") },
        { "a closed port", closed, platform::InstallationSettings::load(webIni()),
            QStringLiteral("Can't connect") },
        { "a missing CA file", right, webSettingsWithCa(dir, missingCa),
            QStringLiteral("the certificate authority file \"%1\" cannot be read").arg(missingCa) },
    };
    const auto other = webtest::bigCompetition(1);
    // The message handler is installed anew for each case and outlives the worker thread, so
    // warnings from the run are caught before it is removed.
    for (const auto &c : cases) {
        const WebWarnings warnings;
        webtest::RecordingProgress progress;
        {
            WebSiteCreate run(*other, c.account.host, c.account.account, c.account.password, progress,
                webtest::defaultPictures(), c.settings);
            std::thread worker([&] { run.run(); });
            worker.join();
        }
        EXPECT_EQ(progress.status(), QStringLiteral("Complete (with errors)")) << c.what;
        // An exact comparison: the user sees the general message and a line end, with nothing of
        // the cause. The cause has to be in the single log line checked next.
        EXPECT_EQ(progress.errors(), WebSiteCreate::CONNECTIONPROBLEM + QLatin1Char('\n')) << c.what;
        const QStringList logged
            = WebWarnings::taken().filter(QStringLiteral("The web account connection failed:"));
        ASSERT_EQ(logged.size(), 1) << c.what;
        EXPECT_TRUE(logged[0].contains(c.cause)) << c.what << ": " << qPrintable(logged[0]);
        // The log line may tell why the login failed, but must not contain the password that was
        // tried, right or wrong.
        EXPECT_FALSE(logged[0].contains(c.account.password)) << c.what;
    }
}

TEST(WebPublishing, FourHundredAndFiveCardsAreAllPublished)
{
    const auto file = webtest::bigCompetition(405);
    const WebOutcome outcome = webPublish(*file, webAccount());
    EXPECT_EQ(outcome.status, QStringLiteral("Complete (no errors)")) << outcome.errors.toStdString();
    WebChecker checker;
    ASSERT_TRUE(checker.opened);
    EXPECT_EQ(checker.count(QStringLiteral("WEBPLAYERCARDS")), 405);
    EXPECT_EQ(checker.count(QStringLiteral("WEBPLAYERCARDHOLES")), 405 * 18);
    const auto last = checker.rows(QStringLiteral("SELECT MAX(CARDNO) FROM WEBPLAYERCARDHOLES"));
    // Card numbers start at 0, so 405 cards end at 404.
    EXPECT_EQ(last[0][0].toInt(), 404);
    // The holes go in statements of one shape, prepared once: each carries
    // its own cards.
    const auto perCard = checker.rows(
        QStringLiteral("SELECT COUNT(DISTINCT CARDNO), MIN(n), MAX(n) FROM "
                       "(SELECT CARDNO, COUNT(*) AS n FROM WEBPLAYERCARDHOLES GROUP BY CARDNO) AS cards"));
    // The total of 7290 holes would also come out if one card had 17 rows and another 19. Grouping
    // by card rules that out: 405 different numbers, with 18 as both the smallest and the largest
    // count.
    EXPECT_EQ(perCard[0], QVariantList({ 405, 18, 18 }));
}

TEST(WebPublishing, ATableShortOfAColumnIsNamedAndTheRestPublished)
{
    const auto file = webtest::society();
    // Logs in to the account whose WEBCOURSEEMAIL table lacks a column; the checker below must use
    // the same account to see what this run wrote.
    const WebAccount account = webAccount(true);
    const WebOutcome outcome = webPublish(*file, account);
    EXPECT_EQ(outcome.status, QStringLiteral("Complete (with errors)"));
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("WEBCOURSEEMAIL (Ashby)")))
        << outcome.errors.toStdString();
    // The server's reason, without the driver's words after it.
    EXPECT_TRUE(outcome.errors.contains(
        QStringLiteral("WEBCOURSEEMAIL (Ashby): Column count doesn't match value count at row 1\n")))
        << outcome.errors.toStdString();
    // QMYSQL is the Qt driver's name, which its own wording would bring into the message.
    EXPECT_FALSE(outcome.errors.contains(QStringLiteral("QMYSQL"))) << outcome.errors.toStdString();
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("WEBCOURSEPRO cannot be rolled back")));
    // The blank after the name matters: error lines read "TABLE (item)", so this looks for
    // WEBPLAYER itself and would not match WEBPLAYERCARDS.
    EXPECT_FALSE(outcome.errors.contains(QStringLiteral("WEBPLAYER ")));
    WebChecker checker(account);
    ASSERT_TRUE(checker.opened);
    EXPECT_EQ(checker.count(QStringLiteral("WEBPLAYER")), 4);
    // The refused insert leaves its own table empty, while the players and courses around it are
    // committed, 4 and 2 rows.
    EXPECT_EQ(checker.count(QStringLiteral("WEBCOURSEEMAIL")), 0);
    EXPECT_EQ(checker.count(QStringLiteral("WEBCOURSE")), 2);
}

TEST(WebPublishing, SiteInformationOfAnyLengthIsPublishedWhole)
{
    // 150,000 characters, longer once "<" and line breaks are escaped.
    QString information;
    while (information.size() < 150000)
        information += QStringLiteral("Tee <times> at 9.\nVisitors welcome. ");
    // The loop stops at the first length of 150,000 or more, so the cut makes the length exact.
    information.truncate(150000);
    const auto file = webtest::society();
    file->getProperties()->setWebSiteGeneralInfo(information);
    file->getProperties()->setWebSiteName(QString(300, QLatin1Char('T')));
    const WebOutcome outcome = webPublish(*file, webAccount());
    EXPECT_EQ(outcome.status, QStringLiteral("Complete (no errors)")) << outcome.errors.toStdString();

    WebChecker checker;
    ASSERT_TRUE(checker.opened);
    const auto rows = checker.rows(QStringLiteral("SELECT TITLE, INFORMATION FROM WEBINFO"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), file->getProperties()->getWebSiteNamePlain());
    const QString sent = rows[0][1].toString();
    // 65,535 bytes is the most a TEXT column holds. The size is taken in UTF-8 bytes because the
    // limit counts bytes, not characters.
    EXPECT_GT(sent.toUtf8().size(), 65535);
    // Compared with the getter's text and not with the string typed above, since escaping has made
    // the published one longer.
    EXPECT_EQ(sent, file->getProperties()->getWebSiteGeneralInfoPlain());
}

TEST(WebPublishing, NamesAndEMailsOfAnyLengthArePublishedWhole)
{
    // The data file and the screens put no bound on a name or an e-mail.
    const auto file = webtest::society();
    const GolfPlayerPtr player = file->getPlayerList()->items().front();
    // This letter takes two bytes in UTF-8, so 300 characters make 600 bytes and a limit in either
    // unit below that would show.
    player->setSurname(QString(300, QChar(0x00e9)));
    // Read after the surname is set, so that it holds the long name the four tables are searched
    // for.
    const QString name = player->getFullName(true);
    const GolfCoursePtr course = file->getCourseList()->items().front();
    // A course may come without an address, and the e-mail needs one to be stored in.
    if (!course->getCourseAddress())
        course->setCourseAddress(std::make_shared<Address>());
    // 288 letters and the 12 characters of "@example.org" make 300, which the next line confirms
    // before the test relies on it.
    const QString email = QString(288, QLatin1Char('e')) + QStringLiteral("@example.org");
    ASSERT_EQ(email.size(), 300);
    course->getCourseAddress()->setEmail(email);
    const WebOutcome outcome = webPublish(*file, webAccount());
    EXPECT_EQ(outcome.status, QStringLiteral("Complete (no errors)")) << outcome.errors.toStdString();

    WebChecker checker;
    ASSERT_TRUE(checker.opened);
    for (const QString &table : { QStringLiteral("WEBPLAYER"), QStringLiteral("WEBPLAYERHANDICAPSTATS"),
             QStringLiteral("WEBPLAYERROUNDSTATS"), QStringLiteral("WEBPLAYERHOLESTATS") }) {
        SCOPED_TRACE(table.toStdString());
        QStringList names;
        for (const QVariantList &row :
            checker.rows(QStringLiteral("SELECT DISTINCT NAME FROM %1").arg(table)))
            names << row[0].toString();
        // The name must be found whole: a shortened one is a different list entry. The cut to 400
        // characters concerns the failure message alone.
        EXPECT_TRUE(names.contains(name)) << names.join(QStringLiteral(", ")).left(400).toStdString();
    }
    const auto emails = checker.rows(
        QStringLiteral("SELECT EMAIL FROM WEBCOURSEEMAIL WHERE NAME = '%1'").arg(course->getName()));
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0][0].toString(), email);
}

TEST(WebPublishing, NewsComesOnlyFromRoundsThatTwoPlayed)
{
    auto file = std::make_shared<GolfFile>(QStringLiteral("news"));
    const auto ann = golf::fixtures::player(QStringLiteral("Ann"), QStringLiteral("Archer"), webtest::member);
    const auto bob = golf::fixtures::player(QStringLiteral("Bob"), QStringLiteral("Baker"), webtest::member);
    const auto cy = golf::fixtures::player(QStringLiteral("Cy"), QStringLiteral("Cole"), webtest::member);
    for (const auto &p : { ann, bob, cy })
        file->getPlayerList()->add(p);
    auto ashby = std::make_shared<GolfCourse>();
    ashby->setName(QStringLiteral("Ashby"));
    file->getCourseList()->add(ashby);
    const auto tees = golf::fixtures::courseCard(ashby, QStringLiteral("White"), webtest::holes(18));
    file->getCourseCardList()->add(tees);
    // Twelve rounds of two cards, weekly; then, later than all of them, a
    // round nobody played and one only Ann played.
    std::vector<std::vector<std::pair<GolfPlayerPtr, int>>> medals;
    for (int r = 1; r <= 12; ++r)
        medals.push_back({ { ann, 4 + r % 2 }, { bob, 5 - r % 2 } });
    file->getCompetitionList()->add(webtest::competition(QStringLiteral("Medal"), 0, tees, medals));
    // Twelve weekly rounds span 77 days, so a start moved by 100 days makes both late rounds newer
    // than the medals. Were they counted as news, they would head the list.
    const auto late = webtest::competition(
        QStringLiteral("Late Cup"), 0, tees, { {}, { { ann, 4 } } }, webtest::start + 100 * webtest::day);
    // Neither has a card in the late rounds, so they are entered by hand; with Ann that makes the
    // three result rows per round expected at the end.
    for (const auto &p : { bob, cy })
        late->getCompPlayerList()->add(p);
    file->getCompetitionList()->add(late);

    const WebOutcome outcome = webPublish(*file, webAccount());
    EXPECT_EQ(outcome.status, QStringLiteral("Complete (no errors)")) << outcome.errors.toStdString();
    WebChecker checker;
    ASSERT_TRUE(checker.opened);
    QStringList headlines;
    for (const QVariantList &row :
        checker.rows(QStringLiteral("SELECT HEADLINE FROM WEBNEWS ORDER BY NEWSDATE DESC")))
        headlines << row[0].toString();
    QStringList newest;
    // Ten headlines are expected, newest first: rounds 12 down to 3. Rounds 1 and 2 fall off the
    // end, and the late rounds must not take up places.
    for (int r = 12; r >= 3; --r)
        newest << QStringLiteral("%1 wins Round %2 of Medal")
                      .arg(r % 2 == 0 ? QStringLiteral("Ann Archer") : QStringLiteral("Bob Baker"))
                      .arg(r);
    EXPECT_EQ(headlines, newest);
    // The two rounds of the late competition keep their round and result rows.
    QStringList rounds;
    for (const QVariantList &row : checker.rows(QStringLiteral(
             "SELECT ROUND FROM WEBCOMPETITIONROUNDS WHERE COMPETITION = 'Late Cup' ORDER BY ROUND")))
        rounds << row[0].toString();
    EXPECT_EQ(rounds, QStringList({ QStringLiteral("1"), QStringLiteral("2") }));
    QStringList results;
    for (const QVariantList &row :
        checker.rows(QStringLiteral("SELECT ROUND, COUNT(*) FROM WEBCOMPETITIONSTROKEPLAYROUNDRESULTS "
                                    "WHERE COMPETITION = 'Late Cup' GROUP BY ROUND ORDER BY ROUND")))
        results << row[0].toString() + QLatin1Char(':') + row[1].toString();
    // Round 1, which nobody played, and round 2, with Ann's card alone, both list the three
    // entrants: being left out of the news does not remove a round's results.
    EXPECT_EQ(results, QStringList({ QStringLiteral("1:3"), QStringLiteral("2:3") }));
}

TEST(WebPublishing, WithTheInstallationsCaOnlyAnEncryptedSessionPublishes)
{
    // The TLS server's account, whose CA tls.ini names.
    const QString tlsIni = webServerDir + QStringLiteral("/tls.ini");
    const QSettings ini(tlsIni, QSettings::IniFormat);
    const WebAccount tls { ini.value(QStringLiteral("WebAccount/host")).toString(),
        ini.value(QStringLiteral("WebAccount/account")).toString(),
        ini.value(QStringLiteral("WebAccount/password")).toString() };
    {
        WebAccountDatabase db(
            platform::InstallationSettings::load(tlsIni), tls.host, tls.account, tls.password);
        const golf::WebStatementOutcome session = db.open();
        ASSERT_TRUE(session) << session.detail().toStdString();
        // A session without TLS has no cipher, so a name here proves that the connection is
        // encrypted and not merely open.
        EXPECT_FALSE(MySqlOpener::sessionCipher(db.database()).isEmpty());
    }
    {
        QTemporaryDir dir;
        // The same server and login with another CA file: the certificate cannot be verified
        // against it, and open() has to fail.
        WebAccountDatabase db(webSettingsWithCa(dir, webServerDir + QStringLiteral("/tls/wrong-ca.pem")),
            tls.host, tls.account, tls.password);
        EXPECT_EQ(db.open().cause(), golf::WebStatementCause::NotOpened);
    }

    // The driver would publish in the clear to the server without TLS.
    const std::map<QString, QString> before = publishedChecksums();
    ASSERT_FALSE(before.empty());
    QTemporaryDir dir;
    const auto other = webtest::bigCompetition(3);
    const WebAccount plain = webAccount();
    webtest::RecordingProgress progress;
    {
        // The same plain account, now with a CA in the settings. The run must stop at the
        // connection and show its one message, since going on would send the login and rows
        // unencrypted.
        WebSiteCreate run(*other, plain.host, plain.account, plain.password, progress,
            webtest::defaultPictures(), webSettingsWithCa(dir, webServerDir + QStringLiteral("/tls/ca.pem")));
        std::thread worker([&] { run.run(); });
        worker.join();
    }
    EXPECT_EQ(progress.status(), QStringLiteral("Complete (with errors)"));
    EXPECT_EQ(progress.errors().count(WebSiteCreate::CONNECTIONPROBLEM), 1);
    WebChecker checker;
    ASSERT_TRUE(checker.opened);
    // Unchanged checksums show that no row of the other competition reached the server.
    EXPECT_EQ(checker.checksums(), before);
}
