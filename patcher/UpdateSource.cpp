#include "patcher/UpdateSource.h"

#include "patcher/Cancellation.h"
#include "patcher/Config.h"
#include "patcher/LauncherFiles.h"
#include "patcher/PosixFile.h"
#include "patcher/SignatureCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

// One HTTP GET, waited for on the calling thread's event loop: no answer
// within `connectMs`, no data for `readMs` or the whole not there within
// `totalMs` ends it, and so does a body over `maxBytes`, and so does
// `cancel`. The reply holds at most UpdateSource::ReadBufferBytes unread,
// so that a fast server cannot fill memory between two reads. The body is
// kept in memory, or written to `sink` as it comes when that is a file.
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
        QNetworkAccessManager manager;
        QNetworkRequest request { QUrl(address) };
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        // The bytes as signed: an encoded body is refused, not unpacked.
        request.setRawHeader("Accept-Encoding", "identity");
        QNetworkReply *reply = manager.get(request);
        reply->setParent(nullptr);
        reply->setReadBufferSize(UpdateSource::ReadBufferBytes);
        const std::unique_ptr<QNetworkReply> owned(reply);

        QEventLoop loop;
        QTimer whole;
        whole.setSingleShot(true);
        QObject::connect(&whole, &QTimer::timeout, &loop, [&] {
            ending = connected ? Ending::TooSlow : Ending::Unreachable;
            reply->abort();
        });
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            ending = connected ? Ending::TimedOut : Ending::Unreachable;
            reply->abort();
        });
        // Over each read time-out at least the floor speed's bytes come,
        // so that a stalled transfer ends whatever its size.
        QTimer floor;
        QObject::connect(&floor, &QTimer::timeout, &loop, [&] {
            if (received - receivedAtWindow < UpdateSource::FloorBytesPerSecond * readMs / 1000
                && ending == Ending::None) {
                ending = Ending::BelowFloor;
                reply->abort();
            }
            receivedAtWindow = received;
        });
        QObject::connect(reply, &QNetworkReply::requestSent, &loop, [&] {
            connected = true;
            timer.start(readMs);
            floor.start(readMs);
        });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
            connected = true;
            headersWhole = true;
            const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
            if (!encoding.isEmpty() && encoding != "identity") {
                encoded = QString::fromLatin1(encoding);
                ending = Ending::Encoded;
                reply->abort();
                return;
            }
            bool known = false;
            const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && length > maxBytes) {
                ending = Ending::TooLarge;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 bytes, qint64) {
            received = bytes;
            if (bytes > maxBytes && ending == Ending::None) {
                ending = Ending::TooLarge;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            connected = true;
            timer.start(readMs);
            readAvailable(*reply);
            if (ending == Ending::NotStored) {
                reply->abort();
            } else if (bodySize() > maxBytes) {
                ending = Ending::TooLarge;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (cancel) {
            // Delivered on this thread's loop, whichever thread cancels.
            QObject::connect(cancel, &Cancellation::cancelled, &loop, [&] {
                ending = Ending::Cancelled;
                reply->abort();
            });
            if (cancel->isCancelled()) {
                ending = Ending::Cancelled;
                reply->abort();
            }
        }
        timer.start(connectMs);
        whole.start(totalMs);
        if (!reply->isFinished())
            loop.exec();
        timer.stop();
        whole.stop();
        floor.stop();
        if (ending == Ending::None)
            readAvailable(*reply);
        if (ending == Ending::None && bodySize() > maxBytes)
            ending = Ending::TooLarge;
        return outcome(*reply);
    }

private:
    enum class Ending {
        None,
        Unreachable,
        TimedOut,
        TooSlow,
        BelowFloor,
        TooLarge,
        Encoded,
        Cancelled,
        NotStored
    };

    qint64 bodySize() const { return sink >= 0 ? written : body.size(); }

    // What has come, up to one byte past the cap.
    void readAvailable(QNetworkReply &reply)
    {
        const qint64 wanted = std::min(reply.bytesAvailable(), maxBytes + 1 - bodySize());
        if (wanted <= 0)
            return;
        if (sink < 0) {
            body += reply.read(wanted);
            return;
        }
        const QByteArray piece = reply.read(wanted);
        if (!PosixFile::writeAll(sink, piece.constData(), piece.size())) {
            notStored = PosixFile::errorText();
            ending = Ending::NotStored;
            return;
        }
        written += piece.size();
    }

    Fetched outcome(QNetworkReply &reply)
    {
        switch (ending) {
        case Ending::Unreachable:
            return failed(FetchOutcome::Unreachable,
                QStringLiteral("%1: no connection within %2 ms").arg(address).arg(connectMs));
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
        case Ending::BelowFloor:
            if (!headersWhole)
                return failed(FetchOutcome::TooSlow,
                    QStringLiteral("%1: headers not received whole within %2 ms").arg(address).arg(readMs));
            return failed(FetchOutcome::TooSlow,
                QStringLiteral("%1: below %2 bytes/s for %3 ms")
                    .arg(address)
                    .arg(UpdateSource::FloorBytesPerSecond)
                    .arg(readMs));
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
            break;
        }
        const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() != 200) {
            return failed(FetchOutcome::ServerError,
                QStringLiteral("%1: the server answered %2").arg(address).arg(status.toInt()),
                status.toInt());
        }
        if (reply.error() != QNetworkReply::NoError) {
            const FetchOutcome kind = status.isValid() ? FetchOutcome::CutShort : FetchOutcome::Unreachable;
            return failed(kind, QStringLiteral("%1: %2").arg(address, reply.errorString()));
        }
        bool known = false;
        const qint64 length = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length != bodySize()) {
            return failed(FetchOutcome::CutShort,
                QStringLiteral("%1: %2 of %3 bytes received").arg(address).arg(bodySize()).arg(length));
        }
        return whole(body);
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
    Ending ending = Ending::None;
    bool connected = false;
    bool headersWhole = false;
    QString encoded;
    qint64 received = 0;
    qint64 receivedAtWindow = 0;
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

// `path` opened for reading, a pipe there not waited on: its descriptor and
// size, or -1 with the failure in `failure`.
int openPlain(const QString &path, qint64 maxBytes, qint64 &size, Fetched &failure)
{
    const int fd = ::open(PosixFile::native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure = errno == ENOENT ? failed(FetchOutcome::Missing, QStringLiteral("%1 is missing").arg(path))
                                  : failed(FetchOutcome::Unreadable,
                                      QStringLiteral("cannot open %1: %2").arg(path, PosixFile::errorText()));
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        failure = failed(FetchOutcome::Unreadable, QStringLiteral("%1 is not a file").arg(path));
        return -1;
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        failure = failed(
            FetchOutcome::TooLarge, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
        return -1;
    }
    size = status.st_size;
    return fd;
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

Fetched UpdateSource::fetch(const QString &name, qint64 expectedSize) const
{
    if (from == Origin::UpdatesFolder)
        return fetchFile(QDir(Config::localUpdatesLocation()).filePath(name));
    if (settings.updatesPublicKey().isEmpty())
        return failed(
            FetchOutcome::NoKey, QStringLiteral("%1: no [Updates] publicKey to check it by").arg(name));
    const QString address = Config::inetUpdatesLocation(settings) + name;
    Fetched file
        = download(address, qint64(settings.maxPackageMegabytes()) << 20, totalMilliseconds(expectedSize));
    if (!file.isVerified())
        return file;
    return verified(std::move(file),
        download(address + QStringLiteral(".sig"), MaxSignatureFileBytes, totalMilliseconds()));
}

Fetched UpdateSource::fetchFile(const QString &path) const
{
    if (settings.updatesPublicKey().isEmpty())
        return failed(
            FetchOutcome::NoKey, QStringLiteral("%1: no [Updates] publicKey to check it by").arg(path));
    Fetched file = readFile(path, qint64(settings.maxPackageMegabytes()) << 20);
    if (!file.isVerified())
        return file;
    return verified(std::move(file), readFile(path + QStringLiteral(".sig"), MaxSignatureFileBytes));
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
    const qint64 maxBytes = qint64(settings.maxPackageMegabytes()) << 20;
    Fetched signature;
    if (!local) {
        QString why;
        const int sink = LauncherFiles::openTruncated(QString::fromLatin1(DownloadFile), &why);
        if (sink < 0)
            return failed(FetchOutcome::NotStored, QStringLiteral("%1: %2").arg(name, why));
        const QString address = Config::inetUpdatesLocation(settings) + name;
        const Fetched body = download(address, maxBytes, totalMilliseconds(expectedSize), sink);
        ::close(sink);
        if (body.isVerified())
            signature
                = download(address + QStringLiteral(".sig"), MaxSignatureFileBytes, totalMilliseconds());
        const Fetched refused = body.isVerified() ? signatureRefusal(signature) : body;
        if (!refused.isVerified()) {
            ::unlink(PosixFile::native(path).constData());
            return refused;
        }
    }
    qint64 size = 0;
    Fetched failure;
    const int fd = openPlain(path, maxBytes, size, failure);
    if (fd < 0)
        return failure;
    if (local)
        signature = readFile(path + QStringLiteral(".sig"), MaxSignatureFileBytes);
    Fetched result = verifiedFile(fd, path, signature);
    ::close(fd);
    if (!local && !result.isVerified())
        ::unlink(PosixFile::native(path).constData());
    result.downloaded = !local && result.isVerified();
    return result;
}

Fetched UpdateSource::verifiedFile(int fd, const QString &path, const Fetched &signature) const
{
    const Fetched refused = signatureRefusal(signature);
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
        return failed(FetchOutcome::BadSignature, QStringLiteral("the signature does not match the file"));
    QByteArray digest(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash_final(
        &digestState, reinterpret_cast<unsigned char *>(digest.data()), std::size_t(digest.size()));
    Fetched result = whole({});
    result.path = path;
    result.size = size;
    result.digest = digest;
    return result;
}

Fetched UpdateSource::signatureRefusal(const Fetched &signature) const
{
    if (signature.outcome == FetchOutcome::Missing || signature.httpStatus == 404)
        return failed(FetchOutcome::NoSignature, QStringLiteral("no signature: %1").arg(signature.detail));
    if (signature.outcome == FetchOutcome::TooLarge)
        return failed(
            FetchOutcome::BadSignature, QStringLiteral("not a signature: %1").arg(signature.detail));
    if (!signature.isVerified())
        return signature;
    if (sodium_init() < 0)
        return failed(FetchOutcome::BadSignature, QStringLiteral("the signature check cannot start"));
    if (signature.bytes.size() != SignatureBytes) {
        return failed(FetchOutcome::BadSignature,
            QStringLiteral("a signature of %1 bytes, %2 expected")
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
Fetched UpdateSource::verified(Fetched file, const Fetched &signature) const
{
    const Fetched refused = signatureRefusal(signature);
    if (!refused.isVerified())
        return refused;
    if (!signatureMatches(
            signature, reinterpret_cast<const unsigned char *>(file.bytes.constData()), file.bytes.size()))
        return failed(FetchOutcome::BadSignature, QStringLiteral("the signature does not match the file"));
    return file;
}

Fetched UpdateSource::readFile(const QString &path, qint64 maxBytes) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return failed(FetchOutcome::Missing, QStringLiteral("%1 is missing").arg(path));
    if (!info.isFile())
        return failed(FetchOutcome::Unreadable, QStringLiteral("%1 is not a file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(
            FetchOutcome::Unreadable, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    if (file.size() > maxBytes)
        return failed(
            FetchOutcome::TooLarge, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    // One byte more than the file's size shows a file that grew meanwhile.
    QByteArray bytes(file.size() + 1, Qt::Uninitialized);
    qint64 have = 0;
    for (qint64 got = 1; got > 0 && have < bytes.size(); have += got) {
        got = file.read(bytes.data() + have, bytes.size() - have);
        if (got < 0)
            return failed(
                FetchOutcome::Unreadable, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    }
    if (have > file.size())
        return failed(FetchOutcome::Unreadable, QStringLiteral("%1 changed while it was read").arg(path));
    bytes.truncate(have);
    return whole(std::move(bytes));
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

bool VerifiedFile::open(QString *why)
{
    fd = ::open(PosixFile::native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        if (why)
            *why = QStringLiteral("cannot read %1 again: %2").arg(path, PosixFile::errorText());
        return false;
    }
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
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

bool VerifiedFile::matches(QString *why)
{
    char rest[65536];
    while (readData(rest, sizeof rest) > 0) { }
    QByteArray read(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash_final(
        &digest->state, reinterpret_cast<unsigned char *>(read.data()), std::size_t(read.size()));
    if (!failedRead && delivered == total && read == expected)
        return true;
    if (why)
        *why = QStringLiteral("%1 changed after its signature was checked").arg(path);
    return false;
}

} // namespace patcher
