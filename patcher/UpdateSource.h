#pragma once

#include "platform/InstallationSettings.h"
#include "platform/Outcome.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

namespace patcher {

class Cancellation;

// Why fetching an update file did not give it whole and signed.
enum class FetchCause {
    // Read whole, and its signature matches.
    Done,
    // The installation settings hold no signing key: nothing is trusted.
    NoKey,
    // The file is not in the Updates folder.
    Missing,
    // The file is there but cannot be read.
    Unreadable,
    // No connection to the server within the connect time-out.
    Unreachable,
    // The server sent nothing for the read time-out.
    TimedOut,
    // The whole file did not come within the transfer's time limit.
    TooSlow,
    // The server answered with an error status other than 404, or not in
    // HTTP, or encoded.
    ServerError,
    // The server answered 404: it has no such file.
    NotOnServer,
    // The connection ended before the whole file came.
    CutShort,
    // The file is larger than [Updates] maxPackageMegabytes.
    TooLarge,
    // There is no <name>.sig beside the file.
    NoSignature,
    // The signature is not the file's under the installation's key.
    BadSignature,
    // The run was cancelled while the file was fetched.
    Cancelled,
    // The download could not be written to the installation's disk.
    NotStored,
};
using FetchOutcome = platform::Outcome<FetchCause>;
template <class T> using FetchResult = platform::Result<T, FetchCause>;

// A package checked in its file and not held in memory: the file, its size
// and the digest of the bytes checked (VerifiedFile reads them).
struct CheckedPackage
{
    QString path;
    qint64 size = -1;
    QByteArray digest;
    // Whether `path` is the launcher's own download, to be removed once read.
    bool downloaded = false;
};

struct HttpBody;

// Where update files come from: the installation's Updates folder or the
// update server (Config::inetUpdatesLocation, plain HTTP with the
// installation's time-outs and a limit on the whole transfer). Every file comes with a detached Ed25519
// signature, <name>.sig (64 bytes), checked against [Updates] publicKey
// before anything reads the file.
class UpdateSource
{
public:
    enum class Origin { UpdatesFolder, Server };

    // With the installation settings of Config/installation.ini.
    explicit UpdateSource(Origin origin);
    UpdateSource(Origin origin, const platform::InstallationSettings &settings);

    Origin origin() const { return from; }
    // A download in progress ends when `cancel` is cancelled.
    void setCancellation(const Cancellation *cancel) { cancellation = cancel; }

    // `name` from the Updates folder or the server, at most
    // [Updates] maxPackageMegabytes; a download of a package of
    // `expectedSize` bytes (from the index) may take as long as that size
    // needs at FloorBytesPerSecond, plus the connect time-out.
    FetchResult<QByteArray> fetch(const QString &name, qint64 expectedSize = -1) const;
    // index.idx from the Updates folder or the server, at most
    // MaxIndexBytes, within the whole transfer's limit.
    FetchResult<QByteArray> fetchIndex() const;
    // The file at `path` and `path`.sig beside it; at most `maxBytes`, or
    // [Updates] maxPackageMegabytes for -1.
    FetchResult<QByteArray> fetchFile(const QString &path, qint64 maxBytes = -1) const;
    // A package as fetch() gets it, but never held whole: from the Updates
    // folder, or from the server into DownloadFile as it arrives; checked
    // against its signature in the file, and read from there (VerifiedFile).
    // With an `expectedSize` above 0, a body longer than that and
    // PackageStreamBytes is refused (TooLarge).
    FetchResult<CheckedPackage> fetchPackage(const QString &name, qint64 expectedSize = -1) const;

    // Where a package from the server is kept while it is checked and read.
    static constexpr const char *DownloadFile = "Config/.fvdownload";

    static constexpr int SignatureBytes = 64;
    // An index lists a few packages: far less than a package may hold.
    static constexpr qint64 MaxIndexBytes = 1 << 20;
    static constexpr qint64 FloorBytesPerSecond = 16 * 1024;
    // What a package's stream may hold beyond the entries' bytes its index
    // entry counts (their names, the records around them); a package body
    // longer than both is refused as it comes.
    static constexpr qint64 PackageStreamBytes = 1 << 20;
    // What the server's answer may hold before it is read.
    static constexpr qint64 ReadBufferBytes = 64 * 1024;

    // How long a whole download may take: [Timeouts] total of the given
    // installation settings (1 to 3600 s), 120 s without one; for a
    // package of `expectedSize` bytes at least what the floor speed needs.
    int totalMilliseconds(qint64 expectedSize = -1) const;

private:
    qint64 packageCap() const;
    FetchResult<QByteArray> fetchWhole(const QString &name, qint64 maxBytes, qint64 expectedSize) const;
    // The file's `bytes` checked against `signature`; `name` is the file's
    // address or path, and `endedByClose` whether its body ended with the
    // connection.
    FetchResult<QByteArray> verified(QByteArray bytes, bool endedByClose,
        const FetchResult<QByteArray> &signature, const QString &name) const;
    // Done when `signature` is one to check the file `name` by; what is
    // wrong with it otherwise.
    FetchOutcome signatureRefusal(const FetchResult<QByteArray> &signature, const QString &name) const;
    bool signatureMatches(const QByteArray &signature, const unsigned char *bytes, qint64 size) const;
    // The package open at `fd` (the file at `path`, fetched as `name`)
    // checked against `signature`.
    FetchResult<CheckedPackage> verifiedFile(int fd, const QString &path,
        const FetchResult<QByteArray> &signature, const QString &name, bool endedByClose = false) const;
    FetchResult<QByteArray> readFile(const QString &path, qint64 maxBytes) const;
    FetchResult<HttpBody> download(const QString &address, qint64 maxBytes, int totalMs, int sink = -1) const;
    // `address`.sig from the server.
    FetchResult<QByteArray> downloadSignature(const QString &address) const;

    Origin from;
    platform::InstallationSettings settings;
    const Cancellation *cancellation = nullptr;
};

// Why a checked package could not be read again as it was checked.
enum class VerifiedFileCause {
    Done,
    // The file cannot be opened again, or is no plain file now.
    Unreadable,
    // What was read is not all of, or not only, the bytes checked.
    Changed,
};
using VerifiedFileOutcome = platform::Outcome<VerifiedFileCause>;

// The bytes of a package checked in its file, read from it again: what is
// read is digested as it goes, so that matches() tells whether the file
// still held the bytes its signature was checked over. Read-only and
// sequential, from the file's start; size() is the file's size as checked.
class VerifiedFile : public QIODevice
{
public:
    explicit VerifiedFile(const CheckedPackage &package);
    ~VerifiedFile() override;

    VerifiedFileOutcome open();
    bool isSequential() const override { return true; }
    qint64 size() const override { return total; }
    // Reads the rest of the file: whether all of it, and nothing more, was
    // the bytes checked.
    VerifiedFileOutcome matches();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Opened by open() only, on the file checked.
    using QIODevice::open;

    struct Digest;

    QString path;
    qint64 total;
    QByteArray expected;
    qint64 delivered = 0;
    int fd = -1;
    bool failedRead = false;
    std::unique_ptr<Digest> digest;
};

} // namespace patcher
