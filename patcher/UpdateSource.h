#pragma once

#include "platform/InstallationSettings.h"

#include <QByteArray>
#include <QString>

namespace patcher {

class Cancellation;

// How fetching an update file ended.
enum class FetchOutcome {
    // Read whole, and its signature matches.
    Verified,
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
    // The server answered with an error status.
    ServerError,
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
};

// A fetched update file: its bytes only when verified, with what happened.
struct Fetched
{
    FetchOutcome outcome = FetchOutcome::Missing;
    QString detail;
    QByteArray bytes;
    // The server's answer status, when there was one.
    int httpStatus = 0;

    bool isVerified() const { return outcome == FetchOutcome::Verified; }
};

// Where update files come from: the installation's Updates folder or the
// update server (Config::inetUpdatesLocation, plain HTTP with the
// installation's time-outs). Every file comes with a detached Ed25519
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

    // `name` from the Updates folder or the server.
    Fetched fetch(const QString &name) const;
    // The file at `path` and `path`.sig beside it.
    Fetched fetchFile(const QString &path) const;

    static constexpr int SignatureBytes = 64;

private:
    Fetched verified(Fetched file, const Fetched &signature) const;
    Fetched readFile(const QString &path, qint64 maxBytes) const;
    Fetched download(const QString &address, qint64 maxBytes) const;

    Origin from;
    platform::InstallationSettings settings;
    const Cancellation *cancellation = nullptr;
};

} // namespace patcher
