#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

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

    // What the user's key file is. Only a usable key seals or unseals; an
    // exposed key file of the user is made private again (and said so on the
    // console), any other key file is never replaced or mended.
    enum class KeyState {
        Usable,
        // No key file (none made yet, or it was moved away).
        Missing,
        // A folder or anything else that is no plain file.
        NotAFile,
        // A link: the key is not followed elsewhere.
        Link,
        // A file of another user.
        OtherOwner,
        // A file that holds no key: of another length than a key.
        WrongLength,
        // Others may read it, so the passwords sealed with it may be known;
        // sealing and unsealing make it private first.
        Exposed,
        // It cannot be read.
        Unreadable,
    };

    // <the user's configuration folder>/Fairvale/seal.key
    static QString defaultKeyFile();
    // For tests: keep the key in `path`; an empty path restores the default.
    static void setKeyFile(const QString &path);
    static QString keyFile();

    // The key file as it stands now.
    static KeyState keyState();
    // What is wrong with the key file, naming it, and what the user can do;
    // empty for a usable key.
    static QString keyProblem(KeyState state);

    // The text carries the sealed form's prefix (whether or not it unseals).
    static bool isSealed(const QString &text);

    // The sealed form of `clear`, making the user's key when there is no key
    // file; none when the key file is not usable or no key can be made
    // (keyState and keyProblem tell why).
    static std::optional<QString> seal(const QString &clear);

    // The clear text; none when `sealed` is not a sealed text, was sealed
    // under another key (another user, a lost key) or has been altered.
    static std::optional<QString> unseal(const QString &sealed);
};

} // namespace platform
