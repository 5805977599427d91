/*
 * Fetches update files from a folder or over HTTP and passes them on once a detached Ed25519
 * signature matches under the key in the installation settings; with no key it refuses before
 * reading or downloading. Small files are held in memory and go, together with the outcome of
 * fetching their .sig, through one check. A package stays on disk: it is streamed to a file,
 * checked in pieces through one descriptor, and described by path, size and digest. Its later
 * reader opens the path again and digests what it delivers, so callers must not rely on those
 * bytes until matches() succeeds.
 */
#include "patcher/UpdateSource.h"

#include "patcher/Config.h"
#include "patcher/HttpGet.h"
#include "patcher/LauncherFiles.h"
#include "patcher/PosixFile.h"
#include "patcher/SignatureCheck.h"
#include "platform/PlainFile.h"

#include <QDir>

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace patcher {

namespace {

// A signature file is 64 bytes; a little room lets a longer one be told apart.
constexpr qint64 MaxSignatureFileBytes = 1024;

// What a package's check reads at a time.
constexpr qint64 CheckPieceBytes = 1 << 20;

// The bytes of `fd` from `at`, as many as it gives up to `count`; -1 on an error.
qint64 readAt(int fd, unsigned char *into, qint64 count, qint64 at)
{
    // Short reads are continued, so a result below `count` means the end of the file. pread()
    // takes its offset as an argument and leaves the descriptor's own position alone.
    qint64 have = 0;
    while (have < count) {
        const ssize_t got = ::pread(fd, into + have, std::size_t(count - have), at + have);
        // A signal came before any byte was read: `have` has not moved, so the same range is asked
        // for again.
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
FetchOutcome unread(const platform::PlainFileOutcome &outcome)
{
    switch (outcome.cause()) {
    case platform::PlainFileCause::Missing:
        return { FetchCause::Missing, outcome.detail() };
    case platform::PlainFileCause::TooLarge:
        return { FetchCause::TooLarge, outcome.detail() };
    case platform::PlainFileCause::Refused:
        // A link or a pipe in place of an update file is named, as any of
        // the launcher's own files is.
        LauncherFiles::report(QStringLiteral("Updates"), outcome.detail());
        break;
    case platform::PlainFileCause::Done:
    case platform::PlainFileCause::NotRead:
        break;
    }
    return { FetchCause::Unreadable, outcome.detail() };
}

// A signature that does not match the file `name`; a body that ended with
// the connection may have been cut short.
FetchOutcome mismatch(const QString &name, bool endedByClose, qint64 size)
{
    // The one arg() fills both %1 places; the part added below is formatted on its own, so its %1
    // is the size.
    QString detail = QStringLiteral("the signature %1.sig does not match %1").arg(name);
    if (endedByClose)
        detail += QStringLiteral(": its %1 bytes came with no Content-Length and ended where the server "
                                 "closed the connection, so it may have been cut short")
                      .arg(size);
    return { FetchCause::BadSignature, detail };
}

FetchOutcome noKey(const QString &name)
{
    return { FetchCause::NoKey, QStringLiteral("%1: no [Updates] publicKey to check it by").arg(name) };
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

// Without a size the limit is the configured total alone. With one, the limit is the larger of
// that total and the time the size needs at the floor speed plus the connect time-out.
int UpdateSource::totalMilliseconds(qint64 expectedSize) const
{
    const qint64 total = qint64(settings.totalTimeoutSeconds()) * 1000;
    if (expectedSize < 0)
        return int(total);
    // For 10 MiB, 10485760 * 1000 / 16384 is 640000 ms; with a connect time-out of 10 s the floor
    // gives 650000 ms, which replaces a total of 120 s. Multiplying first keeps the fractions of a
    // second.
    const qint64 atFloor
        = expectedSize * 1000 / FloorBytesPerSecond + qint64(settings.connectTimeoutSeconds()) * 1000;
    // A timer takes an int of milliseconds.
    return int(std::min<qint64>(std::max(total, atFloor), std::numeric_limits<int>::max()));
}

qint64 UpdateSource::packageCap() const
{
    // Widened before the shift, so that 2048 megabytes and more do not overflow an int.
    return qint64(settings.maxPackageMegabytes()) << 20;
}

FetchResult<QByteArray> UpdateSource::fetch(const QString &name, qint64 expectedSize) const
{
    return fetchWhole(name, packageCap(), expectedSize);
}

FetchResult<QByteArray> UpdateSource::fetchIndex() const
{
    // The index has no size known beforehand, so -1 leaves it the plain total time limit.
    return fetchWhole(QStringLiteral("index.idx"), MaxIndexBytes, -1);
}

FetchResult<QByteArray> UpdateSource::fetchWhole(
    const QString &name, qint64 maxBytes, qint64 expectedSize) const
{
    if (from == Origin::UpdatesFolder)
        return fetchFile(QDir(Config::localUpdatesLocation()).filePath(name), maxBytes);
    if (settings.updatesPublicKey().isEmpty())
        return FetchResult<QByteArray>(noKey(name));
    const QString address = Config::inetUpdatesLocation(settings) + name;
    FetchResult<HttpBody> file = download(address, maxBytes, totalMilliseconds(expectedSize));
    if (!file)
        return FetchResult<QByteArray>(file.outcome());
    // The signature is asked for only after the body has come, and its outcome is passed on
    // unexamined: verified() turns a failed one into the right refusal.
    return verified(std::move(file->bytes), file->endedByClose, downloadSignature(address), address);
}

FetchResult<QByteArray> UpdateSource::fetchFile(const QString &path, qint64 maxBytes) const
{
    if (settings.updatesPublicKey().isEmpty())
        return FetchResult<QByteArray>(noKey(path));
    // A negative limit stands for the package cap; fetchWhole() passes its own limit through here.
    FetchResult<QByteArray> file = readFile(path, maxBytes < 0 ? packageCap() : maxBytes);
    if (!file)
        return file;
    return verified(
        std::move(file).value(), false, readFile(path + QStringLiteral(".sig"), MaxSignatureFileBytes), path);
}

FetchResult<CheckedPackage> UpdateSource::fetchPackage(const QString &name, qint64 expectedSize) const
{
    const bool local = from == Origin::UpdatesFolder;
    const QString path = local ? QDir(Config::localUpdatesLocation()).filePath(name)
                               : LauncherFiles::onDisk(QString::fromLatin1(DownloadFile));
    if (settings.updatesPublicKey().isEmpty())
        return FetchResult<CheckedPackage>(noKey(local ? path : name));
    const QString address = Config::inetUpdatesLocation(settings) + name;
    // No further than the size the signed index gives the package's
    // entries, and the room their names and records take in its stream.
    const qint64 indexed = expectedSize > 0 ? expectedSize + PackageStreamBytes : -1;
    // An expected size of 5000000 gives a limit of 6048576 bytes where the cap is higher; a size
    // of 0 or less, or one that reaches the cap, leaves the cap in force.
    const qint64 maxBytes = indexed > 0 && indexed < packageCap() ? indexed : packageCap();
    // Rewords a TooLarge refusal when the index set the limit, since the general text would not
    // say which sizes were compared. signatureRefusal() never passes on TooLarge for an oversized
    // signature, so here that cause is about the package itself.
    const auto overIndex = [&](const FetchOutcome &refused) {
        if (maxBytes == indexed && refused.cause() == FetchCause::TooLarge)
            return FetchResult<CheckedPackage>(FetchCause::TooLarge,
                QStringLiteral("%1 is longer than its index entry allows: %2 bytes of entries "
                               "and %3 of their records, %4 bytes in all")
                    .arg(local ? path : address)
                    .arg(expectedSize)
                    .arg(PackageStreamBytes)
                    .arg(maxBytes));
        return FetchResult<CheckedPackage>(refused);
    };
    // Filled at different times: for a download before the file is opened again, for a local
    // package after. The paths that leave it empty return before it is read.
    std::optional<FetchResult<QByteArray>> signature;
    bool endedByClose = false;
    if (!local) {
        const LauncherFileResult<int> sink = LauncherFiles::openTruncated(QString::fromLatin1(DownloadFile));
        if (!sink)
            return { FetchCause::NotStored, QStringLiteral("%1: %2").arg(name, sink.detail()) };
        // The body goes to the descriptor as it arrives. The descriptor is closed here whether or
        // not the download succeeded, before the file is opened again by its path.
        const FetchResult<HttpBody> body
            = download(address, maxBytes, totalMilliseconds(expectedSize), *sink);
        ::close(*sink);
        endedByClose = body && body->endedByClose;
        if (body)
            signature = downloadSignature(address);
        // An outcome is true when it is Done, so `!refused` below is the failure case. Looking at
        // the signature's form first spares reading a whole package that has no usable one.
        const FetchOutcome refused = body ? signatureRefusal(*signature, address) : body.outcome();
        if (!refused) {
            ::unlink(PosixFile::native(path).constData());
            return overIndex(refused);
        }
    }
    // Opened where a plain file stands, never through a link, a pipe there
    // not waited on.
    const platform::PlainFileResult<platform::OpenPlainFile> opened
        = platform::PlainFile::open(path, maxBytes);
    if (!opened)
        return overIndex(unread(opened.outcome()));
    // Read after the package was opened, so that an absent package is reported as Missing and not
    // as lacking a signature.
    if (local)
        signature = readFile(path + QStringLiteral(".sig"), MaxSignatureFileBytes);
    FetchResult<CheckedPackage> result
        = verifiedFile(opened->fd, path, *signature, local ? path : address, endedByClose);
    ::close(opened->fd);
    // Only the launcher's own download is removed when the check fails; a file in the Updates
    // folder stays where it is.
    if (!local && !result)
        ::unlink(PosixFile::native(path).constData());
    // verifiedFile() sets this to false because it does not know where the file came from.
    if (result)
        result->downloaded = !local;
    return result;
}

FetchResult<CheckedPackage> UpdateSource::verifiedFile(int fd, const QString &path,
    const FetchResult<QByteArray> &signature, const QString &name, bool endedByClose) const
{
    // Must come first: it makes sure that `*signature` exists and has the right length, and that
    // libsodium is started before the digest below.
    if (const FetchOutcome refused = signatureRefusal(signature, name); !refused)
        return FetchResult<CheckedPackage>(refused);
    const auto unreadable = [&] {
        return FetchResult<CheckedPackage>(
            FetchCause::Unreadable, QStringLiteral("cannot read %1: %2").arg(path, PosixFile::errorText()));
    };
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return unreadable();
    // One pass over the file in pieces, for its signature and its digest.
    const qint64 size = status.st_size;
    // Kept on the heap for its 1 MiB, and left unset because only bytes that readAt() has filled
    // in are used.
    const std::unique_ptr<unsigned char[]> piece
        = std::make_unique_for_overwrite<unsigned char[]>(std::size_t(CheckPieceBytes));
    SignatureCheck check(*signature, settings.updatesPublicKey());
    crypto_generichash_state digestState;
    // No key and the default length. VerifiedFile starts its digest with the same parameters; if
    // the two differed, no package would compare equal.
    crypto_generichash_init(&digestState, nullptr, 0, crypto_generichash_BYTES);
    qint64 have = 0;
    // Past the file's size shows a file that grew meanwhile.
    while (have <= size) {
        // A file of 2500000 bytes gives pieces of 1048576, 1048576 and 402848, then 0 at its end.
        // The extra read happens because the loop still runs when `have` equals `size`.
        const qint64 got = readAt(fd, piece.get(), CheckPieceBytes, have);
        if (got < 0)
            return unreadable();
        if (got == 0)
            break;
        check.add(piece.get(), std::size_t(got));
        crypto_generichash_update(&digestState, piece.get(), quint64(got));
        have += got;
    }
    // Tested before the signature, so that a file that shrank or grew is reported as changed and
    // not as badly signed.
    if (have != size)
        return { FetchCause::Unreadable, QStringLiteral("%1 changed while it was read").arg(path) };
    if (!check.matches())
        return FetchResult<CheckedPackage>(mismatch(name, endedByClose, size));
    QByteArray digest(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash_final(
        &digestState, reinterpret_cast<unsigned char *>(digest.data()), std::size_t(digest.size()));
    return CheckedPackage { path, size, digest, false };
}

FetchOutcome UpdateSource::signatureRefusal(
    const FetchResult<QByteArray> &signature, const QString &name) const
{
    // Renamed because Missing or NotOnServer would tell the caller that the file itself is absent,
    // when only its .sig is.
    if (signature.cause() == FetchCause::Missing || signature.cause() == FetchCause::NotOnServer)
        return { FetchCause::NoSignature, QStringLiteral("no signature: %1").arg(signature.detail()) };
    if (signature.cause() == FetchCause::TooLarge)
        return { FetchCause::BadSignature, QStringLiteral("not a signature: %1").arg(signature.detail()) };
    // Other failures, such as a time-out or a cancelled run, keep their own cause.
    if (!signature)
        return signature.outcome();
    // Returns 1 when already started, so calling it for each file is fine; only a negative result
    // is a failure.
    if (sodium_init() < 0)
        return { FetchCause::BadSignature,
            QStringLiteral("the signature check of %1 cannot start").arg(name) };
    // The verifying call takes a bare pointer and reads 64 bytes, so a shorter signature must not
    // get that far.
    if (signature->size() != SignatureBytes) {
        return { FetchCause::BadSignature,
            QStringLiteral("%1.sig is a signature of %2 bytes, %3 expected")
                .arg(name)
                .arg(signature->size())
                .arg(SignatureBytes) };
    }
    return {};
}

// Expects a signature whose length signatureRefusal() has already tested. The key's length is
// tested here, before its pointer is handed over without one.
bool UpdateSource::signatureMatches(
    const QByteArray &signature, const unsigned char *bytes, qint64 size) const
{
    const QByteArray &key = settings.updatesPublicKey();
    return key.size() == crypto_sign_PUBLICKEYBYTES
        && crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()), bytes,
               quint64(size), reinterpret_cast<const unsigned char *>(key.constData()))
        == 0;
}

FetchResult<QByteArray> UpdateSource::verified(
    QByteArray bytes, bool endedByClose, const FetchResult<QByteArray> &signature, const QString &name) const
{
    if (const FetchOutcome refused = signatureRefusal(signature, name); !refused)
        return FetchResult<QByteArray>(refused);
    if (!signatureMatches(
            *signature, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size()))
        return FetchResult<QByteArray>(mismatch(name, endedByClose, bytes.size()));
    return bytes;
}

FetchResult<QByteArray> UpdateSource::readFile(const QString &path, qint64 maxBytes) const
{
    platform::PlainFileResult<QByteArray> bytes = platform::PlainFile::read(path, maxBytes);
    if (!bytes)
        return FetchResult<QByteArray>(unread(bytes.outcome()));
    return std::move(bytes).value();
}

FetchResult<HttpBody> UpdateSource::download(
    const QString &address, qint64 maxBytes, int totalMs, int sink) const
{
    return httpGet(address, maxBytes, settings.connectTimeoutSeconds() * 1000,
        settings.readTimeoutSeconds() * 1000, totalMs, cancellation, sink);
}

FetchResult<QByteArray> UpdateSource::downloadSignature(const QString &address) const
{
    // The signature gets a time limit of its own, counted apart from the one its file had.
    FetchResult<HttpBody> signature
        = download(address + QStringLiteral(".sig"), MaxSignatureFileBytes, totalMilliseconds());
    if (!signature)
        return FetchResult<QByteArray>(signature.outcome());
    return std::move(signature->bytes);
}

// Defined here so that the header does not need sodium.h. The destructor has to stay in this file
// too, where the type is complete for unique_ptr.
struct VerifiedFile::Digest
{
    crypto_generichash_state state;
};

VerifiedFile::VerifiedFile(const CheckedPackage &package)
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
    // No size limit: a file that has grown is opened all the same, and matches() finds it by the
    // count of bytes.
    const platform::PlainFileResult<platform::OpenPlainFile> opened
        = platform::PlainFile::open(path, std::numeric_limits<qint64>::max());
    if (!opened)
        return { VerifiedFileCause::Unreadable,
            QStringLiteral("cannot read again: %1").arg(opened.detail()) };
    fd = opened->fd;
    // Unbuffered, so that QIODevice does not read ahead and digest bytes that its caller has not
    // asked for. If this fails, the destructor still closes `fd`.
    if (!QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return { VerifiedFileCause::Unreadable, QStringLiteral("cannot read %1 again").arg(path) };
    return {};
}

qint64 VerifiedFile::readData(char *data, qint64 maxSize)
{
    // A failed read is final: going on after it could deliver data with a gap.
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
        // Digested in the order delivered, which is why the device has to be sequential. At the
        // end of the file `got` is 0 and changes nothing.
        crypto_generichash_update(
            &digest->state, reinterpret_cast<const unsigned char *>(data), quint64(got));
        delivered += got;
        return got;
    }
}

VerifiedFileOutcome VerifiedFile::matches()
{
    char rest[65536];
    // Reads on to the end or an error, past what the package's reader needed, so that bytes it
    // left unread are compared too.
    while (readData(rest, sizeof rest) > 0) { }
    QByteArray read(crypto_generichash_BYTES, Qt::Uninitialized);
    // Finishing ends the digest state, so matches() is the last call on this object.
    crypto_generichash_final(
        &digest->state, reinterpret_cast<unsigned char *>(read.data()), std::size_t(read.size()));
    // The count catches added or missing bytes, the digest altered ones. A read error is reported
    // as Changed as well.
    if (!failedRead && delivered == total && read == expected)
        return {};
    return { VerifiedFileCause::Changed,
        QStringLiteral("%1 changed after its signature was checked").arg(path) };
}

} // namespace patcher
