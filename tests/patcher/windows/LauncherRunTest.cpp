#include "PatcherTestSupport.h"

#include "golf/shell/ApplicationProperties.h"
#include "patcher/InstalledVersion.h"
#include "patcher/PatcherStreams.h"
#include "patcher/windows/InternetProblemWindow.h"
#include "patcher/windows/LoaderWindow.h"
#include "patcher/windows/PatcherApp.h"
#include "tests/patcher/windows/InternetProblemWindowChildren.h"
#include "tests/patcher/windows/LoaderWindowChildren.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using patcher::Children;
using patcher::InternetProblemWindow;
using patcher::LoaderWindow;
using patcher::PatcherApp;
using patcher::Version;
using patchertest::fixture;
using patchertest::readFile;
using patchertest::shellFixture;
using patchertest::writeFile;

namespace launcherruntest {

// A port nothing listens on.
quint16 closedPort()
{
    // The system picks a free port for the probe. The probe closes when the function returns, so a
    // later connection to that port is refused at once.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
    return probe.serverPort();
}

QByteArray serverAt(quint16 port)
{
    // The pause and the host come before the [Timeouts] line, because in an INI file the keys
    // after it belong to that section. No pause and small timeouts keep the runs short.
    return "pauseSeconds=0\nhost=127.0.0.1:" + QByteArray::number(port) + "\n[Timeouts]\nconnect=1\nread=1\n";
}

// An installation at 1.0.5 with the stand-in as its main program.
class Installed
{
public:
    Installed()
        : install(key)
    {
        writeFile(path("Config/version.vs"), patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        // QFile::copy carries the permissions over, so the copy can be started like the original.
        EXPECT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), path("fairvale")));
    }

    QString path(const char *relative) const { return install.path(QString::fromLatin1(relative)); }
    bool mainProgramRan() const { return QFile::exists(path("standin-record.txt")); }

    // Must stay declared before install, which is built from it: members are initialised in the
    // order of their declaration.
    patchertest::SigningKey key;
    patchertest::Installation install;
};

// Runs `app` on its thread until it ends; its exit code, -1 when it did not.
int runToEnd(PatcherApp &app)
{
    // The spy is set up before the start, so that a run that ends quickly is not missed.
    QSignalSpy done(&app, &PatcherApp::finished);
    app.start();
    // Waiting turns this thread's event loop, which serves the windows, the test servers and the
    // calls that the run's thread hands over.
    if (!done.wait(30000))
        return -1;
    return done.front().front().toInt();
}

// Ticks the error window's box or not and presses its OK, when it shows.
void pressOk(PatcherApp &app, bool ticked)
{
    // Touches widgets, so it must be called on the windows' thread. With the window hidden it does
    // nothing and reports nothing, so a test that depends on the press has to check its effect.
    patcher::InternetProblemWindow &window = *app.problemWindow();
    if (!window.isVisible())
        return;
    Children<InternetProblemWindow>::checkBox(window)->setChecked(ticked);
    QTest::mouseClick(Children<InternetProblemWindow>::button(window), Qt::LeftButton);
}

// Serves `files` whole, and a package slowly: a few bytes at a time for
// as long as the connection lasts, `trickling` after the first few.
class TrickleServer
{
public:
    explicit TrickleServer(std::map<QByteArray, QByteArray> files)
        : http(std::move(files), [this](QTcpSocket &socket) { answer(socket); })
    {
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { trickle(); });
    }

    quint16 port() const { return http.port(); }

    // Called once, with the third chunk, when 30 bytes have been written and the download is
    // surely under way.
    std::function<void()> trickling;
    bool packageEnded = false;

private:
    void answer(QTcpSocket &socket)
    {
        // The second word of the request line is the path. A package's signature ends in .sig, not
        // .upd, and so gets the 404. For a line without a second word, value gives an empty array
        // instead of failing.
        if (!http.lastRequest.split(' ').value(1).endsWith(".upd")) {
            socket.write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket.disconnectFromHost();
            return;
        }
        // Promises far more than will be sent. At 10 bytes every 20 ms the 100000 bytes would take
        // 200 seconds, longer than runToEnd waits, so the download cannot complete within a test.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n");
        slow = &socket;
        QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [this] { packageEnded = true; });
        timer.start(20);
    }

    void trickle()
    {
        // The socket can be closed or deleted between two ticks. The QPointer turns null on
        // deletion, and either way the timer stops.
        if (!slow || slow->state() != QAbstractSocket::ConnectedState) {
            timer.stop();
            return;
        }
        slow->write(QByteArray(10, 'p'));
        if (++chunks == 3 && trickling)
            trickling();
    }

    QTimer timer;
    QPointer<QTcpSocket> slow;
    int chunks = 0;
    // Declared last, so it is destroyed first: its callbacks use the timer, the socket pointer and
    // the flag above, which then still exist.
    patchertest::ScriptedServer http;
};

} // namespace launcherruntest

using launcherruntest::Installed;

TEST(LauncherRun, TheErrorWindowsChoiceDuringThePauseIsSavedAndAnOfflineChoiceHoldsNextTime)
{
    for (const bool ticked : { true, false }) {
        SCOPED_TRACE(ticked);
        const Installed installed;
        const quint16 port = launcherruntest::closedPort();
        installed.install.writeSettings(launcherruntest::serverAt(port));
        // The pause function needs the app, which is not made yet. The pointer is filled in right
        // after construction and is used only once the run has started.
        PatcherApp *running = nullptr;
        // The pause hands the press to the window's thread and waits for it.
        PatcherApp app([&running, ticked](int) {
            // The blocking call works because the pause runs on the app's thread while this one
            // waits in runToEnd. Made from the window's own thread it would deadlock.
            QMetaObject::invokeMethod(
                running->problemWindow(), [&running, ticked] { launcherruntest::pressOk(*running, ticked); },
                Qt::BlockingQueuedConnection);
        });
        running = &app;
        QSignalSpy chosen(
            Children<InternetProblemWindow>::button(*app.problemWindow()), &QPushButton::clicked);

        EXPECT_EQ(launcherruntest::runToEnd(app), 3);

        // pressOk returns silently when the window is hidden, so this count is what proves that
        // the window was shown and OK was pressed.
        EXPECT_EQ(chosen.count(), 1);
        EXPECT_EQ(Children<InternetProblemWindow>::statusArea(*app.problemWindow())->toPlainText(),
            QStringLiteral("Internet Connection Error: Cannot connect to the internet, please check system "
                           "internet settings\nError: Unreachable: http://127.0.0.1:%1/Downloads/updates/"
                           "index.idx: Connection refused")
                .arg(port));
        // "Error:" begins a line of its own.
        EXPECT_EQ(
            Children<InternetProblemWindow>::statusArea(*app.problemWindow())->document()->blockCount(), 2);
        EXPECT_EQ(app.problemWindow()->size(), QSize(395, 230));
        EXPECT_TRUE(installed.mainProgramRan());
        EXPECT_EQ(readFile(installed.path("Config/appProps.cfg")),
            shellFixture(
                ticked ? QStringLiteral("appProps-offline.cfg") : QStringLiteral("appProps-connected.cfg")));

        // The next run asks the server only when still connected.
        QTcpServer listening;
        // This server lets connections in but never answers, which is enough to see whether the
        // launcher tried. A connected run then fails on its timeout and still ends with 3.
        ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
        installed.install.writeSettings(launcherruntest::serverAt(listening.serverPort()));
        PatcherApp next;
        EXPECT_EQ(launcherruntest::runToEnd(next), 3);
        // waitForNewConnection(0) also picks up a connection that the event loop has not yet
        // reported. Ticked means offline, so a connection is expected only for the unticked round.
        EXPECT_EQ(listening.hasPendingConnections() || listening.waitForNewConnection(0), !ticked);
    }
}

TEST(LauncherRun, OkPressedAfterTheMainProgramStartedIsSavedToo)
{
    const Installed installed;
    installed.install.writeSettings(launcherruntest::serverAt(launcherruntest::closedPort()));
    const QByteArray hold = QFile::encodeName(installed.path("standin-hold"));
    ASSERT_EQ(::mkfifo(hold.constData(), 0600), 0);
    PatcherApp app;
    QSignalSpy done(&app, &PatcherApp::finished);
    app.start();

    ASSERT_TRUE(QTest::qWaitFor([&] { return installed.mainProgramRan(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.problemWindow()->isVisible(); }, 5000));
    // The connected choice is already on disk while the main program runs. The press that follows
    // has to replace it.
    EXPECT_EQ(readFile(installed.path("Config/appProps.cfg")),
        shellFixture(QStringLiteral("appProps-connected.cfg")));
    launcherruntest::pressOk(app, true);
    // Lets the stand-in end.
    int writer = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (writer = ::open(hold.constData(), O_WRONLY | O_NONBLOCK)) >= 0; }, 10000));
    ::close(writer);

    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(done.front().front().toInt(), 3);
    EXPECT_EQ(readFile(installed.path("Config/appProps.cfg")),
        shellFixture(QStringLiteral("appProps-offline.cfg")));
}

TEST(LauncherRun, APackageOf1000BytesMovesTheBarTo1000LoadedAnd2000Installed)
{
    const Installed installed;
    patchertest::FileServer files;
    ASSERT_NE(files.port, 0);
    installed.install.writeSettings("pauseSeconds=0\n" + files.settings());
    files.putSigned(installed.key, QStringLiteral("index.idx"), fixture(QStringLiteral("index-extra.idx")));
    files.putSigned(
        installed.key, QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    PatcherApp app;
    QProgressBar &bar = *Children<LoaderWindow>::progressBar(*app.loaderWindow());
    QSignalSpy values(&bar, &QProgressBar::valueChanged);
    bool shown = false;
    // Visibility is noted while the bar moves, because the window is hidden again by the time the
    // run has ended.
    QObject::connect(
        &bar, &QProgressBar::valueChanged, &bar, [&] { shown = shown || app.loaderWindow()->isVisible(); });

    EXPECT_EQ(launcherruntest::runToEnd(app), 3);

    EXPECT_EQ(bar.maximum(), 2000);
    // One step for the load and one for the install, with no steps in between even though the
    // package came over HTTP.
    ASSERT_EQ(values.count(), 2);
    EXPECT_EQ(values.at(0).at(0).toInt(), 1000);
    EXPECT_EQ(values.at(1).at(0).toInt(), 2000);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Children<LoaderWindow>::statusField(*app.loaderWindow())->text(),
        QStringLiteral("Installing Update.... Version 01.00.005 to 01.00.006 (1000 bytes)"));
    EXPECT_FALSE(app.loaderWindow()->isVisible());
    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 6));
    // The index and its signature, then the package and its signature.
    EXPECT_EQ(files.requests().size(), 4);
}

TEST(LauncherRun, ClosingTheProgressWindowDuringADownloadEndsTheRunWithNothingWritten)
{
    const Installed installed;
    const QByteArray index = fixture(QStringLiteral("index-extra.idx"));
    // Only the index and its signature are served whole. The package request goes to the slow
    // answer.
    launcherruntest::TrickleServer server(
        { { "index.idx", index }, { "index.idx.sig", installed.key.sign(index) } });
    installed.install.writeSettings(launcherruntest::serverAt(server.port()));
    const QStringList before = patchertest::listing(installed.path(""));
    PatcherApp app;
    QString statusAtClose;
    // The server lives on the test's thread, the same as the windows, so its callback may read and
    // close the window directly.
    server.trickling = [&] {
        statusAtClose = Children<LoaderWindow>::statusField(*app.loaderWindow())->text();
        EXPECT_TRUE(app.loaderWindow()->isVisible());
        app.loaderWindow()->close();
    };

    EXPECT_EQ(launcherruntest::runToEnd(app), 2);

    EXPECT_EQ(
        statusAtClose, QStringLiteral("Downloading Update.... Version 01.00.005 to 01.00.006 (1000 bytes)"));
    // The download was given up, not run to its end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.packageEnded; }, 5000));
    EXPECT_FALSE(installed.mainProgramRan());
    EXPECT_EQ(patchertest::listing(installed.path("")), before);
    // Lets calls still queued for the windows run first, so that a late show would be caught by
    // the checks below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.loaderWindow()->isVisible());
    EXPECT_FALSE(app.problemWindow()->isVisible());
}

TEST(LauncherRun, ClosingTheProgressWindowDuringThePauseEndsTheRunAtOnce)
{
    const Installed installed;
    // A pause longer than the test waits.
    installed.install.writeSettings("pauseSeconds=60\n");
    installed.install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index-extra.idx")));
    installed.install.putSigned(
        QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    // Saved as offline, the launcher takes the update from the Updates folder and needs no server.
    golf::ApplicationProperties offline;
    offline.setInternetConnected(false);
    ASSERT_TRUE(offline.save());
    PatcherApp app;
    QProgressBar &bar = *Children<LoaderWindow>::progressBar(*app.loaderWindow());
    // The bar full: the package is in place and the pause begins.
    QObject::connect(&bar, &QProgressBar::valueChanged, &bar, [&](int value) {
        // The bar's maximum is reached when the install is counted, so the window closes after the
        // files are in place. The run then ends with 2, yet the installation stays at 1.0.6.
        if (value == bar.maximum())
            app.loaderWindow()->close();
    });

    EXPECT_EQ(launcherruntest::runToEnd(app), 2);

    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 6));
    EXPECT_FALSE(installed.mainProgramRan());
    EXPECT_FALSE(app.loaderWindow()->isVisible());
}
