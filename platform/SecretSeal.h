#pragma once

#include "platform/Outcome.h"

#include <QLatin1StringView>
#include <QString>

namespace platform {

// Seals short texts (passwords kept in data files) for the user who runs the
// program: a libsodium secret box under a per-user key kept in the user's
// configuration folder, readable by that user only. A sealed text is
// "fvseal1:" followed by the base64 of the nonce and the box, so a sealed
// value is told apart from a clear one and a later format can take another
// version.
class SecretSeal
{
public:
    SecretSeal() = delete;

    static constexpr QLatin1StringView Prefix { "fvseal1:" };

    // Why a text was not sealed or unsealed. Only a usable key file seals or
    // unseals: an exposed key file of the user is made private again first
    // (and said so on the console); any other key file is never replaced or
    // mended, and the cause says what it is (keyProblem tells the user).
    enum class Cause {
        Done,
        // No key file (none made yet, or it was moved away); sealing makes
        // one, and stops here when it cannot.
        KeyMissing,
        // A folder or anything else that is no plain file.
        KeyNotAFile,
        // A link: the key is not followed elsewhere.
        KeyLink,
        // A file of another user.
        KeyOtherOwner,
        // A file that holds no key: of another length than a key.
        KeyWrongLength,
        // Others may read it and it cannot be made private, so the passwords
        // sealed with it may be known.
        KeyExposed,
        // It cannot be read.
        KeyUnreadable,
        // The key is usable, but the cryptography library does not start.
        Failed,
        // Unseal: the text does not carry the sealed form's prefix.
        NotSealed,
        // Unseal: the text does not open under the key: it was sealed under
        // another key (another user, a lost key) or has been altered.
        DoesNotOpen,
    };

    // <the user's configuration folder>/Fairvale/seal.key
    static QString defaultKeyFile();
    // For tests: keep the key in `path`; an empty path restores the default.
    static void setKeyFile(const QString &path);
    static QString keyFile();

    // What is wrong with the key file, naming it, and what the user can do;
    // empty for a cause that is not the key file's.
    static QString keyProblem(Cause cause);

    // The text carries the sealed form's prefix (whether or not it unseals).
    static bool isSealed(const QString &text);

    // The sealed form of `clear`, making the user's key when there is no key
    // file; else the key file's cause, or Failed.
    static Result<QString, Cause> seal(const QString &clear);

    // The clear text of `sealed`; else NotSealed, the key file's cause,
    // DoesNotOpen or Failed. The key is looked at before the box is opened,
    // so a sealed text under a key file that is not usable gives the key
    // file's cause whether or not it would open.
    static Result<QString, Cause> unseal(const QString &sealed);
};

// A sealing's or unsealing's end, for a caller that passes it on.
using SealOutcome = Outcome<SecretSeal::Cause>;

} // namespace platform
