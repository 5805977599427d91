#include "patcher/UpdateSource.h"

#include "patcher/Cancellation.h"
#include "patcher/Config.h"
#include "patcher/LauncherFiles.h"
#include "patcher/PosixFile.h"
#include "patcher/SignatureCheck.h"
#include "platform/PlainFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace patcher {

namespace {

// A signature file is 64 bytes; a little room lets a longer one be told apart.
constexpr qint64 MaxSignatureFileBytes = 1024;

Fetched failed(FetchOutcome outcome, const QString &detail, int httpStatus = 0)
{
    Fetched result;
    result.outcome = outcome;
    result.detail = detail;
    result.httpStatus = httpStatus;
    return result;
}

// A file read whole, not yet checked against its signature.
Fetched whole(QByteArray bytes)
{
    Fetched result;
    result.outcome = FetchOutcome::Verified;
    result.bytes = std::move(bytes);
    return result;
}

// What an answer's status line and headers may take together: more is
// refused as soon as it comes, so that endless headers are never gathered.
constexpr qint64 MaxHeaderBytes = 64 * 1024;
// A chunk's size line, extensions included.
constexpr qint64 MaxChunkLineBytes = 1024;

// One HTTP/1.1 GET on a socket of its own, waited for on the calling
// thread's event loop: no connection within `connectMs`, nothing for
// `readMs` (a slow transfer that goes on is waited for), or the whole,
// headers included, not there within `totalMs` ends it, and so do
// headers over MaxHeaderBytes, a body over `maxBytes` and `cancel`. The
// socket holds at most UpdateSource::ReadBufferBytes unread, so that a fast
// server cannot fill memory between two reads. The body is kept in memory,
// or written to `sink` as it comes when that is a file.
class HttpGet
{
public:
    HttpGet(const QString &address, qint64 maxBytes, int connectMs, int readMs, int totalMs,
        const Cancellation *cancel, int sink)
        : address(address)
        , maxBytes(maxBytes)
        , connectMs(connectMs)
        , readMs(readMs)
        , totalMs(totalMs)
        , cancel(cancel)
        , sink(sink)
    {
    }

    Fetched run()
    {
        if (!QCoreApplication::instance())
            return failed(
                FetchOutcome::Unreachable, QStringLiteral("%1: no event loop to wait on").arg(address));
        const QUrl url(address);
        QTcpSocket socket;
        socket.setReadBufferSize(UpdateSource::ReadBufferBytes);

        QEventLoop loop;
        const auto stop = [&](Ending why) {
            if (ending == Ending::None)
                ending = why;
            loop.quit();
        };
        QTimer whole;
        whole.setSingleShot(true);
        QObject::connect(&whole, &QTimer::timeout, &loop,
            [&] { stop(connected ? Ending::TooSlow : Ending::Unreachable); });
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop,
            [&] { stop(connected ? Ending::TimedOut : Ending::Unreachable); });
        QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] {
            connected = true;
            QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
            if (url.port() >= 0)
                host += ':' + QByteArray::number(url.port());
            QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
            if (target.isEmpty())
                target = "/";
            if (url.hasQuery())
                target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
            // The bytes as signed: an encoded body is refused, not unpacked.
            socket.write("GET " + target + " HTTP/1.1\r\nHost: " + host
                + "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n");
            timer.start(readMs);
        });
        QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
            const bool ended = !readAvailable(socket);
            // The headers must come whole within the read time-out; after
            // them, each read starts it again.
            if (headersWhole)
                timer.start(readMs);
            if (ended)
                loop.quit();
        });
        QObject::connect(&socket, &QTcpSocket::disconnected, &loop, [&] {
            // What came before the close is still there to read.
            readAvailable(socket);
            loop.quit();
        });
        QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                return; // disconnected follows
            socketError = socket.errorString();
            stop(connected ? Ending::Failed : Ending::Refused);
        });
        if (cancel) {
            // Delivered on this thread's loop, whichever thread cancels.
            QObject::connect(cancel, &Cancellation::cancelled, &loop, [&] { stop(Ending::Cancelled); });
            if (cancel->isCancelled())
                ending = Ending::Cancelled;
        }
        if (url.scheme() != QLatin1String("http") || url.host().isEmpty())
            return failed(FetchOutcome::Unreachable, QStringLiteral("%1: not an http address").arg(address));
        if (ending == Ending::None) {
            timer.start(connectMs);
            whole.start(totalMs);
            socket.connectToHost(url.host(), quint16(url.port(80)));
            loop.exec();
        }
        socket.abort();
        return outcome();
    }

private:
    enum class Ending {
        None,
        Unreachable,
        Refused,
        Failed,
        TimedOut,
        TooSlow,
        TooLarge,
        HeadersTooLarge,
        BadAnswer,
        Encoded,
        Cancelled,
        NotStored,
        Done
    };
    enum class Stage { StatusLine, Headers, Body, ChunkLine, Chunk, ChunkEnd, Trailer };

    qint64 bodySize() const { return sink >= 0 ? written : body.size(); }

    // Takes what the socket holds; false once the transfer has ended.
    bool readAvailable(QTcpSocket &socket)
    {
        while (ending == Ending::None && socket.bytesAvailable() > 0) {
            if (stage == Stage::Body || stage == Stage::Chunk) {
                qint64 wanted = std::min<qint64>(socket.bytesAvailable(), UpdateSource::ReadBufferBytes);
                if (stage == Stage::Chunk || length >= 0)
                    wanted = std::min(wanted, left);
                if (!keep(socket.read(wanted)))
                    return false;
                continue;
            }
            // A line, read no further than its end nor past its room.
            const bool inHeaders
                = stage == Stage::StatusLine || stage == Stage::Headers || stage == Stage::Trailer;
            const qint64 room = inHeaders ? MaxHeaderBytes - headerBytes : MaxChunkLineBytes - line.size();
            if (room <= 0) {
                end(inHeaders ? Ending::HeadersTooLarge : Ending::BadAnswer);
                return false;
            }
            const QByteArray ahead = socket.peek(std::min(room, socket.bytesAvailable()));
            const qsizetype lineEnd = ahead.indexOf('\n');
            const QByteArray piece = socket.read(lineEnd >= 0 ? lineEnd + 1 : ahead.size());
            line += piece;
            if (inHeaders)
                headerBytes += piece.size();
            if (!line.endsWith('\n'))
                continue;
            const QByteArray text = line.trimmed();
            line.clear();
            if (!takeLine(text))
                return false;
        }
        return ending == Ending::None;
    }

    void end(Ending why)
    {
        if (ending == Ending::None)
            ending = why;
    }

    bool takeLine(const QByteArray &text)
    {
        switch (stage) {
        case Stage::StatusLine: {
            const QList<QByteArray> parts = text.split(' ');
            bool number = false;
            status = parts.value(1).toInt(&number);
            if (!parts.value(0).startsWith("HTTP/1.") || !number) {
                end(Ending::BadAnswer);
                return false;
            }
            stage = Stage::Headers;
            return true;
        }
        case Stage::Headers:
            if (!text.isEmpty()) {
                const qsizetype colon = text.indexOf(':');
                if (colon > 0)
                    headers.emplace_back(text.left(colon).trimmed().toLower(), text.mid(colon + 1).trimmed());
                return true;
            }
            return headersEnded();
        case Stage::ChunkLine: {
            bool number = false;
            left = text.split(';').value(0).trimmed().toLongLong(&number, 16);
            if (!number || left < 0) {
                end(Ending::BadAnswer);
                return false;
            }
            stage = left == 0 ? Stage::Trailer : Stage::Chunk;
            return true;
        }
        case Stage::ChunkEnd:
            stage = Stage::ChunkLine;
            return true;
        case Stage::Trailer:
            if (!text.isEmpty())
                return true;
            end(Ending::Done);
            return false;
        case Stage::Body:
        case Stage::Chunk:
            break;
        }
        return true;
    }

    QByteArray header(const char *name) const
    {
        for (const auto &[key, value] : headers) {
            if (key == name)
                return value;
        }
        return {};
    }

    bool headersEnded()
    {
        headersWhole = true;
        if (status != 200) {
            end(Ending::Done);
            return false;
        }
        const QByteArray encoding = header("content-encoding").toLower();
        if (!encoding.isEmpty() && encoding != "identity") {
            encoded = QString::fromLatin1(encoding);
            end(Ending::Encoded);
            return false;
        }
        if (header("transfer-encoding").toLower().contains("chunked")) {
            stage = Stage::ChunkLine;
            return true;
        }
        const QByteArray declared = header("content-length");
        if (!declared.isEmpty()) {
            bool number = false;
            length = declared.toLongLong(&number);
            if (!number || length < 0) {
                end(Ending::BadAnswer);
                return false;
            }
            if (length > maxBytes) {
                end(Ending::TooLarge);
                return false;
            }
            left = length;
        }
        stage = Stage::Body;
        if (length == 0) {
            end(Ending::Done);
            return false;
        }
        return true;
    }

    // A piece of the body, up to one byte past the cap.
    bool keep(const QByteArray &piece)
    {
        left -= piece.size();
        const QByteArray kept = piece.left(std::max<qint64>(maxBytes + 1 - bodySize(), 0));
        if (sink < 0) {
            body += kept;
        } else if (!PosixFile::writeAll(sink, kept.constData(), kept.size())) {
            notStored = PosixFile::errorText();
            end(Ending::NotStored);
            return false;
        } else {
            written += kept.size();
        }
        if (bodySize() > maxBytes) {
            end(Ending::TooLarge);
            return false;
        }
        if (stage == Stage::Chunk && left == 0)
            stage = Stage::ChunkEnd;
        else if (stage == Stage::Body && length >= 0 && left == 0) {
            end(Ending::Done);
            return false;
        }
        return true;
    }

    Fetched outcome()
    {
        switch (ending) {
        case Ending::Unreachable:
            return failed(FetchOutcome::Unreachable,
                QStringLiteral("%1: no connection within %2 ms").arg(address).arg(connectMs));
        case Ending::Refused:
            return failed(FetchOutcome::Unreachable, QStringLiteral("%1: %2").arg(address, socketError));
        case Ending::Failed:
            return failed(headersWhole ? FetchOutcome::CutShort : FetchOutcome::Unreachable,
                QStringLiteral("%1: %2").arg(address, socketError));
        case Ending::TimedOut:
            if (!headersWhole)
                return failed(FetchOutcome::TimedOut,
                    QStringLiteral("%1: headers not received whole within %2 ms").arg(address).arg(readMs));
            return failed(FetchOutcome::TimedOut,
                QStringLiteral("%1: nothing received for %2 ms").arg(address).arg(readMs));
        case Ending::TooSlow:
            if (!headersWhole)
                return failed(FetchOutcome::TooSlow,
                    QStringLiteral("%1: headers not received whole within %2 ms").arg(address).arg(totalMs));
            return failed(FetchOutcome::TooSlow,
                QStringLiteral("%1: not received whole within %2 ms").arg(address).arg(totalMs));
        case Ending::HeadersTooLarge:
            return failed(FetchOutcome::TooLarge,
                QStringLiteral("%1: headers not received whole within %2 bytes")
                    .arg(address)
                    .arg(MaxHeaderBytes));
        case Ending::BadAnswer:
            return failed(FetchOutcome::ServerError, QStringLiteral("%1: not an HTTP answer").arg(address));
        case Ending::Encoded:
            return failed(
                FetchOutcome::ServerError, QStringLiteral("%1: sent encoded (%2)").arg(address, encoded));
        case Ending::TooLarge:
            return failed(FetchOutcome::TooLarge,
                QStringLiteral("%1: larger than %2 bytes").arg(address).arg(maxBytes));
        case Ending::Cancelled:
            return failed(FetchOutcome::Cancelled, QStringLiteral("%1: cancelled").arg(address));
        case Ending::NotStored:
            return failed(FetchOutcome::NotStored,
                QStringLiteral("%1: cannot write %2: %3")
                    .arg(address, LauncherFiles::onDisk(QString::fromLatin1(UpdateSource::DownloadFile)),
                        notStored));
        case Ending::None:
        case Ending::Done:
            break;
        }
        if (headersWhole && status != 200) {
            return failed(FetchOutcome::ServerError,
                QStringLiteral("%1: the server answered %2").arg(address).arg(status), status);
        }
        // The connection closed: whole only when the answer said where it ends there.
        if (ending != Ending::Done) {
            if (!headersWhole)
                return failed(FetchOutcome::CutShort,
                    QStringLiteral("%1: Connection closed before the headers ended").arg(address));
            if (length >= 0 || stage != Stage::Body)
                return failed(FetchOutcome::CutShort,
                    length >= 0 ? QStringLiteral("%1: Connection closed: %2 of %3 bytes received")
                                      .arg(address)
                                      .arg(bodySize())
                                      .arg(length)
                                : QStringLiteral("%1: Connection closed within a chunk").arg(address));
        }
        Fetched result = whole(body);
        result.endedByClose = ending != Ending::Done;
        return result;
    }

    QString address;
    qint64 maxBytes;
    int connectMs;
    int readMs;
    int totalMs;
    const Cancellation *cancel;
    int sink;
    qint64 written = 0;
    QString notStored;
    QString socketError;
    Ending ending = Ending::None;
    Stage stage = Stage::StatusLine;
    bool connected = false;
    bool headersWhole = false;
    int status = 0;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    qint64 headerBytes = 0;
    QByteArray line;
    // The body's declared length (-1 for none), and what is left of it or of the chunk.
    qint64 length = -1;
    qint64 left = 0;
    QString encoded;
    QByteArray body;
};

// What a package's check reads at a time.
constexpr qint64 CheckPieceBytes = 1 << 20;

// The bytes of `fd` from `at`, as many as it gives up to `count`; -1 on an error.
qint64 readAt(int fd, unsigned char *into, qint64 count, qint64 at)
{
    qint64 have = 0;
    while (have < count) {
        const ssize_t got = ::pread(fd, into + have, std::size_t(count - have), at + have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        have += got;
    }
    return have;
}

// A file that could not be read, as a fetch's outcome.
Fetched unread(const platform::PlainFileOutcome &outcome)
{
    switch (outcome.cause()) {
    case platform::PlainFileCause::Missing:
        return failed(FetchOutcome::Missing, outcome.detail());
    case platform::PlainFileCause::TooLarge:
        return failed(FetchOutcome::TooLarge, outcome.detail());
    case platform::PlainFileCause::Refused:
        // A link or a pipe in place of an update file is named, as any of
        // the launcher's own files is.
        LauncherFiles::report(QStringLiteral("Updates"), outcome.detail());
        break;
    case platform::PlainFileCause::Done:
    case platform::PlainFileCause::NotRead:
        break;
    }
    return failed(FetchOutcome::Unreadable, outcome.detail());
}

// `path` opened for reading where a plain file stands (never through a
// link, a pipe there not waited on): its descriptor and size, or -1 with
// the failure in `failure`.
int openPlain(const QString &path, qint64 maxBytes, qint64 &size, Fetched &failure)
{
    const platform::PlainFileResult<platform::OpenPlainFile> opened
        = platform::PlainFile::open(path, maxBytes);
    if (!opened) {
        failure = unread(opened.outcome());
        return -1;
    }
    size = opened->size;
    return opened->fd;
}

// A signature that does not match the file `name`; a body that ended with
// the connection may have been cut short.
Fetched mismatch(const QString &name, bool endedByClose, qint64 size)
{
    QString detail = QStringLiteral("the signature %1.sig does not match %1").arg(name);
    if (endedByClose)
        detail += QStringLiteral(": its %1 bytes came with no Content-Length and ended where the server "
                                 "closed the connection, so it may have been cut short")
                      .arg(size);
    return failed(FetchOutcome::BadSignature, detail);
}

} // namespace

UpdateSource::UpdateSource(Origin origin)
    : UpdateSource(origin, platform::InstallationSettings::load())
{
}

UpdateSource::UpdateSource(Origin origin, const platform::InstallationSettings &settings)
    : from(origin)
    , settings(settings)
{
}

int UpdateSource::totalMilliseconds(qint64 expectedSize) const
{
    const qint64 total = qint64(settings.totalTimeoutSeconds()) * 1000;
    if (expectedSize < 0)
        return int(total);
    const qint64 atFloor
        = expectedSize * 1000 / FloorBytesPerSecond + qint64(settings.connectTimeoutSeconds()) * 1000;
    // A timer takes an int of milliseconds.
    return int(std::min<qint64>(std::max(total, atFloor), std::numeric_limits<int>::max()));
}

qint64 UpdateSource::packageCap() const
{
    return qint64(settings.maxPackageMegabytes()) << 20;
}

Fetched UpdateSource::fetch(const QString &name, qint64 expectedSize) const
{
    return fetchWhole(name, packageCap(), expectedSize);
}

Fetched UpdateSource::fetchIndex() const
{
    return fetchWhole(QStringLiteral("index.idx"), MaxIndexBytes, -1);
}

Fetched UpdateSource::fetchWhole(const QString &name, qint64 maxBytes, qint64 expectedSize) const
{
    if (from == Origin::UpdatesFolder)
        return fetchFile(QDir(Config::localUpdatesLocation()).filePath(name), maxBytes);
    if (settings.updatesPublicKey().isEmpty())
        return failed(
            FetchOutcome::NoKey, QStringLiteral("%1: no [Updates] publicKey to check it by").arg(name));
    const QString address = Config::inetUpdatesLocation(settings) + name;
    Fetched file = download(address, maxBytes, totalMilliseconds(expectedSize));
    if (!file.isVerified())
        return file;
    return verified(std::move(file),
        download(address + QStringLiteral(".sig"), MaxSignatureFileBytes, totalMilliseconds()), address);
}

Fetched UpdateSource::fetchFile(const QString &path, qint64 maxBytes) const
{
    if (settings.updatesPublicKey().isEmpty())
        return failed(
            FetchOutcome::NoKey, QStringLiteral("%1: no [Updates] publicKey to check it by").arg(path));
    Fetched file = readFile(path, maxBytes < 0 ? packageCap() : maxBytes);
    if (!file.isVerified())
        return file;
    return verified(std::move(file), readFile(path + QStringLiteral(".sig"), MaxSignatureFileBytes), path);
}

Fetched UpdateSource::fetchPackage(const QString &name, qint64 expectedSize) const
{
    const bool local = from == Origin::UpdatesFolder;
    const QString path = local ? QDir(Config::localUpdatesLocation()).filePath(name)
                               : LauncherFiles::onDisk(QString::fromLatin1(DownloadFile));
    if (settings.updatesPublicKey().isEmpty()) {
        return failed(FetchOutcome::NoKey,
            QStringLiteral("%1: no [Updates] publicKey to check it by").arg(local ? path : name));
    }
    const QString address = Config::inetUpdatesLocation(settings) + name;
    // No further than the size the signed index gives the package's
    // entries, and the room their names and records take in its stream.
    const qint64 indexed = expectedSize > 0 ? expectedSize + PackageStreamBytes : -1;
    const qint64 maxBytes = indexed > 0 && indexed < packageCap() ? indexed : packageCap();
    const auto overIndex = [&](Fetched refused) {
        if (maxBytes == indexed && refused.outcome == FetchOutcome::TooLarge)
            refused.detail = QStringLiteral("%1 is longer than its index entry allows: %2 bytes of entries "
                                            "and %3 of their records, %4 bytes in all")
                                 .arg(local ? path : address)
                                 .arg(expectedSize)
                                 .arg(PackageStreamBytes)
                                 .arg(maxBytes);
        return refused;
    };
    Fetched signature;
    bool endedByClose = false;
    if (!local) {
        const LauncherFileResult<int> sink = LauncherFiles::openTruncated(QString::fromLatin1(DownloadFile));
        if (!sink)
            return failed(FetchOutcome::NotStored, QStringLiteral("%1: %2").arg(name, sink.detail()));
        const Fetched body = download(address, maxBytes, totalMilliseconds(expectedSize), *sink);
        ::close(*sink);
        endedByClose = body.endedByClose;
        if (body.isVerified())
            signature
                = download(address + QStringLiteral(".sig"), MaxSignatureFileBytes, totalMilliseconds());
        const Fetched refused = body.isVerified() ? signatureRefusal(signature, address) : body;
        if (!refused.isVerified()) {
            ::unlink(PosixFile::native(path).constData());
            return overIndex(refused);
        }
    }
    qint64 size = 0;
    Fetched failure;
    const int fd = openPlain(path, maxBytes, size, failure);
    if (fd < 0)
        return overIndex(failure);
    if (local)
        signature = readFile(path + QStringLiteral(".sig"), MaxSignatureFileBytes);
    Fetched result = verifiedFile(fd, path, signature, local ? path : address, endedByClose);
    ::close(fd);
    if (!local && !result.isVerified())
        ::unlink(PosixFile::native(path).constData());
    result.downloaded = !local && result.isVerified();
    return result;
}

Fetched UpdateSource::verifiedFile(
    int fd, const QString &path, const Fetched &signature, const QString &name, bool endedByClose) const
{
    const Fetched refused = signatureRefusal(signature, name);
    if (!refused.isVerified())
        return refused;
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return failed(
            FetchOutcome::Unreadable, QStringLiteral("cannot read %1: %2").arg(path, PosixFile::errorText()));
    // One pass over the file in pieces, for its signature and its digest.
    const qint64 size = status.st_size;
    const std::unique_ptr<unsigned char[]> piece
        = std::make_unique_for_overwrite<unsigned char[]>(std::size_t(CheckPieceBytes));
    SignatureCheck check(signature.bytes, settings.updatesPublicKey());
    crypto_generichash_state digestState;
    crypto_generichash_init(&digestState, nullptr, 0, crypto_generichash_BYTES);
    qint64 have = 0;
    // Past the file's size shows a file that grew meanwhile.
    while (have <= size) {
        const qint64 got = readAt(fd, piece.get(), CheckPieceBytes, have);
        if (got < 0)
            return failed(FetchOutcome::Unreadable,
                QStringLiteral("cannot read %1: %2").arg(path, PosixFile::errorText()));
        if (got == 0)
            break;
        check.add(piece.get(), std::size_t(got));
        crypto_generichash_update(&digestState, piece.get(), quint64(got));
        have += got;
    }
    if (have != size)
        return failed(FetchOutcome::Unreadable, QStringLiteral("%1 changed while it was read").arg(path));
    if (!check.matches())
        return mismatch(name, endedByClose, size);
    QByteArray digest(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash_final(
        &digestState, reinterpret_cast<unsigned char *>(digest.data()), std::size_t(digest.size()));
    Fetched result = whole({});
    result.path = path;
    result.size = size;
    result.digest = digest;
    return result;
}

Fetched UpdateSource::signatureRefusal(const Fetched &signature, const QString &name) const
{
    if (signature.outcome == FetchOutcome::Missing || signature.httpStatus == 404)
        return failed(FetchOutcome::NoSignature, QStringLiteral("no signature: %1").arg(signature.detail));
    if (signature.outcome == FetchOutcome::TooLarge)
        return failed(
            FetchOutcome::BadSignature, QStringLiteral("not a signature: %1").arg(signature.detail));
    if (!signature.isVerified())
        return signature;
    if (sodium_init() < 0)
        return failed(
            FetchOutcome::BadSignature, QStringLiteral("the signature check of %1 cannot start").arg(name));
    if (signature.bytes.size() != SignatureBytes) {
        return failed(FetchOutcome::BadSignature,
            QStringLiteral("%1.sig is a signature of %2 bytes, %3 expected")
                .arg(name)
                .arg(signature.bytes.size())
                .arg(SignatureBytes));
    }
    return whole({});
}

bool UpdateSource::signatureMatches(const Fetched &signature, const unsigned char *bytes, qint64 size) const
{
    const QByteArray &key = settings.updatesPublicKey();
    return key.size() == crypto_sign_PUBLICKEYBYTES
        && crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.bytes.constData()),
               bytes, quint64(size), reinterpret_cast<const unsigned char *>(key.constData()))
        == 0;
}

// `file` read whole, and what reading its signature gave.
Fetched UpdateSource::verified(Fetched file, const Fetched &signature, const QString &name) const
{
    const Fetched refused = signatureRefusal(signature, name);
    if (!refused.isVerified())
        return refused;
    if (!signatureMatches(
            signature, reinterpret_cast<const unsigned char *>(file.bytes.constData()), file.bytes.size()))
        return mismatch(name, file.endedByClose, file.bytes.size());
    return file;
}

Fetched UpdateSource::readFile(const QString &path, qint64 maxBytes) const
{
    platform::PlainFileResult<QByteArray> bytes = platform::PlainFile::read(path, maxBytes);
    if (!bytes)
        return unread(bytes.outcome());
    return whole(std::move(bytes).value());
}

Fetched UpdateSource::download(const QString &address, qint64 maxBytes, int totalMs, int sink) const
{
    return HttpGet(address, maxBytes, settings.connectTimeoutSeconds() * 1000,
        settings.readTimeoutSeconds() * 1000, totalMs, cancellation, sink)
        .run();
}

struct VerifiedFile::Digest
{
    crypto_generichash_state state;
};

VerifiedFile::VerifiedFile(const Fetched &package)
    : path(package.path)
    , total(package.size)
    , expected(package.digest)
    , digest(std::make_unique<Digest>())
{
    crypto_generichash_init(&digest->state, nullptr, 0, crypto_generichash_BYTES);
}

VerifiedFile::~VerifiedFile()
{
    if (fd >= 0)
        ::close(fd);
}

VerifiedFileOutcome VerifiedFile::open()
{
    const platform::PlainFileResult<platform::OpenPlainFile> opened
        = platform::PlainFile::open(path, std::numeric_limits<qint64>::max());
    if (!opened)
        return { VerifiedFileCause::Unreadable,
            QStringLiteral("cannot read again: %1").arg(opened.detail()) };
    fd = opened->fd;
    if (!QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return { VerifiedFileCause::Unreadable, QStringLiteral("cannot read %1 again").arg(path) };
    return {};
}

qint64 VerifiedFile::readData(char *data, qint64 maxSize)
{
    if (fd < 0 || failedRead)
        return -1;
    for (;;) {
        const ssize_t got = ::read(fd, data, std::size_t(maxSize));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failedRead = true;
            return -1;
        }
        crypto_generichash_update(
            &digest->state, reinterpret_cast<const unsigned char *>(data), quint64(got));
        delivered += got;
        return got;
    }
}

VerifiedFileOutcome VerifiedFile::matches()
{
    char rest[65536];
    while (readData(rest, sizeof rest) > 0) { }
    QByteArray read(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash_final(
        &digest->state, reinterpret_cast<unsigned char *>(read.data()), std::size_t(read.size()));
    if (!failedRead && delivered == total && read == expected)
        return {};
    return { VerifiedFileCause::Changed,
        QStringLiteral("%1 changed after its signature was checked").arg(path) };
}

UpdateFileCause notFetched(FetchOutcome outcome)
{
    using Cause = UpdateFileCause;
    switch (outcome) {
    case FetchOutcome::Verified:
        break;
    case FetchOutcome::NoKey:
        return Cause::NoKey;
    case FetchOutcome::Missing:
        return Cause::Missing;
    case FetchOutcome::Unreadable:
        return Cause::Unreadable;
    case FetchOutcome::Unreachable:
        return Cause::Unreachable;
    case FetchOutcome::TimedOut:
        return Cause::TimedOut;
    case FetchOutcome::TooSlow:
        return Cause::TooSlow;
    case FetchOutcome::ServerError:
        return Cause::ServerError;
    case FetchOutcome::CutShort:
        return Cause::CutShort;
    case FetchOutcome::TooLarge:
        return Cause::TooLarge;
    case FetchOutcome::NoSignature:
        return Cause::NoSignature;
    case FetchOutcome::BadSignature:
        return Cause::BadSignature;
    case FetchOutcome::Cancelled:
        return Cause::Cancelled;
    case FetchOutcome::NotStored:
        return Cause::NotStored;
    }
    return Cause::NotRead;
}

} // namespace patcher
