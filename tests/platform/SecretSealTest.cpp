/*
 * Exercises sealing and unsealing of secrets against real key files in temporary folders. The key
 * file's path is state shared by the whole process: a test points SecretSeal at a path, the first
 * seal there makes the key, and later calls use whichever path was set last. Several tests switch
 * that path midway to stand for a user with another key or none. The rest damage the sealed text,
 * the key's permissions or the key file itself, and check the cause reported and what is left on
 * disk.
 */
#include "platform/SecretSeal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::SecretSeal;

namespace {

// Each test keeps its key in a folder of its own.
class SecretSealTest : public ::testing::Test
{
protected:
    // Only the path is set: neither the key nor its folders exist until a test seals something. A
    // failed assertion here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SecretSeal::setKeyFile(keyPath());
    }
    // The path outlives the fixture, so it is reset before the temporary folder goes; otherwise
    // the next user of SecretSeal would still point into a deleted folder.
    void TearDown() override { SecretSeal::setKeyFile(QString()); }

    QString keyPath() const { return dir.filePath(QStringLiteral("user/Fairvale/seal.key")); }

    QTemporaryDir dir;
};

mode_t modeOf(const QString &path)
{
    // Zeroed, so that a failed stat yields mode 0, which matches no expected mode, instead of
    // leftover memory.
    struct stat info
    {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits: a regular file's 0100600 becomes 0600.
    return info.st_mode & 0777;
}

// The clear text, or the cause's detail where there is none.
QString unsealed(const QString &sealed)
{
    const auto clear = SecretSeal::unseal(sealed);
    // The prefix keeps a failure from passing for clear text and puts its detail into the message
    // of a failed comparison.
    return clear ? *clear : QStringLiteral("not unsealed: ") + clear.detail();
}

} // namespace

TEST_F(SecretSealTest, SealedTextsUnsealToTheClearText)
{
    const QString texts[]
        = { QStringLiteral("pa55word"), QString::fromUtf8("m\u00f6t d\u00e9 \u00df \U0001F600"),
              QLatin1String(""), QStringLiteral("fvseal1:looks sealed") };
    for (const QString &clear : texts) {
        const auto sealed = SecretSeal::seal(clear);
        ASSERT_TRUE(sealed) << qPrintable(sealed.detail());
        EXPECT_TRUE(SecretSeal::isSealed(*sealed));
        // Every string contains the empty one, so this check would fail for the empty text.
        if (!clear.isEmpty()) {
            EXPECT_FALSE(sealed->contains(clear));
        }
        EXPECT_EQ(unsealed(*sealed), clear);
    }
}

TEST_F(SecretSealTest, SealingTheSameTextTwiceGivesDifferentSealedTexts)
{
    // Equal sealed texts would show that two secrets are the same.
    const auto first = SecretSeal::seal(QStringLiteral("same"));
    const auto second = SecretSeal::seal(QStringLiteral("same"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
}

TEST_F(SecretSealTest, TheKeyIsMadeOnFirstSealReadableByTheUserOnly)
{
    // Shows that the key found below comes from the seal and not from the fixture.
    EXPECT_FALSE(QFile::exists(keyPath()));
    ASSERT_TRUE(SecretSeal::seal(QStringLiteral("x")));
    ASSERT_TRUE(QFile::exists(keyPath()));
    EXPECT_EQ(modeOf(keyPath()), mode_t(0600));
    EXPECT_EQ(QFile(keyPath()).size(), 32);
}

TEST_F(SecretSealTest, UnsealingMakesNoKey)
{
    const auto sealed = SecretSeal::seal(QStringLiteral("x"));
    ASSERT_TRUE(sealed);
    // No key was made at this path, so the text that was just sealed meets a missing key, not a
    // wrong one.
    SecretSeal::setKeyFile(dir.filePath(QStringLiteral("nobody/seal.key")));
    EXPECT_EQ(SecretSeal::unseal(*sealed).cause(), SecretSeal::Cause::KeyMissing);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nobody/seal.key"))));
}

TEST_F(SecretSealTest, AnotherUsersKeyCannotUnseal)
{
    const auto sealed = SecretSeal::seal(QStringLiteral("secret"));
    ASSERT_TRUE(sealed);
    SecretSeal::setKeyFile(dir.filePath(QStringLiteral("other/seal.key")));
    // Sealing makes the second key. Without it the next line would report KeyMissing, as in the
    // test above, instead of DoesNotOpen.
    ASSERT_TRUE(SecretSeal::seal(QStringLiteral("theirs")));
    EXPECT_EQ(SecretSeal::unseal(*sealed).cause(), SecretSeal::Cause::DoesNotOpen);
    // Back on the first key the same text opens, so the failed attempt spoiled neither.
    SecretSeal::setKeyFile(keyPath());
    EXPECT_EQ(unsealed(*sealed), QStringLiteral("secret"));
}

TEST_F(SecretSealTest, AlteredOrForeignTextsDoNotUnseal)
{
    const auto sealed = SecretSeal::seal(QStringLiteral("secret"));
    ASSERT_TRUE(sealed);
    QString flipped = *sealed;
    // A character in the middle: the last ones may be only padding bits.
    const qsizetype middle = flipped.size() / 2;
    // An 'A' becomes 'B' and anything else becomes 'A', so the character is sure to change.
    flipped[middle] = flipped[middle] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    using Cause = SecretSeal::Cause;
    // The prefix decides between the causes: without the right one a text is NotSealed, and with
    // it any unusable rest is DoesNotOpen. mid(8) cuts the eight characters that "fvseal2:" then
    // replaces.
    const struct
    {
        QString text;
        Cause cause;
    } cases[] = {
        { QStringLiteral("secret"), Cause::NotSealed },
        { QStringLiteral("fvseal2:") + sealed->mid(8), Cause::NotSealed },
        { flipped, Cause::DoesNotOpen },
        { sealed->left(sealed->size() - 4), Cause::DoesNotOpen },
        { QString(SecretSeal::Prefix), Cause::DoesNotOpen },
        { QString(SecretSeal::Prefix) + QStringLiteral("not base64!"), Cause::DoesNotOpen },
        { QString(SecretSeal::Prefix) + QStringLiteral("AAAA"), Cause::DoesNotOpen },
        { QString(SecretSeal::Prefix) + QString::fromUtf8("\u00e9\u00e9\u00e9\u00e9"), Cause::DoesNotOpen },
    };
    for (const auto &c : cases) {
        const auto unsealed = SecretSeal::unseal(c.text);
        EXPECT_EQ(unsealed.cause(), c.cause) << c.text.toStdString();
        EXPECT_FALSE(unsealed.detail().isEmpty()) << c.text.toStdString();
        // Not the key file's fault.
        EXPECT_TRUE(SecretSeal::keyProblem(c.cause).isEmpty());
    }
}

TEST_F(SecretSealTest, AKeyOthersCouldReadIsMadePrivateAndServesAsBefore)
{
    const auto sealed = SecretSeal::seal(QStringLiteral("secret"));
    ASSERT_TRUE(sealed);
    const QByteArray key = QFile::encodeName(keyPath());
    for (const mode_t mode : { mode_t(0644), mode_t(0640), mode_t(0604), mode_t(0660), mode_t(0666) }) {
        // The mode is loosened again for both directions, since the first call already tightens it
        // to 0600 and the second would meet a private key.
        for (const bool sealing : { true, false }) {
            ASSERT_EQ(::chmod(key.constData(), mode), 0);
            if (sealing) {
                const auto again = SecretSeal::seal(QStringLiteral("y"));
                ASSERT_TRUE(again) << std::oct << mode;
                EXPECT_EQ(unsealed(*again), QStringLiteral("y"));
            } else {
                EXPECT_EQ(unsealed(*sealed), QStringLiteral("secret")) << std::oct << mode;
            }
            // The same key, now private: nothing sealed before is lost.
            EXPECT_EQ(modeOf(keyPath()), mode_t(0600)) << std::oct << mode;
            // This text was sealed before the loop, so it opens only if the key's bytes are
            // unchanged; a fresh key would give DoesNotOpen.
            EXPECT_EQ(unsealed(*sealed), QStringLiteral("secret"));
        }
    }
}

// A key file of any other shape is neither used nor replaced: sealing and
// unsealing stop with its cause, and the problem names the file and the way
// out.
TEST_F(SecretSealTest, ADamagedKeyFileIsNamedNeitherUsedNorReplaced)
{
    using Cause = SecretSeal::Cause;
    // The damage functions capture nothing, so they fit a plain function pointer. An assertion
    // that fails inside one leaves that function only, and the loop goes on.
    struct Case
    {
        const char *name;
        Cause cause;
        void (*damage)(const QString &key, const QString &elsewhere);
    };
    const Case cases[] = {
        { "short", Cause::KeyWrongLength,
            [](const QString &key, const QString &) {
                QFile file(key);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // Five bytes in place of 32; the file is closed when the lambda ends.
                file.write("short");
            } },
        { "folder", Cause::KeyNotAFile,
            [](const QString &key, const QString &) {
                ASSERT_TRUE(QFile::remove(key));
                ASSERT_EQ(::mkdir(QFile::encodeName(key).constData(), 0700), 0);
            } },
        { "link", Cause::KeyLink,
            [](const QString &key, const QString &elsewhere) {
                // The link leads to the genuine key, so it is refused for being a link and not for
                // its content.
                ASSERT_TRUE(QFile::rename(key, elsewhere));
                ASSERT_TRUE(QFile::link(elsewhere, key));
            } },
        { "dangling link", Cause::KeyLink,
            [](const QString &key, const QString &elsewhere) {
                ASSERT_TRUE(QFile::remove(key));
                // The target does not exist. A check that followed the link would take the key for
                // missing and might make a new one.
                ASSERT_TRUE(QFile::link(elsewhere, key));
            } },
        // A file where its folder stands: the key file cannot be looked at.
        { "under a file", Cause::KeyUnreadable,
            [](const QString &key, const QString &) {
                // The key's parent folder becomes a file, so looking up the key fails with an
                // error other than "no such file".
                const QString folder = QFileInfo(key).path();
                ASSERT_TRUE(QDir(folder).removeRecursively());
                QFile file(folder);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each row keeps one row's damage away from the next.
        const QTemporaryDir own;
        const QString key = own.filePath(QStringLiteral("user/seal.key"));
        SecretSeal::setKeyFile(key);
        // A sound key must exist first, both to be damaged and to give a sealed text that would
        // otherwise open.
        const auto sealed = SecretSeal::seal(QStringLiteral("x"));
        ASSERT_TRUE(sealed);
        c.damage(key, own.filePath(QStringLiteral("elsewhere.key")));
        const QFileInfo before(key);

        const auto again = SecretSeal::seal(QStringLiteral("y"));
        EXPECT_EQ(again.cause(), c.cause);
        EXPECT_EQ(again.detail(), SecretSeal::keyProblem(c.cause));
        EXPECT_EQ(SecretSeal::unseal(*sealed).cause(), c.cause);
        const QFileInfo after(key);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
        const QString problem = SecretSeal::keyProblem(c.cause);
        EXPECT_TRUE(problem.contains(key)) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("Move it aside"))) << problem.toStdString();
    }
    // These causes do not concern the key file, so there is no advice to give about it.
    for (const Cause cause : { Cause::Done, Cause::Failed })
        EXPECT_TRUE(SecretSeal::keyProblem(cause).isEmpty());
}
