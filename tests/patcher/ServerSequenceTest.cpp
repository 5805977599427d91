#include "PatcherTestSupport.h"

#include "golf/shell/ApplicationProperties.h"
#include "patcher/InstalledVersion.h"
#include "patcher/PatcherSequence.h"
#include "patcher/PatcherStreams.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using patcher::PatcherSequence;
using patcher::Version;
using patchertest::FileServer;
using patchertest::fixture;
using patchertest::readFile;
using patchertest::shellFixture;
using patchertest::writeFile;

namespace serversequencetest {

// The Internet step of the real sequence against the python3 file server.
class ServerSequence : public ::testing::Test
{
protected:
    // gtest calls this once before the first test of the suite and the function below once after
    // the last, so the tests share one server and whatever has been put on it.
    static void SetUpTestSuite() { files = std::make_unique<FileServer>(); }
    static void TearDownTestSuite() { files.reset(); }

    // Members are built in the order of their declaration: key before install, screens before
    // sequence, since each is handed to the other. The callback records the milliseconds instead
    // of waiting, and pauses is declared ahead of sequence so that it exists for as long as
    // sequence can call back.
    ServerSequence()
        : install(key)
        , sequence(screens, [this](int milliseconds) { pauses.push_back(milliseconds); })
    {
        writeFile(install.path(QStringLiteral("Config/version.vs")),
            patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        QFile::copy(QStringLiteral(FV_STANDIN), install.path(QStringLiteral("fairvale")));
    }

    static std::unique_ptr<FileServer> files;
    patchertest::SigningKey key;
    patchertest::Installation install;
    patchertest::RecordingScreens screens;
    std::vector<int> pauses;
    PatcherSequence sequence;
};

std::unique_ptr<FileServer> ServerSequence::files;

} // namespace serversequencetest

using serversequencetest::ServerSequence;

TEST_F(ServerSequence, TheChainFromTheServerIsInstalledInOrderAndTheSettingsSaved)
{
    ASSERT_NE(files->port, 0);
    // The settings are written after the constructor has built sequence, so they take effect only
    // because the sequence reads them when it runs. With pauseSeconds=0 the pauses are still asked
    // for, each of 0 milliseconds, and can be counted below.
    install.writeSettings("pauseSeconds=0\n" + files->settings());
    files->putSigned(key, QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
    files->putSigned(key, QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    files->putSigned(key, QStringLiteral("1-0-6-1-0-7.upd"), fixture(QStringLiteral("1-0-6-1-0-7.upd")));
    // Called for its effect alone: the list compared after the run has to begin with that run's
    // index.idx, not with requests noted before it.
    files->requests();

    EXPECT_EQ(sequence.run(), 3);

    // The whole list is compared, so an extra request fails the test as much as a missing one.
    // Each file is followed by its signature, and the packages come in the order of the version
    // chain.
    EXPECT_EQ(files->requests(),
        QStringList({ QStringLiteral("index.idx"), QStringLiteral("index.idx.sig"),
            QStringLiteral("1-0-5-1-0-6.upd"), QStringLiteral("1-0-5-1-0-6.upd.sig"),
            QStringLiteral("1-0-6-1-0-7.upd"), QStringLiteral("1-0-6-1-0-7.upd.sig") }));
    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 7));
    // The text form pads the numbers to two, two and three digits: 1.0.7 becomes 01.00.007.
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/version.vrs"))), QByteArray("01.00.007"));
    EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("Extra/notes.txt"))));
    EXPECT_EQ(screens.events, std::vector<QString>({ QStringLiteral("show"), QStringLiteral("hide") }));
    // The packages hold 1000 and 300 bytes of content; the bar's maximum is twice their sum, 2 x
    // 1300 = 2600, and the value has to arrive exactly there.
    EXPECT_EQ(screens.maximum, 2600);
    EXPECT_EQ(screens.value, 2600);
    // The empty Updates folder's pause, then the Internet step's.
    EXPECT_EQ(pauses, std::vector<int>({ 0, 0 }));
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/appProps.cfg"))),
        shellFixture(QStringLiteral("appProps-connected.cfg")));
    EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("standin-record.txt"))));
}

TEST_F(ServerSequence, AServerThatNeverAnswersShowsTheErrorAndTheMainProgramStillRuns)
{
    // Listening, never answering: the connection is made, nothing comes.
    QTcpServer silent;
    // With no port given, listen takes a free one. The system completes the connection without any
    // code here accepting it, so the connect limit is met and the read limit of 1 second ends the
    // wait, told as 1000 ms in the message.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QByteArray port = QByteArray::number(silent.serverPort());
    install.writeSettings("pauseSeconds=0\nhost=127.0.0.1:" + port + "\n[Timeouts]\nconnect=1\nread=1\n");

    EXPECT_EQ(sequence.run(), 3);

    EXPECT_EQ(screens.error,
        QStringLiteral("Cannot connect to the internet, please check system internet settings\nError: "
                       "TimedOut: http://127.0.0.1:")
            + QString::fromLatin1(port)
            + QStringLiteral("/Downloads/updates/index.idx: headers not received whole within 1000 ms"));
    // There is no "show" here: the index never arrived, so no installing began. The hide still
    // comes, because the run goes on to the main program.
    EXPECT_EQ(screens.events, std::vector<QString>({ QStringLiteral("error"), QStringLiteral("hide") }));
    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 5));
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/appProps.cfg"))),
        shellFixture(QStringLiteral("appProps-connected.cfg")));
    EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("standin-record.txt"))));
}

namespace serversequencetest {

// A server of the test's own: the files of `served` whole, every other
// path answered with `status` and no body.
class StatusServer
{
public:
    // A constructor cannot hold ASSERT_TRUE, which returns from its function, so a failed listen
    // is only noted. The server lives on the test's own thread: it accepts and answers while the
    // sequence, waiting for a download, lets Qt's event loop run.
    StatusServer(int status, std::map<QByteArray, QByteArray> served)
        : status(status)
        , served(std::move(served))
    {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // One newConnection signal may stand for several waiting connections, so they are
            // taken until nextPendingConnection gives null.
            while (QTcpSocket *socket = server.nextPendingConnection())
                QObject::connect(
                    socket, &QTcpSocket::readyRead, socket, [this, socket] { respond(*socket); });
        });
    }

    // The text ends inside the [Timeouts] section, so a caller puts its own top-level lines, such
    // as pauseSeconds, in front of it.
    QByteArray settings() const
    {
        return "host=127.0.0.1:" + QByteArray::number(server.serverPort())
            + "\n[Timeouts]\nconnect=1\nread=1\n";
    }

private:
    // Gathers one socket's request until the blank line that ends the headers, then answers and
    // closes. Headers may arrive in several pieces; until they are whole, a call only adds to what
    // is kept for that socket.
    void respond(QTcpSocket &socket)
    {
        QByteArray &request = requests[&socket];
        request += socket.readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // From "GET /Downloads/updates/index.idx HTTP/1.1" the second word is the path, and what
        // follows its last slash, index.idx, is the key in served. A signature is looked up as a
        // file of its own.
        const QByteArray path = request.split(' ').value(1);
        const auto file = served.find(path.mid(path.lastIndexOf('/') + 1));
        if (file != served.end())
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(file->second.size())
                + "\r\nConnection: close\r\n\r\n" + file->second);
        else
            socket.write("HTTP/1.1 " + QByteArray::number(status)
                + " Failed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // Closes only after the bytes written above have been sent, so the answer is not cut off.
        socket.disconnectFromHost();
    }

    int status;
    std::map<QByteArray, QByteArray> served;
    std::map<QTcpSocket *, QByteArray> requests;
    // Declared last and therefore destroyed first, taking its sockets along while requests is
    // still there. The sockets live until then, so the addresses that serve as keys in requests
    // are not reused.
    QTcpServer server;
};

} // namespace serversequencetest

TEST_F(ServerSequence, APackageTheServerDoesNotGiveIsLoggedAndOnlyAnIndexItDoesNotGiveOpensTheWindow)
{
    const QByteArray index = fixture(QStringLiteral("index.idx"));
    const QByteArray first = fixture(QStringLiteral("1-0-5-1-0-6.upd"));
    // The first package is served in each case and the second in none. With the index present the
    // chain therefore stops at 1.0.6; without it nothing is known to fetch and 1.0.5 stays.
    const struct Case
    {
        const char *what;
        int status;
        bool indexServed;
        // Where the failure is told, after its kind.
        const char *failure;
        bool window;
        Version installed;
    } cases[] = {
        { "the second package answered 404", 404, true, "1-0-6-1-0-7.upd: the server answered 404", false,
            { 1, 0, 6 } },
        { "the second package answered 500", 500, true, "1-0-6-1-0-7.upd: the server answered 500", false,
            { 1, 0, 6 } },
        { "the index answered 404", 404, false, "index.idx: the server answered 404", true, { 1, 0, 5 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, signed for by the fixture's key, so that no version, log or
        // installed file of one case reaches the next.
        const patchertest::Installation fresh(key);
        writeFile(fresh.path(QStringLiteral("Config/version.vs")),
            patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        QFile::copy(QStringLiteral(FV_STANDIN), fresh.path(QStringLiteral("fairvale")));
        std::map<QByteArray, QByteArray> served { { "1-0-5-1-0-6.upd", first },
            { "1-0-5-1-0-6.upd.sig", key.sign(first) } };
        if (c.indexServed) {
            served["index.idx"] = index;
            served["index.idx.sig"] = key.sign(index);
        }
        serversequencetest::StatusServer server(c.status, served);
        fresh.writeSettings("pauseSeconds=0\n" + server.settings());
        patchertest::RecordingScreens shown;
        PatcherSequence run(shown, [](int) {});

        EXPECT_EQ(run.run(), 3);

        // read() takes no path. The first two cases expect 1.0.6 while the fixture's own
        // installation was left at 1.0.5, so it is the folder of fresh that has to be read here.
        EXPECT_EQ(*patcher::InstalledVersion::read(), c.installed);
        const QString log3 = fresh.path(QStringLiteral("Logs/errorlog3.txt"));
        if (c.window) {
            // The port lies between the two texts compared and differs from case to case, so only
            // the beginning and the end of the message are checked.
            EXPECT_TRUE(shown.error.startsWith(
                PatcherSequence::connectionErrorText(QStringLiteral("ServerError: http://127.0.0.1:"))))
                << shown.error.toStdString();
            EXPECT_TRUE(shown.error.endsWith(QString::fromLatin1(c.failure))) << shown.error.toStdString();
            EXPECT_FALSE(QFile::exists(log3));
        } else {
            EXPECT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
            EXPECT_EQ(shown.events, std::vector<QString>({ QStringLiteral("show"), QStringLiteral("hide") }));
            const QByteArray logged = readFile(log3);
            EXPECT_TRUE(logged.startsWith("ServerError: http://127.0.0.1:")) << logged.toStdString();
            EXPECT_TRUE(logged.endsWith(c.failure)) << logged.toStdString();
        }
        // Nothing was ticked: the run saves the computer as connected.
        EXPECT_TRUE(run.properties().isInternetConnected());
        EXPECT_EQ(readFile(fresh.path(QStringLiteral("Config/appProps.cfg"))),
            shellFixture(QStringLiteral("appProps-connected.cfg")));
        EXPECT_TRUE(QFile::exists(fresh.path(QStringLiteral("standin-record.txt"))));
    }
}

TEST_F(ServerSequence, ARefusedPackageIsLoggedWithoutTheErrorWindowAndEndsTheStepAtTheLastOne)
{
    ASSERT_NE(files->port, 0);
    install.writeSettings("pauseSeconds=0\n" + files->settings());
    files->putSigned(key, QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
    files->putSigned(key, QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    const QByteArray second = fixture(QStringLiteral("1-0-6-1-0-7.upd"));
    // Both cases offer a second package that arrives whole but must be refused. In the first the
    // bytes are good and the signature belongs to others; in the second the package lacks its last
    // 3 bytes but is signed as it stands, so it passes the signature check and fails only when
    // read.
    const struct Case
    {
        const char *what;
        QByteArray served;
        QByteArray signature;
        QString logged;
    } cases[] = {
        { "a signature of other bytes", second, key.sign(second + "x"),
            QStringLiteral(
                "BadSignature: the signature http://127.0.0.1:%1/Downloads/updates/1-0-6-1-0-7.upd.sig "
                "does not match http://127.0.0.1:%1/Downloads/updates/1-0-6-1-0-7.upd")
                .arg(files->port) },
        { "signed, but no package", second.left(second.size() - 3), key.sign(second.left(second.size() - 3)),
            QStringLiteral("DamagedFile: 1-0-6-1-0-7.upd was not read: ") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one installation and one sequence, so the version goes back to 1.0.5 and
        // the log, events and pauses are cleared; otherwise the second case would start at 1.0.6
        // and see the first one's traces.
        writeFile(install.path(QStringLiteral("Config/version.vs")),
            patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        QFile::remove(install.path(QStringLiteral("Logs/errorlog3.txt")));
        files->put(QStringLiteral("1-0-6-1-0-7.upd"), c.served);
        files->put(QStringLiteral("1-0-6-1-0-7.upd.sig"), c.signature);
        screens.events.clear();
        pauses.clear();

        // Only the step is called, not run(), so the main program is not started and no "hide"
        // follows the "show".
        sequence.doInternetPatches();

        EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 6));
        EXPECT_EQ(screens.events, std::vector<QString>({ QStringLiteral("show") }));
        EXPECT_TRUE(screens.error.isEmpty()) << screens.error.toStdString();
        EXPECT_TRUE(
            readFile(install.path(QStringLiteral("Logs/errorlog3.txt"))).startsWith(c.logged.toUtf8()))
            << readFile(install.path(QStringLiteral("Logs/errorlog3.txt"))).toStdString();
        // The pause of the package installed.
        EXPECT_EQ(pauses, std::vector<int>({ 0 }));
    }
}

TEST_F(ServerSequence, OnlyServerFaultsAndAFailedVersionRecordOpenTheConnectionWindow)
{
    ASSERT_NE(files->port, 0);
    // The probe takes a free port and gives it up at the end of the block, which leaves a port
    // number where a connection is refused at once.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const QByteArray index = fixture(QStringLiteral("index.idx"));
    const QByteArray first = fixture(QStringLiteral("1-0-5-1-0-6.upd"));
    enum class Step { Local, Internet };
    enum class Fault { ClosedServer, FileAtFolder, IndexSignature, VersionRecordFolder, DownloadFolder };
    const struct Case
    {
        const char *what;
        Step step;
        Fault fault;
        // The window's text after "Error: ", or none; the read-back log's
        // beginning, or none.
        const char *window;
        const char *logged;
        // Text the log has to contain anywhere. It is given in exactly the cases that give logged,
        // since it is used only there.
        const char *reason;
    } cases[] = {
        { "an unreachable server", Step::Internet, Fault::ClosedServer, "Unreachable: ", nullptr, nullptr },
        { "a file where the package's folder goes", Step::Internet, Fault::FileAtFolder, nullptr,
            "InstallFailed: ", "Extra is there but is no folder" },
        { "the same in the local step", Step::Local, Fault::FileAtFolder, nullptr,
            "InstallFailed: ", "Extra is there but is no folder" },
        // The error window says so: a tampered server would stop every update unseen.
        { "a refused index signature", Step::Internet, Fault::IndexSignature,
            "BadSignature: the update index is not signed by this installation's key: ", "BadSignature: ",
            "index.idx.sig does not match" },
        { "the same in the local step", Step::Local, Fault::IndexSignature, nullptr,
            "BadSignature: ", "index.idx.sig does not match" },
        { "version.vs that cannot be replaced", Step::Internet, Fault::VersionRecordFolder,
            "InstallFailed: ", nullptr, nullptr },
        { "a package that cannot be stored as it arrives", Step::Internet, Fault::DownloadFolder, nullptr,
            "NotStored: ", "Config/.fvdownload" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const patchertest::Installation fresh(key);
        // Lays a file and its signature where the step of this case looks for them: in the Updates
        // folder or on the server.
        const auto put = [&](const QString &name, const QByteArray &bytes, const QByteArray &signature) {
            if (c.step == Step::Local) {
                writeFile(fresh.path(QStringLiteral("Updates/") + name), bytes);
                writeFile(fresh.path(QStringLiteral("Updates/") + name + QStringLiteral(".sig")), signature);
            } else {
                files->put(name, bytes);
                files->put(name + QStringLiteral(".sig"), signature);
            }
        };
        fresh.writeSettings("pauseSeconds=0\n"
            + (c.fault == Fault::ClosedServer
                    ? "host=127.0.0.1:" + QByteArray::number(closedPort) + "\n[Timeouts]\nconnect=1\nread=1\n"
                    : files->settings()));
        // The server outlasts the case, so an index left by an earlier one is replaced. Internet
        // cases overwrite this at once; in the local cases it stays.
        files->put(QStringLiteral("index.idx"), QByteArray());
        put(QStringLiteral("index.idx"), index,
            c.fault == Fault::IndexSignature ? key.sign(index + "x") : key.sign(index));
        // The second package of the index is not put out, because no case gets past the first.
        put(QStringLiteral("1-0-5-1-0-6.upd"), first, key.sign(first));
        writeFile(fresh.path(QStringLiteral("Config/version.vrs")), "01.00.005");
        // A folder that is not empty stands where version.vs goes, so the new version cannot be
        // recorded. The version.vrs written above is then the only file that tells 1.0.5.
        if (c.fault == Fault::VersionRecordFolder)
            ASSERT_TRUE(QDir().mkpath(fresh.path(QStringLiteral("Config/version.vs/held"))));
        else
            writeFile(fresh.path(QStringLiteral("Config/version.vs")),
                patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        // The first package creates a folder Extra and puts notes.txt into it; a plain file of
        // that name stands in its way.
        if (c.fault == Fault::FileAtFolder)
            writeFile(fresh.path(QStringLiteral("Extra")), "a file");
        // The same means as for version.vs, here at the path in Config where a download is stored
        // while it arrives.
        if (c.fault == Fault::DownloadFolder) {
            ASSERT_TRUE(QDir().mkpath(fresh.path(QStringLiteral("Config/.fvdownload/held"))));
        }
        patchertest::RecordingScreens shown;
        PatcherSequence run(shown, [](int) {});

        if (c.step == Step::Local)
            run.doLocalPatches();
        else
            run.doInternetPatches();

        if (c.window) {
            EXPECT_TRUE(
                shown.error.startsWith(PatcherSequence::connectionErrorText(QString::fromLatin1(c.window))))
                << shown.error.toStdString();
        } else {
            EXPECT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
        }
        const QString log3 = fresh.path(QStringLiteral("Logs/errorlog3.txt"));
        if (c.logged) {
            const QByteArray logged = readFile(log3);
            EXPECT_TRUE(logged.startsWith(c.logged)) << logged.toStdString();
            EXPECT_TRUE(logged.contains(c.reason)) << logged.toStdString();
        } else {
            EXPECT_FALSE(QFile::exists(log3)) << readFile(log3).toStdString();
        }
        // Nothing was installed, and the version files agree.
        EXPECT_EQ(readFile(fresh.path(QStringLiteral("Config/version.vrs"))), "01.00.005");
        // Holds for the failed version record too: the package's files may not stay when its
        // version could not be written.
        EXPECT_FALSE(QFile::exists(fresh.path(QStringLiteral("Extra/notes.txt"))));
    }
}
