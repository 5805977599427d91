/*
 * Tests the download of updates over real local connections: what is fetched, checked, kept or
 * refused, and how much time and data a transfer may take. FileServer gives the well-behaved
 * answers and is shared by the Download suite, while ShapedServer sends the slow, endless or
 * broken ones. A test writes the server's port into its installation's settings before it fetches,
 * because UpdateSource finds the server through them. The last test runs the launcher as a process
 * of its own against the same shapes and measures its memory.
 */
#include "PatcherTestSupport.h"

#include "patcher/Config.h"
#include "patcher/EntryBytes.h"
#include "patcher/Index.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Update.h"
#include "patcher/UpdateSource.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using patcher::FetchCause;
using patcher::PackageInstallCause;
using patcher::UpdateSource;
using patcher::Version;
using patchertest::FileServer;
using patchertest::fixture;
using patchertest::Installation;
using patchertest::serveUntil;
using patchertest::SigningKey;

namespace {

// A server that answers every request one way, except the files of
// `good`, which it serves whole.
class ShapedServer
{
public:
    enum class Answer {
        Nothing,
        CutShort,
        LongerThanTheCap,
        UnboundedPastTheCap,
        // One byte every half read time-out, for ever.
        Trickle,
        // Chunks as fast as the connection takes them, for ever.
        EndlessChunked,
        // A length far above the cap, then data as fast as it goes.
        LengthFarAboveTheCap,
        // A gzip body whatever was asked for.
        Gzip,
        // The headers one byte every half read time-out, never ending.
        TrickledHeaders,
        // A header line every tenth of a second, for ever.
        SlowEndlessHeaders,
        // Header lines as fast as the connection takes them, for ever.
        FastEndlessHeaders,
        // `unlengthed` with no Content-Length, then the connection closed.
        Unlengthed,
        // `unlengthed` with its Content-Length, an eighth of it every
        // quarter of the read time-out: slow, but never silent.
        Steady,
    };

    // The callback captures this, so the server must stay where it was built. A request for a name
    // in `good` is answered from the map; the others reach respond().
    explicit ShapedServer(Answer answer, std::map<QByteArray, QByteArray> good = {})
        : answer(answer)
        , http(std::move(good), [this](QTcpSocket &socket) { respond(socket); })
    {
    }

    int port() const { return http.port(); }
    // The last request's headers.
    const QByteArray &lastRequest() const { return http.lastRequest; }
    // Bytes sent after the answer's headers, over every connection.
    qint64 sent = 0;
    // The body for Unlengthed and Steady. It is read when a request is answered, so a test sets it
    // after building the server and before fetching.
    QByteArray unlengthed;

private:
    // A case that breaks out of the switch ends in disconnectFromHost(), which still sends what is
    // queued and then closes. A case that returns keeps the connection open, either in silence or
    // for a timer or keepSending to go on with.
    void respond(QTcpSocket &socket)
    {
        switch (answer) {
        case Answer::Nothing:
            // Nothing is written and the connection stays open, so the client has only its own
            // time-out to end the wait.
            return;
        case Answer::CutShort:
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n");
            // Ten of the thousand bytes promised; the close that follows leaves the body 990 bytes
            // short.
            socket.write(QByteArray(10, 'x'));
            break;
        case Answer::LongerThanTheCap:
            // The length is 2 MiB, twice the 1 MiB cap the test sets, and no body follows: the
            // header alone has to be enough for the refusal.
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 2097152\r\nConnection: close\r\n\r\n");
            break;
        case Answer::UnboundedPastTheCap:
            socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            // With no length in the headers the excess shows only while the body is read. It is
            // 100 bytes past 1 MiB.
            socket.write(QByteArray((1 << 20) + 100, 'x'));
            break;
        case Answer::Trickle: {
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n");
            // The timer is a child of the socket, so it ends with the connection and cannot write
            // to a socket that is gone.
            auto *timer = new QTimer(&socket);
            QObject::connect(
                timer, &QTimer::timeout, &socket, [this, &socket] { sent += socket.write("x", 1); });
            // Half the read time-out of serverSettings.
            timer->start(500);
            return;
        }
        case Answer::EndlessChunked:
            socket.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
            // A chunk's size is written in hexadecimal: 10000 is 0x10000, the 65536 bytes of data
            // that follow. The closing chunk of size zero is not sent, so the body has no end.
            keepSending(socket, "10000\r\n" + QByteArray(0x10000, 'c') + "\r\n");
            return;
        case Answer::LengthFarAboveTheCap:
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\nConnection: close\r\n\r\n");
            keepSending(socket, QByteArray(0x10000, 'l'));
            return;
        case Answer::Gzip: {
            // The gzip form of 64 KiB of zeros.
            const QByteArray zeros = qCompress(QByteArray(0x10000, '\0'));
            socket.write("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: "
                + QByteArray::number(zeros.size()) + "\r\nConnection: close\r\n\r\n" + zeros);
            break;
        }
        case Answer::SlowEndlessHeaders: {
            socket.write("HTTP/1.1 200 OK\r\n");
            auto *timer = new QTimer(&socket);
            QObject::connect(
                timer, &QTimer::timeout, &socket, [&socket] { socket.write("X-Filler: h\r\n"); });
            // Ten lines a second keep the connection from falling silent for as long as a read
            // time-out, so a limit on silence alone would not end this answer.
            timer->start(100);
            return;
        }
        case Answer::Unlengthed:
            socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + unlengthed);
            break;
        case Answer::Steady: {
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(unlengthed.size())
                + "\r\nConnection: close\r\n\r\n");
            auto *timer = new QTimer(&socket);
            auto at = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, &socket, [this, &socket, timer, at] {
                // An eighth plus one byte, so that rounding down cannot leave a ninth piece. A
                // body of 1000 bytes goes as seven pieces of 126 and one of 118, at 250 ms each:
                // two seconds in all. mid() shortens the last piece to what is left.
                const QByteArray piece = unlengthed.mid(*at, unlengthed.size() / 8 + 1);
                *at += piece.size();
                sent += socket.write(piece);
                // The connection is closed only after the last piece has been queued, and the
                // timer is stopped so that it does not write again.
                if (*at >= unlengthed.size()) {
                    timer->stop();
                    socket.disconnectFromHost();
                }
            });
            timer->start(250);
            return;
        }
        case Answer::FastEndlessHeaders:
            socket.write("HTTP/1.1 200 OK\r\n");
            // A line is 1012 bytes: 10 of name, 1000 of filler and 2 of line end. After the 17
            // bytes of the status line, the 65th filler line takes the headers past 65536 bytes.
            keepSending(socket, "X-Filler: " + QByteArray(1000, 'h') + "\r\n");
            return;
        case Answer::TrickledHeaders: {
            socket.write("HTTP/1.1 200 OK\r\n");
            auto *timer = new QTimer(&socket);
            // No line end is sent, so the client holds an unfinished header line that grows by one
            // byte each time.
            QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("X", 1); });
            timer->start(500);
            return;
        }
        }
        socket.disconnectFromHost();
    }

    // `piece` again and again while the other end takes it.
    void keepSending(QTcpSocket &socket, const QByteArray &piece)
    {
        // Tops up the queue until four pieces wait, then stops until bytesWritten reports that
        // some have gone. This keeps the server's own memory small however slowly the client
        // reads, and the loop also ends when the socket leaves the connected state. The piece is
        // captured by value because the caller's is a temporary.
        const auto more = [this, &socket, piece] {
            while (
                socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < 4 * piece.size())
                sent += socket.write(piece);
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
        // The first call starts the cycle; bytesWritten then keeps it going.
        more();
    }

    // Declared before http, so it is set before the server exists and is still there while the
    // server is being destroyed.
    Answer answer;
    patchertest::ScriptedServer http;
};

// The time-outs are in seconds: one to connect, one to read and two for the whole transfer, which
// failures report as 1000 ms and 2000 ms. The text ends inside the [Timeouts] section, so a
// general key has to be put in front of it, not after it.
QByteArray serverSettings(int port)
{
    return "host=127.0.0.1:" + QByteArray::number(port) + "\n[Timeouts]\nconnect=1\nread=1\ntotal=2\n";
}

class Download : public ::testing::Test
{
protected:
    // One file server serves the whole suite, and what a test puts on it is still there for the
    // next. Each test makes its own signing key, so a test signs and puts the files it needs
    // again.
    static void SetUpTestSuite() { files = std::make_unique<FileServer>(); }
    static void TearDownTestSuite() { files.reset(); }

    static std::unique_ptr<FileServer> files;
};

// A static data member that is not inline needs this definition outside the class.
std::unique_ptr<FileServer> Download::files;

} // namespace

TEST_F(Download, TheIndexAndPackageComeFromTheUpdateServer)
{
    // Without a port the settings below would name no usable server, so the test stops here.
    ASSERT_NE(files->port, 0);
    const SigningKey key;
    const Installation install(key);
    install.writeSettings(serverSettings(files->port));
    EXPECT_EQ(patcher::Config::inetUpdatesLocation(),
        QStringLiteral("http://127.0.0.1:%1/Downloads/updates/").arg(files->port));
    files->putSigned(key, QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
    files->putSigned(key, QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    // The installed version decides where updating starts. It is written as 1.0.5, the version the
    // package on the server starts from.
    patchertest::writeFile(install.path(QStringLiteral("Config/version.vs")),
        patcher::PatcherStreams::writeVersion(Version(1, 0, 5)));

    const patcher::Index index(UpdateSource::Origin::Server);
    // The index lists two packages while only one was put on the server, which the last check of
    // this test relies on.
    ASSERT_EQ(index.entryCount(), 2) << index.getLastRead().detail().toStdString();
    EXPECT_FALSE(index.isLocal());
    patchertest::RecordingProgress progress;
    const auto update = index.getUpdate({ 1, 0, 5 }, &progress);
    ASSERT_TRUE(update);
    const patcher::InstallOutcome installed = update->installFiles(&progress);
    EXPECT_EQ(installed.cause(), PackageInstallCause::Done) << installed.detail().toStdString();
    // The first status names both versions with their parts padded to two, two and three digits,
    // so 1.0.5 reads 01.00.005.
    EXPECT_EQ(progress.statuses.front(),
        QStringLiteral("Downloading Update.... Version 01.00.005 to 01.00.006 (1000 bytes)"));
    EXPECT_TRUE(QFileInfo(install.path(QStringLiteral("Extra/notes.txt"))).isFile());
    EXPECT_EQ(patchertest::readFile(install.path(QStringLiteral("Config/version.vrs"))), "01.00.006");

    // The next package is not on the server: no update, nothing written.
    EXPECT_EQ(index.getUpdate({ 1, 0, 6 }, &progress), nullptr);
}

// Fetches the same package from both origins and checks the path, the size and whether it counts
// as downloaded. It then reads the checked file again, once untouched and twice altered, to show
// that matches() ties the bytes read to the bytes that were checked.
TEST_F(Download, APackageIsCheckedInItsFileAndReadFromItNotHeldInMemory)
{
    ASSERT_NE(files->port, 0);
    const SigningKey key;
    const Installation install(key);
    install.writeSettings(serverSettings(files->port));
    const QByteArray package = fixture(QStringLiteral("1-0-5-1-0-6.upd"));
    files->putSigned(key, QStringLiteral("1-0-5-1-0-6.upd"), package);
    // The same bytes lie in the Updates folder too, so the two cases differ only in their origin.
    install.putSigned(QStringLiteral("1-0-5-1-0-6.upd"), package);
    const struct Case
    {
        const char *what;
        UpdateSource::Origin origin;
        QString file;
        bool downloaded;
    } cases[] = {
        { "from the server, into the launcher's download file", UpdateSource::Origin::Server,
            install.path(QStringLiteral("Config/.fvdownload")), true },
        { "from the Updates folder, where it lies", UpdateSource::Origin::UpdatesFolder,
            install.path(QStringLiteral("Updates/1-0-5-1-0-6.upd")), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const patcher::FetchResult<patcher::CheckedPackage> fetched
            = UpdateSource(c.origin).fetchPackage(QStringLiteral("1-0-5-1-0-6.upd"), package.size());
        ASSERT_TRUE(fetched) << fetched.detail().toStdString();
        EXPECT_EQ(QFileInfo(fetched->path).absoluteFilePath(), QFileInfo(c.file).absoluteFilePath());
        EXPECT_EQ(fetched->size, package.size());
        EXPECT_EQ(fetched->downloaded, c.downloaded);
        EXPECT_EQ(patchertest::readFile(fetched->path), package);

        // Read again as checked: the package's entries.
        {
            // The order is open, read, then matches(), which answers for the bytes that were read.
            // The block closes this reader before the file is overwritten below.
            patcher::VerifiedFile file(*fetched);
            const auto entries = patcher::EntryStore::inFolder(install.path(QStringLiteral("Config")));
            ASSERT_TRUE(entries) << entries.detail().toStdString();
            const patcher::VerifiedFileOutcome opened = file.open();
            ASSERT_TRUE(opened) << opened.detail().toStdString();
            const auto update = patcher::PatcherStreams::readUpdate(file, **entries);
            ASSERT_TRUE(update) << update.detail().toStdString();
            EXPECT_EQ(*(*update)->getNewVersion(), Version(1, 0, 6));
            const patcher::VerifiedFileOutcome same = file.matches();
            EXPECT_TRUE(same) << same.detail().toStdString();
        }
        // A byte changed after the check, or a byte more: not the file checked.
        QByteArray flipped = package;
        // Flipping the lowest bit of the last byte keeps the length, so a comparison of sizes
        // would miss it. The other variant keeps all the old bytes and is one longer.
        flipped[flipped.size() - 1] = char(flipped.back() ^ 1);
        for (const QByteArray &changed : { flipped, package + "x" }) {
            patchertest::writeFile(fetched->path, changed);
            patcher::VerifiedFile file(*fetched);
            const auto entries = patcher::EntryStore::inMemory();
            ASSERT_TRUE(entries) << entries.detail().toStdString();
            const patcher::VerifiedFileOutcome opened = file.open();
            ASSERT_TRUE(opened) << opened.detail().toStdString();
            // The result of the parse is dropped: whether or not an altered package still parses,
            // matches() has to report the change.
            patcher::PatcherStreams::readUpdate(file, **entries);
            const patcher::VerifiedFileOutcome same = file.matches();
            EXPECT_EQ(same.cause(), patcher::VerifiedFileCause::Changed);
            EXPECT_TRUE(same.detail().endsWith(QStringLiteral("changed after its signature was checked")))
                << same.detail().toStdString();
        }
    }

    // A loaded download leaves no file behind.
    patcher::Update update(std::make_shared<Version>(1, 0, 5), std::make_shared<Version>(1, 0, 6));
    // The server still has the unaltered package, so this load succeeds although the loop left
    // both local files with a byte too many.
    const patcher::LoadOutcome loaded
        = update.upload(QStringLiteral("1-0-5-1-0-6.upd"), nullptr, package.size());
    ASSERT_TRUE(loaded) << loaded.detail().toStdString();
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("Config/.fvdownload"))));

    // A download changed between its check and its reading is not loaded, and is removed.
    patcher::Update changed(std::make_shared<Version>(1, 0, 5), std::make_shared<Version>(1, 0, 6));
    // Calling fetch and load one after the other leaves a gap in which the test can alter the file
    // that was already checked.
    const patcher::FetchResult<patcher::CheckedPackage> fetched
        = changed.fetch(QStringLiteral("1-0-5-1-0-6.upd"), nullptr, package.size());
    ASSERT_TRUE(fetched) << fetched.detail().toStdString();
    patchertest::writeFile(fetched->path, package + "x");
    const patcher::LoadOutcome refused = changed.load(*fetched, QStringLiteral("1-0-5-1-0-6.upd"), nullptr);
    EXPECT_EQ(refused.cause(), patcher::PackageLoadCause::Unreadable);
    EXPECT_TRUE(refused.detail().endsWith(QStringLiteral("changed after its signature was checked")))
        << refused.detail().toStdString();
    // A refused load must not leave the entries it had read so far in the update.
    EXPECT_EQ(changed.getFiles().size(), 0);
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("Config/.fvdownload"))));
}

TEST_F(Download, AMissingFileOrSignatureOnTheServerFails)
{
    ASSERT_NE(files->port, 0);
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    install.writeSettings(serverSettings(files->port));
    const UpdateSource server(UpdateSource::Origin::Server);

    // No test of this suite puts a file of this name on the shared server, so the answer is 404
    // whatever ran before.
    const patcher::FetchResult<QByteArray> missing = server.fetch(QStringLiteral("9-9-9-9-9-10.upd"));
    EXPECT_EQ(missing.cause(), FetchCause::NotOnServer);
    EXPECT_TRUE(missing.detail().endsWith(QStringLiteral("the server answered 404")))
        << missing.detail().toStdString();

    // put() is used here in place of putSigned(), so the file is there and its signature is not.
    // That has a cause of its own, apart from a missing file.
    files->put(QStringLiteral("unsigned.upd"), fixture(QStringLiteral("1-0-6-1-0-7.upd")));
    EXPECT_EQ(server.fetch(QStringLiteral("unsigned.upd")).cause(), FetchCause::NoSignature);
}

// Each shape is fetched twice, once directly for the cause and its wording and once through
// Update. The second shows that a failed fetch becomes NotFetched, that installFiles then answers
// NotLoaded, and that the folder's listing is unchanged. With read=1 and total=2, a trickled body
// gets a byte every 500 ms and so runs into the 2000 ms, while trickled headers already fail as
// TimedOut, because they have to be whole within the read time-out.
TEST_F(Download, AServerThatFallsSilentCutsShortOrSendsTooMuchInstallsNothing)
{
    const SigningKey key;
    const struct Case
    {
        ShapedServer::Answer answer;
        FetchCause cause;
        // What the failure says.
        const char *said;
    } cases[] = {
        { ShapedServer::Answer::Nothing, FetchCause::TimedOut, "headers not received whole within 1000 ms" },
        { ShapedServer::Answer::CutShort, FetchCause::CutShort, "Connection closed" },
        { ShapedServer::Answer::LongerThanTheCap, FetchCause::TooLarge, "larger than 1048576 bytes" },
        { ShapedServer::Answer::UnboundedPastTheCap, FetchCause::TooLarge, "larger than 1048576 bytes" },
        // Bytes keep coming: only the whole transfer's limit ends it.
        { ShapedServer::Answer::Trickle, FetchCause::TooSlow, "not received whole within 2000 ms" },
        { ShapedServer::Answer::EndlessChunked, FetchCause::TooLarge, "larger than 1048576 bytes" },
        { ShapedServer::Answer::LengthFarAboveTheCap, FetchCause::TooLarge, "larger than 1048576 bytes" },
        { ShapedServer::Answer::Gzip, FetchCause::ServerError, "sent encoded (gzip)" },
        { ShapedServer::Answer::TrickledHeaders, FetchCause::TimedOut, "headers not received whole within" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.answer));
        const Installation install(key, Installation::Folders::Empty);
        ShapedServer server(c.answer);
        // The cap is a general key and has to come before the [Timeouts] section that
        // serverSettings ends with. One megabyte here is the 1048576 bytes of the expected
        // messages.
        install.writeSettings("maxPackageMegabytes=1\n" + serverSettings(server.port()));
        // Taken after the settings are written, so that file is in both listings and only what the
        // download leaves would differ.
        const QStringList before = patchertest::listing(install.path(QString()));

        const patcher::FetchResult<QByteArray> fetched
            = UpdateSource(UpdateSource::Origin::Server).fetch(QStringLiteral("1-0-5-1-0-6.upd"));
        EXPECT_EQ(fetched.cause(), c.cause) << fetched.detail().toStdString();
        EXPECT_TRUE(fetched.detail().contains(QLatin1String(c.said))) << fetched.detail().toStdString();
        // The bytes as they were signed are asked for.
        EXPECT_TRUE(server.lastRequest().contains("Accept-Encoding: identity"))
            << server.lastRequest().toStdString();

        patcher::Update update(std::make_shared<Version>(1, 0, 5), std::make_shared<Version>(1, 0, 6));
        EXPECT_EQ(update.upload(QStringLiteral("1-0-5-1-0-6.upd"), nullptr, 1000).cause(),
            patcher::PackageLoadCause::NotFetched);
        EXPECT_EQ(update.installFiles(nullptr).cause(), PackageInstallCause::NotLoaded);
        EXPECT_EQ(patchertest::listing(install.path(QString())), before);
    }
}

// Both cases end in BadSignature, but only a body without a length gets the added hint that it may
// have been cut short. With a Content-Length a short body would have been noticed, so there the
// mismatch is reported alone.
TEST_F(Download, ARefusedSignatureNamesTheFileAndABodyThatMayHaveBeenCutShort)
{
    const SigningKey key;
    const QByteArray package = fixture(QStringLiteral("1-0-5-1-0-6.upd"));
    const struct Case
    {
        const char *what;
        // Sent with its Content-Length, or with none and ended by the close.
        bool lengthed;
        QByteArray sent;
        QByteArray signature;
    } cases[] = {
        { "half the package, no length, the connection then closed", false, package.left(package.size() / 2),
            key.sign(package) },
        { "the package with its length and a signature of other bytes", true, package,
            key.sign(package + "x") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Installation install(key, Installation::Folders::Empty);
        // The signature is always served whole. The package joins it in the map when it is to have
        // its length; otherwise its request falls through to the Unlengthed answer.
        std::map<QByteArray, QByteArray> good { { "1-0-5-1-0-6.upd.sig", c.signature } };
        if (c.lengthed)
            good["1-0-5-1-0-6.upd"] = c.sent;
        ShapedServer server(ShapedServer::Answer::Unlengthed, good);
        server.unlengthed = c.sent;
        install.writeSettings(serverSettings(server.port()));
        const QString address
            = QStringLiteral("http://127.0.0.1:%1/Downloads/updates/1-0-5-1-0-6.upd").arg(server.port());

        const patcher::FetchResult<patcher::CheckedPackage> fetched
            = UpdateSource(UpdateSource::Origin::Server)
                  .fetchPackage(QStringLiteral("1-0-5-1-0-6.upd"), 1000);

        EXPECT_EQ(fetched.cause(), FetchCause::BadSignature);
        // Both %1 marks are filled by the one arg() call, which replaces every occurrence of the
        // lowest-numbered mark.
        const QString mismatch = QStringLiteral("the signature %1.sig does not match %1").arg(address);
        if (c.lengthed)
            EXPECT_EQ(fetched.detail(), mismatch);
        else
            EXPECT_EQ(fetched.detail(),
                mismatch
                    + QStringLiteral(": its %1 bytes came with no Content-Length and ended where the server "
                                     "closed the connection, so it may have been cut short")
                          .arg(c.sent.size()));
        EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("Config/.fvdownload"))));
    }
}

// A line far below the floor speed that keeps sending is waited for: the
// package comes in about two seconds at well under 1 KiB/s and installs.
TEST_F(Download, ASlowButSteadyServerInstallsThePackage)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    const QByteArray package = fixture(QStringLiteral("1-0-5-1-0-6.upd"));
    // Only the signature comes from the map, at once; the package itself goes through the Steady
    // answer.
    ShapedServer server(ShapedServer::Answer::Steady, { { "1-0-5-1-0-6.upd.sig", key.sign(package) } });
    server.unlengthed = package;
    // A total of 20 seconds leaves room for the two that the transfer takes, and a piece every 250
    // ms stays within the one-second read time-out.
    install.writeSettings("host=127.0.0.1:" + QByteArray::number(server.port())
        + "\n[Timeouts]\nconnect=1\nread=1\ntotal=20\n");

    patcher::Update update(std::make_shared<Version>(1, 0, 5), std::make_shared<Version>(1, 0, 6));
    const patcher::LoadOutcome loaded = update.upload(QStringLiteral("1-0-5-1-0-6.upd"), nullptr, 1000);
    ASSERT_TRUE(loaded) << loaded.detail().toStdString();
    // The count runs over all connections, so equality shows that the package was sent whole and
    // only once.
    EXPECT_EQ(server.sent, package.size());
    const patcher::InstallOutcome installed = update.installFiles(nullptr);
    EXPECT_EQ(installed.cause(), PackageInstallCause::Done) << installed.detail().toStdString();
    EXPECT_EQ(patchertest::readFile(install.path(QStringLiteral("Extra/notes.txt"))).size(), 1000);
}

// A package body is taken no further than its index entry allows (the
// entries' bytes and the room of their records): a byte more is refused,
// with or without a length, and nothing of it is kept.
TEST_F(Download, ABodyLongerThanItsIndexEntryIsRefusedAtThatSize)
{
    const SigningKey key;
    const qint64 indexed = 1000;
    // The limit is the entry's 1000 bytes plus a fixed allowance. The cases lie exactly on it and
    // one byte past it, where an error of one in the comparison would show.
    const qint64 allowed = indexed + UpdateSource::PackageStreamBytes;
    const struct Case
    {
        const char *what;
        qint64 size;
        bool lengthed;
        FetchCause cause;
    } cases[] = {
        { "as long as allowed, with its length", allowed, true, FetchCause::Done },
        { "a byte more, with its length", allowed + 1, true, FetchCause::TooLarge },
        { "a byte more, with no length", allowed + 1, false, FetchCause::TooLarge },
        { "far more, with no length", 8 * allowed, false, FetchCause::TooLarge },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Installation install(key, Installation::Folders::Empty);
        // The filler is no real package, which does not matter here: fetchPackage checks the
        // length and the signature and does not read the entries. The signature fits the body in
        // every case, so the length alone can cause a refusal.
        const QByteArray body(c.size, 'b');
        std::map<QByteArray, QByteArray> good { { "1-0-5-1-0-6.upd.sig", key.sign(body) } };
        if (c.lengthed)
            good["1-0-5-1-0-6.upd"] = body;
        ShapedServer server(ShapedServer::Answer::Unlengthed, good);
        server.unlengthed = body;
        install.writeSettings(serverSettings(server.port()));

        const patcher::FetchResult<patcher::CheckedPackage> fetched
            = UpdateSource(UpdateSource::Origin::Server)
                  .fetchPackage(QStringLiteral("1-0-5-1-0-6.upd"), indexed);
        EXPECT_EQ(fetched.cause(), c.cause) << fetched.detail().toStdString();
        if (c.cause == FetchCause::TooLarge) {
            EXPECT_TRUE(fetched.detail().contains(
                QStringLiteral("is longer than its index entry allows: 1000 bytes of entries")))
                << fetched.detail().toStdString();
            EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("Config/.fvdownload"))));
        } else {
            ASSERT_TRUE(fetched);
            // The full allowance was accepted, and the size recorded is that of the whole file,
            // not the 1000 bytes of the index entry.
            EXPECT_EQ(fetched->size, allowed);
        }
    }
}

// Two limits apply to headers that keep coming. Slow lines never reach the size limit and end at
// the total of 2000 ms; fast lines pass 65536 bytes first and fail as TooLarge.
TEST_F(Download, HeaderLinesThatNeverEndFailWithinTheWholeTransfersLimit)
{
    const SigningKey key;
    const struct Case
    {
        const char *what;
        ShapedServer::Answer answer;
        FetchCause cause;
        const char *said;
    } cases[] = {
        { "a line every tenth of a second", ShapedServer::Answer::SlowEndlessHeaders, FetchCause::TooSlow,
            "headers not received whole within 2000 ms" },
        { "lines as fast as the connection takes them", ShapedServer::Answer::FastEndlessHeaders,
            FetchCause::TooLarge, "headers not received whole within 65536 bytes" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Installation install(key, Installation::Folders::Empty);
        ShapedServer server(c.answer);
        // A read time-out past the limit: only the limit can end it.
        install.writeSettings("host=127.0.0.1:" + QByteArray::number(server.port())
            + "\n[Timeouts]\nconnect=1\nread=30\ntotal=2\n");
        // The clock shows which limit ended the wait: a result below five seconds cannot come from
        // the read time-out of 30.
        QElapsedTimer clock;
        clock.start();
        const patcher::FetchResult<QByteArray> fetched
            = UpdateSource(UpdateSource::Origin::Server).fetch(QStringLiteral("index.idx"));
        const qint64 took = clock.elapsed();
        EXPECT_EQ(fetched.cause(), c.cause) << fetched.detail().toStdString();
        EXPECT_TRUE(fetched.detail().endsWith(QLatin1String(c.said))) << fetched.detail().toStdString();
        // The limit with room for a loaded machine, far below the read time-out.
        EXPECT_LT(took, 2000 + 3000);
    }
}

TEST_F(Download, NoServerListeningFails)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    int port = 0;
    {
        // Listening once makes the system pick a free port. The probe is closed at the end of the
        // block, so nothing listens on that port when the fetch tries it.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    install.writeSettings(serverSettings(port));
    const patcher::FetchResult<QByteArray> fetched = patcher::Index::fetch(UpdateSource::Origin::Server);
    EXPECT_EQ(fetched.cause(), FetchCause::Unreachable);
    // The index is built from the failed fetch and must come out empty, with the failure kept for
    // its reader and not mistaken for an index without entries.
    const patcher::Index index(UpdateSource::Origin::Server, fetched);
    EXPECT_EQ(index.entryCount(), 0);
    EXPECT_EQ(index.getLastRead().cause(), patcher::IndexCause::NotFetched);
    EXPECT_FALSE(index.getLastRead().detail().isEmpty());
}

// The limit is the larger of the total and the time the size needs at 16384 bytes a second plus
// the connect time-out. With connect=1, 1000 bytes need just over a second, so total=2 wins, while
// 163840 bytes need 10 + 1 = 11 seconds. For 2047 MiB it is 131008 seconds plus a default connect
// time of 5, hence 131013000 ms. A size of -1 or 0 leaves the total alone, 120 seconds by default.
TEST(DownloadLimit, TheWholeTransferMayTakeTheTotalOrWhatTheSizeNeedsAtTheFloorSpeed)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    const struct Case
    {
        const char *settings;
        qint64 expectedSize;
        int milliseconds;
    } cases[] = {
        { "", -1, 120000 },
        { "[Timeouts]\ntotal=2\n", -1, 2000 },
        { "[Timeouts]\ntotal=2\nconnect=1\n", 1000, 2000 },
        { "[Timeouts]\ntotal=2\nconnect=1\n", 10 * 16384, 11000 },
        { "[Timeouts]\ntotal=2\nconnect=30\n", 16384, 31000 },
        // Out of range: the default stays.
        { "[Timeouts]\ntotal=0\n", -1, 120000 },
        { "[Timeouts]\ntotal=3601\n", 0, 120000 },
        { "[Timeouts]\ntotal=60\n", qint64(2047) << 20, 131013000 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.settings);
        SCOPED_TRACE(c.expectedSize);
        // The settings are rewritten for each case before a new UpdateSource is made, so no case
        // works with the values of the one before.
        install.writeSettings(c.settings);
        EXPECT_EQ(
            UpdateSource(UpdateSource::Origin::Server).totalMilliseconds(c.expectedSize), c.milliseconds);
    }
}

// A source that is given settings must use those and not the installation's. The second case
// matters most: its file names no total, and the answer has to be the default of 120 seconds, not
// the 2 of the installation.
TEST(DownloadLimit, TheTotalIsTheOneOfTheSettingsTheSourceIsGiven)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    // The installation's own file says otherwise in every case.
    install.writeSettings("[Timeouts]\ntotal=2\n");
    QTemporaryDir other;
    const QString otherFile = other.filePath(QStringLiteral("other.ini"));
    const struct Case
    {
        const char *what;
        QByteArray settings;
        int milliseconds;
    } cases[] = {
        { "a total of its own", "[Timeouts]\ntotal=7\n", 7000 },
        { "no total: the default", "[Timeouts]\nconnect=3\n", 120000 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(otherFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.settings), c.settings.size());
        // Closing writes out what is still buffered; the settings are loaded from the same path
        // right after.
        file.close();
        const UpdateSource source(
            UpdateSource::Origin::Server, platform::InstallationSettings::load(otherFile));
        EXPECT_EQ(source.totalMilliseconds(), c.milliseconds);
    }
}

namespace {

// The peak resident memory of process `pid` so far, in bytes.
qint64 peakResident(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

TEST(LauncherDownload, AHostileServerEndsWithinItsLimitsInBoundedMemoryAndTheMainProgramStarts)
{
    const qint64 cap = qint64(1) << 20;
    const SigningKey key;
    const struct Case
    {
        const char *what;
        ShapedServer::Answer answer;
        bool hostileIndex;
        const char *kind;
        // What the failure says after its address.
        const char *said;
    } cases[] = {
        // The launcher's own memory, which the others are measured against.
        { "a server that answers nothing within the read time-out", ShapedServer::Answer::Nothing, true,
            "TimedOut: ", "headers not received whole" },
        { "the index one byte every half read time-out", ShapedServer::Answer::Trickle, true,
            "TooSlow: ", "not received whole within" },
        { "the index in endless fast chunks", ShapedServer::Answer::EndlessChunked, true,
            "TooLarge: ", "index.idx: larger than 1048576 bytes" },
        { "the index's length far above the cap", ShapedServer::Answer::LengthFarAboveTheCap, true,
            "TooLarge: ", "index.idx: larger than 1048576 bytes" },
        { "the index's header lines as fast as the connection takes them",
            ShapedServer::Answer::FastEndlessHeaders, true, "TooLarge: ", "headers not received whole" },
        { "a package one byte every half read time-out", ShapedServer::Answer::Trickle, false,
            "TooSlow: ", "not received whole within" },
        { "a package in endless fast chunks", ShapedServer::Answer::EndlessChunked, false,
            "TooLarge: ", "1-0-5-1-0-6.upd: larger than 1048576 bytes" },
        { "a package's length far above the cap", ShapedServer::Answer::LengthFarAboveTheCap, false,
            "TooLarge: ", "1-0-5-1-0-6.upd: larger than 1048576 bytes" },
    };
    // Set by the first case, in which the server sends nothing, so that case has to stay first in
    // the table.
    qint64 baseline = -1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Installation install(key);
        const auto at
            = [&install](const char *relative) { return install.path(QString::fromLatin1(relative)); };
        patchertest::writeFile(at("Config/version.vs"), patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FV_LAUNCHER), at("fairvale-launcher")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), at("fairvale")));
        // The stand-in waits, so that the launcher's memory is read while it runs.
        const QByteArray hold = QFile::encodeName(at("standin-hold"));
        ASSERT_EQ(::mkfifo(hold.constData(), 0600), 0);
        std::map<QByteArray, QByteArray> good;
        // For a hostile package the index has to arrive whole and signed, or the launcher would
        // stop before it asked for the package.
        if (!c.hostileIndex) {
            const QByteArray index = fixture(QStringLiteral("index-extra.idx"));
            good = { { "index.idx", index }, { "index.idx.sig", key.sign(index) } };
        }
        ShapedServer server(c.answer, good);
        // An index has its cap of 1 MiB whatever a package may hold.
        install.writeSettings(QByteArray("pauseSeconds=0\n")
            + (c.hostileIndex ? "" : "maxPackageMegabytes=1\n") + serverSettings(server.port()));

        QProcess launcher;
        launcher.setWorkingDirectory(QDir::tempPath());
        launcher.start(at("fairvale-launcher"), {});
        ASSERT_TRUE(launcher.waitForStarted(10000));
        const bool started = serveUntil([&] { return QFile::exists(at("standin-record.txt")); }, 60000);
        const qint64 peak = peakResident(launcher.processId());
        int writer = -1;
        EXPECT_TRUE(
            serveUntil([&] { return (writer = ::open(hold.constData(), O_WRONLY | O_NONBLOCK)) >= 0; },
                started ? 10000 : 0));
        // Opening and closing is enough to release the reader, which then sees the end of the
        // file; no data is needed.
        if (writer >= 0)
            ::close(writer);
        // A launcher that does not end by itself within 30 seconds is killed, so that it does not
        // outlive its case.
        if (!serveUntil([&] { return launcher.state() == QProcess::NotRunning; }, 30000))
            launcher.kill();
        launcher.waitForFinished(10000);
        // Checked only now, after the launcher has ended, because an ASSERT at the point of
        // waiting would leave the test with the process still running.
        ASSERT_TRUE(started) << launcher.readAllStandardError().toStdString();

        EXPECT_EQ(launcher.exitCode(), 3);
        const QByteArray said = launcher.readAllStandardError();
        // The error window's text names the kind; a package's failure is
        // no lost connection.
        EXPECT_TRUE(said.contains(QByteArray(c.hostileIndex ? "The update server cannot be used: "
                                                            : "The update server's packages stop: ")
            + c.kind))
            << said.toStdString();
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        ASSERT_GT(peak, 0);
        if (baseline < 0)
            baseline = peak;
        // What the download held on top of the launcher itself.
        EXPECT_LT(peak - baseline, cap + (qint64(64) << 20)) << peak << " against " << baseline;
        // The failed update must not have moved the version on, or the next start would pass over
        // the package that was never installed.
        EXPECT_EQ(**patcher::PatcherStreams::readVersion(patchertest::readFile(at("Config/version.vs"))),
            Version(1, 0, 5));
        EXPECT_FALSE(QFile::exists(at("Extra")));
    }
}
