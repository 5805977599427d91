#include "patcher/UpdateSource.h"

#include "patcher/Cancellation.h"
#include "patcher/Config.h"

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
#include <limits>

namespace patcher {

namespace {

// A signature file is 64 bytes; a little room lets a longer one be told apart.
constexpr qint64 MaxSignatureFileBytes = 1024;

Fetched failed(FetchOutcome outcome, const QString &detail, int httpStatus = 0)
{
    return { outcome, detail, {}, httpStatus };
}

// A file read whole, not yet checked against its signature.
Fetched whole(QByteArray bytes)
{
    return { FetchOutcome::Verified, QString(), std::move(bytes), 0 };
}

// One HTTP GET, waited for on the calling thread's event loop: no answer
// within `connectMs`, no data for `readMs` or the whole not there within
// `totalMs` ends it, and so does a body over `maxBytes`, and so does
// `cancel`. The reply holds at most UpdateSource::ReadBufferBytes unread,
// so that a fast server cannot fill memory between two reads.
class HttpGet
{
public:
    HttpGet(const QString &address, qint64 maxBytes, int connectMs, int readMs, int totalMs,
        const Cancellation *cancel)
        : address(address)
        , maxBytes(maxBytes)
        , connectMs(connectMs)
        , readMs(readMs)
        , totalMs(totalMs)
        , cancel(cancel)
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
            if (body.size() > maxBytes) {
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
        if (ending == Ending::None && body.size() > maxBytes)
            ending = Ending::TooLarge;
        return outcome(*reply);
    }

private:
    enum class Ending { None, Unreachable, TimedOut, TooSlow, BelowFloor, TooLarge, Encoded, Cancelled };

    // What has come, up to one byte past the cap.
    void readAvailable(QNetworkReply &reply)
    {
        const qint64 wanted = std::min(reply.bytesAvailable(), maxBytes + 1 - body.size());
        if (wanted > 0)
            body += reply.read(wanted);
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
        if (known && length != body.size()) {
            return failed(FetchOutcome::CutShort,
                QStringLiteral("%1: %2 of %3 bytes received").arg(address).arg(body.size()).arg(length));
        }
        return whole(body);
    }

    QString address;
    qint64 maxBytes;
    int connectMs;
    int readMs;
    int totalMs;
    const Cancellation *cancel;
    Ending ending = Ending::None;
    bool connected = false;
    bool headersWhole = false;
    QString encoded;
    qint64 received = 0;
    qint64 receivedAtWindow = 0;
    QByteArray body;
};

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

// `file` read whole, and what reading its signature gave.
Fetched UpdateSource::verified(Fetched file, const Fetched &signature) const
{
    if (signature.outcome == FetchOutcome::Missing || signature.httpStatus == 404)
        return failed(FetchOutcome::NoSignature, QStringLiteral("no signature: %1").arg(signature.detail));
    if (signature.outcome == FetchOutcome::TooLarge)
        return failed(
            FetchOutcome::BadSignature, QStringLiteral("not a signature: %1").arg(signature.detail));
    if (!signature.isVerified())
        return signature;
    const QByteArray &key = settings.updatesPublicKey();
    if (sodium_init() < 0)
        return failed(FetchOutcome::BadSignature, QStringLiteral("the signature check cannot start"));
    if (signature.bytes.size() != SignatureBytes) {
        return failed(FetchOutcome::BadSignature,
            QStringLiteral("a signature of %1 bytes, %2 expected")
                .arg(signature.bytes.size())
                .arg(SignatureBytes));
    }
    if (key.size() != crypto_sign_PUBLICKEYBYTES
        || crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.bytes.constData()),
               reinterpret_cast<const unsigned char *>(file.bytes.constData()), quint64(file.bytes.size()),
               reinterpret_cast<const unsigned char *>(key.constData()))
            != 0)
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

Fetched UpdateSource::download(const QString &address, qint64 maxBytes, int totalMs) const
{
    return HttpGet(address, maxBytes, settings.connectTimeoutSeconds() * 1000,
        settings.readTimeoutSeconds() * 1000, totalMs, cancellation)
        .run();
}

} // namespace patcher
