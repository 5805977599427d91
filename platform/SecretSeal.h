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

    // <the user's configuration folder>/Fairvale/seal.key
    static QString defaultKeyFile();
    // For tests: keep the key in `path`; an empty path restores the default.
    static void setKeyFile(const QString &path);
    static QString keyFile();

    // The text carries the sealed form's prefix (whether or not it unseals).
    static bool isSealed(const QString &text);

    // The sealed form of `clear`, making the user's key on first use; none
    // when no key can be read or made.
    static std::optional<QString> seal(const QString &clear);

    // The clear text; none when `sealed` is not a sealed text, was sealed
    // under another key (another user, a lost key) or has been altered.
    static std::optional<QString> unseal(const QString &sealed);
};

} // namespace platform
