#include "PatcherTestSupport.h"

#include "patcher/Config.h"
#include "patcher/Index.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Update.h"
#include "patcher/UpdateSource.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using patcher::FetchOutcome;
using patcher::InstallOutcome;
using patcher::UpdateSource;
using patcher::Version;
using patchertest::FileServer;
using patchertest::fixture;
using patchertest::Installation;
using patchertest::SigningKey;

namespace {

// A server of the test's own that answers every request one way.
class ShapedServer
{
public:
    enum class Answer { Nothing, CutShort, LongerThanTheCap, UnboundedPastTheCap };

    explicit ShapedServer(Answer answer)
        : answer(answer)
    {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                QObject::connect(
                    socket, &QTcpSocket::readyRead, socket, [this, socket] { respond(*socket); });
        });
    }

    int port() const { return server.serverPort(); }

private:
    void respond(QTcpSocket &socket)
    {
        request += socket.readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        switch (answer) {
        case Answer::Nothing:
            return;
        case Answer::CutShort:
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n");
            socket.write(QByteArray(10, 'x'));
            break;
        case Answer::LongerThanTheCap:
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 2097152\r\nConnection: close\r\n\r\n");
            break;
        case Answer::UnboundedPastTheCap:
            socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            socket.write(QByteArray((1 << 20) + 100, 'x'));
            break;
        }
        socket.disconnectFromHost();
    }

    Answer answer;
    QTcpServer server;
    QByteArray request;
};

QByteArray serverSettings(int port)
{
    return "host=127.0.0.1:" + QByteArray::number(port) + "\n[Timeouts]\nconnect=1\nread=1\n";
}

class Download : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { files = std::make_unique<FileServer>(); }
    static void TearDownTestSuite() { files.reset(); }

    static std::unique_ptr<FileServer> files;
};

std::unique_ptr<FileServer> Download::files;

} // namespace

TEST_F(Download, TheIndexAndPackageComeFromTheUpdateServer)
{
    ASSERT_NE(files->port, 0);
    const SigningKey key;
    const Installation install(key);
    install.writeSettings(serverSettings(files->port));
    EXPECT_EQ(patcher::Config::inetUpdatesLocation(),
        QStringLiteral("http://127.0.0.1:%1/Downloads/updates/").arg(files->port));
    files->putSigned(key, QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
    files->putSigned(key, QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    patchertest::writeFile(install.path(QStringLiteral("Config/version.vs")),
        patcher::PatcherStreams::writeVersion(Version(1, 0, 5)));

    const patcher::Index index(UpdateSource::Origin::Server);
    ASSERT_EQ(index.entryCount(), 2) << index.getLastError().toStdString();
    EXPECT_FALSE(index.isLocal());
    patchertest::RecordingProgress progress;
    const auto update = index.getUpdate({ 1, 0, 5 }, &progress);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->installFiles(&progress), InstallOutcome::Installed)
        << update->getLastError().toStdString();
    EXPECT_EQ(progress.statuses.front(),
        QStringLiteral("Downloading Update.... Version 01.00.005 to 01.00.006 (1000 bytes)"));
    EXPECT_TRUE(QFileInfo(install.path(QStringLiteral("Extra/notes.txt"))).isFile());
    EXPECT_EQ(patchertest::readFile(install.path(QStringLiteral("Config/version.vrs"))), "01.00.006");

    // The next package is not on the server: no update, nothing written.
    EXPECT_EQ(index.getUpdate({ 1, 0, 6 }, &progress), nullptr);
}

TEST_F(Download, AMissingFileOrSignatureOnTheServerFails)
{
    ASSERT_NE(files->port, 0);
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    install.writeSettings(serverSettings(files->port));
    const UpdateSource server(UpdateSource::Origin::Server);

    const patcher::Fetched missing = server.fetch(QStringLiteral("9-9-9-9-9-10.upd"));
    EXPECT_EQ(missing.outcome, FetchOutcome::ServerError);
    EXPECT_EQ(missing.httpStatus, 404);

    files->put(QStringLiteral("unsigned.upd"), fixture(QStringLiteral("1-0-6-1-0-7.upd")));
    EXPECT_EQ(server.fetch(QStringLiteral("unsigned.upd")).outcome, FetchOutcome::NoSignature);
}

TEST_F(Download, AServerThatFallsSilentCutsShortOrSendsTooMuchInstallsNothing)
{
    const SigningKey key;
    const struct Case
    {
        ShapedServer::Answer answer;
        FetchOutcome outcome;
    } cases[] = {
        { ShapedServer::Answer::Nothing, FetchOutcome::TimedOut },
        { ShapedServer::Answer::CutShort, FetchOutcome::CutShort },
        { ShapedServer::Answer::LongerThanTheCap, FetchOutcome::TooLarge },
        { ShapedServer::Answer::UnboundedPastTheCap, FetchOutcome::TooLarge },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.answer));
        const Installation install(key, Installation::Folders::Empty);
        const ShapedServer server(c.answer);
        install.writeSettings("maxPackageMegabytes=1\n" + serverSettings(server.port()));
        const QStringList before = patchertest::listing(install.path(QString()));

        const patcher::Fetched fetched
            = UpdateSource(UpdateSource::Origin::Server).fetch(QStringLiteral("1-0-5-1-0-6.upd"));
        EXPECT_EQ(fetched.outcome, c.outcome) << fetched.detail.toStdString();
        EXPECT_TRUE(fetched.bytes.isEmpty());

        patcher::Update update(std::make_shared<Version>(1, 0, 5), std::make_shared<Version>(1, 0, 6));
        EXPECT_FALSE(update.upload(QStringLiteral("1-0-5-1-0-6.upd"), nullptr, 1000));
        EXPECT_EQ(update.installFiles(nullptr), InstallOutcome::NotLoaded);
        EXPECT_EQ(patchertest::listing(install.path(QString())), before);
    }
}

TEST_F(Download, NoServerListeningFails)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    int port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    install.writeSettings(serverSettings(port));
    const patcher::Index index(UpdateSource::Origin::Server);
    EXPECT_EQ(index.entryCount(), 0);
    EXPECT_EQ(index.getLastFetch(), FetchOutcome::Unreachable);
    EXPECT_FALSE(index.getLastError().isEmpty());
}
