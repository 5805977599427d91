/*
 * Sets up what the patcher tests run against: a temporary installation folder, a freshly made
 * signing key and loopback update servers. A test hands its SigningKey to an Installation, which
 * writes the public half into the settings, and then signs files with the same key, either into
 * Updates or into a server's folder. FileServer runs python in a process of its own, while
 * ScriptedServer answers from the calling thread's event loop and so needs serveUntil to turn it.
 * The installation root is shared by the whole process, so a test should keep one Installation
 * alive at a time.
 */
#include "PatcherTestSupport.h"

#include "TestFiles.h"
#include "platform/InstallFolder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>
#include <sodium.h>

#include <sys/stat.h>

namespace patchertest {

namespace {

// The iterator names a folder before it goes into it, so the target folder exists by the time its
// files are copied. A failed assertion leaves this function only; the caller runs on with the test
// marked as failed.
void copyTree(const QString &from, const QString &to)
{
    ASSERT_TRUE(QDir().mkpath(to));
    QDirIterator it(
        from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir())
            ASSERT_TRUE(QDir().mkpath(target)) << target.toStdString();
        else
            ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
    }
}

} // namespace

SigningKey::SigningKey()
{
    // sodium_init gives 0 the first time, 1 when the library is already set up and -1 on failure,
    // so a second key in the same process passes too.
    EXPECT_GE(sodium_init(), 0);
    crypto_sign_keypair(publicKey, secretKey);
}

QString SigningKey::publicKeyHex() const
{
    // The key is raw bytes without a terminator, so its length has to come from sizeof: 32 bytes
    // become 64 hex digits.
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(publicKey), sizeof publicKey).toHex());
}

QByteArray SigningKey::sign(const QByteArray &bytes) const
{
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
        reinterpret_cast<const unsigned char *>(bytes.constData()), quint64(bytes.size()), secretKey);
    return signature;
}

// Only a reference to the key is kept, so the key must outlive the installation.
Installation::Installation(const SigningKey &key, Folders folders)
    : key(key)
{
    EXPECT_TRUE(dir.isValid());
    for (const char *name : { "Default", "Config", "Logs", "Updates" }) {
        const QString folder = QString::fromLatin1(name);
        if (folders == Folders::Staged)
            copyTree(QStringLiteral(FV_STAGE_DIR "/") + folder, path(folder));
        else
            EXPECT_TRUE(QDir(dir.path()).mkpath(folder));
    }
    // From here on the patcher code called in this process works in the temporary folder. A second
    // Installation would take the root over, and the destructor of either would reset it for both.
    platform::InstallFolder::setRoot(dir.path());
    writeSettings({});
}

Installation::~Installation()
{
    // This runs before the member `dir` is destroyed, so the root no longer names the folder when
    // it is deleted.
    platform::InstallFolder::setRoot(QString());
}

QString Installation::path(const QString &relative) const
{
    return dir.filePath(relative);
}

void Installation::writeSettings(const QByteArray &more) const
{
    // `more` follows straight after the key's line, so its lines belong to [Updates] until it
    // opens a section itself: "pauseSeconds=0\n" is read as an [Updates] entry.
    writeFile(path(QStringLiteral("Config/installation.ini")),
        "[Updates]\npublicKey=" + key.publicKeyHex().toLatin1() + "\n" + more);
}

void Installation::putSigned(const QString &name, const QByteArray &bytes) const
{
    writeFile(path(QStringLiteral("Updates/") + name), bytes);
    writeFile(path(QStringLiteral("Updates/") + name + QStringLiteral(".sig")), key.sign(bytes));
}

FileServer::FileServer()
{
    EXPECT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Downloads/updates")));
    server.setProgram(QStringLiteral(FV_PYTHON3));
    // Port 0 lets the system choose a free port, and -u stops python from buffering the line that
    // tells which one it was.
    server.setArguments({ QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
        QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
        QStringLiteral("--directory"), root.path() });
    // The request log goes to standard error and the start-up line to standard output; merging
    // them lets one buffer serve both.
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start();
    const QRegularExpression serving(QStringLiteral("port (\\d+)"));
    // Output may come in pieces, so the match is tried on everything read so far. The 10 seconds
    // apply to each wait; when one passes without output, `port` stays 0 and the check below
    // fails.
    while (port == 0 && server.waitForReadyRead(10000)) {
        log += server.readAll();
        const QRegularExpressionMatch match = serving.match(QString::fromUtf8(log));
        if (match.hasMatch())
            port = match.captured(1).toInt();
    }
    EXPECT_NE(port, 0) << "the file server did not start: " << log.toStdString();
    log.clear();
}

FileServer::~FileServer()
{
    server.kill();
    server.waitForFinished(5000);
}

void FileServer::put(const QString &name, const QByteArray &bytes) const
{
    writeFile(root.filePath(QStringLiteral("Downloads/updates/") + name), bytes);
}

void FileServer::putSigned(const SigningKey &key, const QString &name, const QByteArray &bytes) const
{
    put(name, bytes);
    put(name + QStringLiteral(".sig"), key.sign(bytes));
}

QStringList FileServer::requests()
{
    // The server logs a request before it answers: the lines of every
    // answered request are in the pipe by now.
    log += server.readAll();
    // Reads on until the pipe has been quiet for 50 ms, so a line still on its way is not left for
    // the next call.
    while (server.waitForReadyRead(50))
        log += server.readAll();
    QStringList paths;
    // From `"GET /Downloads/updates/index.idx HTTP/1.1" 200 -` this takes "index.idx". Repeated
    // requests stay in the list, in the order of the log.
    const QRegularExpression get(QStringLiteral("\"GET /Downloads/updates/(\\S+) HTTP"));
    for (auto it = get.globalMatch(QString::fromUtf8(log)); it.hasNext();)
        paths.append(it.next().captured(1));
    log.clear();
    return paths;
}

QByteArray FileServer::settings() const
{
    // Meant for Installation::writeSettings: the host line continues [Updates], and whatever is
    // appended after these lines falls into [Timeouts].
    return "host=127.0.0.1:" + QByteArray::number(port) + "\n[Timeouts]\nconnect=1\nread=1\n";
}

QByteArray shellFixture(const QString &name)
{
    QFile file(QStringLiteral(FV_SHELL_FIXTURE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing reference file " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(FV_PATCHER_FIXTURE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing reference file " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

QByteArray fixtureContent(int count, int seed)
{
    QByteArray bytes(count, '\0');
    // Values wrap at 256: seed 250 gives the bytes 250, 1, 8.
    for (int i = 0; i < count; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

QByteArray readFile(const QString &path)
{
    // A missing file fails the test here, so a check that a file is empty cannot pass just because
    // the file is not there.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(testsupport::writeFile(path, bytes)) << path.toStdString();
}

QStringList listing(const QString &root)
{
    QStringList lines;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        struct stat status;
        // lstat looks at the entry itself, so a link is listed as a link whatever it points to.
        // Only regular files are opened for the hash; opening a pipe could block.
        EXPECT_EQ(::lstat(QFile::encodeName(entry).constData(), &status), 0);
        QString kind = QStringLiteral("other");
        QByteArray hash;
        if (S_ISDIR(status.st_mode)) {
            kind = QStringLiteral("folder");
        } else if (S_ISLNK(status.st_mode)) {
            kind = QStringLiteral("link");
        } else if (S_ISREG(status.st_mode)) {
            kind = QStringLiteral("file");
            hash = QCryptographicHash::hash(readFile(entry), QCryptographicHash::Sha256).toHex();
        }
        lines.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(QDir(root).relativeFilePath(entry), kind)
                         .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'))
                         .arg(QString::fromLatin1(hash)));
    }
    // The iterator promises no order, and two listings can be compared only when both are sorted.
    lines.sort();
    return lines;
}

ScriptedServer::ScriptedServer(std::map<QByteArray, QByteArray> served, Answer otherwise)
    : served(std::move(served))
    , otherwise(std::move(otherwise))
{
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied each time.
        while (QTcpSocket *socket = server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { respond(*socket); });
    });
}

void ScriptedServer::respond(QTcpSocket &socket)
{
    QByteArray &request = requests[&socket];
    // A request whose headers are complete has had its turn; later bytes on that socket must not
    // set off a second answer.
    if (request.contains("\r\n\r\n"))
        return;
    request += socket.readAll();
    if (!request.contains("\r\n\r\n"))
        return;
    lastRequest = request;
    // "GET /Downloads/updates/index.idx HTTP/1.1" gives the path as its second word, and the
    // lookup uses "index.idx". Without a slash, lastIndexOf gives -1 and the whole path is the
    // name.
    const QByteArray path = request.split(' ').value(1);
    const auto file = served.find(path.mid(path.lastIndexOf('/') + 1));
    if (file == served.end()) {
        otherwise(socket);
        return;
    }
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(file->second.size())
        + "\r\nConnection: close\r\n\r\n" + file->second);
    // Closes only after the queued answer has been written out.
    socket.disconnectFromHost();
}

bool serveUntil(const std::function<bool()> &done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // The condition is tested before the deadline, so one that came true during the last 20 ms
    // turn still counts as met.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace patchertest
