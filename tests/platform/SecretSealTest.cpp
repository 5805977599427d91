#include "platform/SecretSeal.h"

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
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SecretSeal::setKeyFile(keyPath());
    }
    void TearDown() override { SecretSeal::setKeyFile(QString()); }

    QString keyPath() const { return dir.filePath(QStringLiteral("user/Fairvale/seal.key")); }

    QTemporaryDir dir;
};

mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 0777;
}

} // namespace

TEST_F(SecretSealTest, SealedTextsUnsealToTheClearText)
{
    const QString texts[]
        = { QStringLiteral("pa55word"), QString::fromUtf8("m\u00f6t d\u00e9 \u00df \U0001F600"),
              QLatin1String(""), QStringLiteral("fvseal1:looks sealed") };
    for (const QString &clear : texts) {
        const std::optional<QString> sealed = SecretSeal::seal(clear);
        ASSERT_TRUE(sealed.has_value());
        EXPECT_TRUE(SecretSeal::isSealed(*sealed));
        if (!clear.isEmpty()) {
            EXPECT_FALSE(sealed->contains(clear));
        }
        EXPECT_EQ(SecretSeal::unseal(*sealed), std::optional<QString>(clear));
    }
}

TEST_F(SecretSealTest, SealingTheSameTextTwiceGivesDifferentSealedTexts)
{
    EXPECT_NE(SecretSeal::seal(QStringLiteral("same")), SecretSeal::seal(QStringLiteral("same")));
}

TEST_F(SecretSealTest, TheKeyIsMadeOnFirstSealReadableByTheUserOnly)
{
    EXPECT_FALSE(QFile::exists(keyPath()));
    ASSERT_TRUE(SecretSeal::seal(QStringLiteral("x")).has_value());
    ASSERT_TRUE(QFile::exists(keyPath()));
    EXPECT_EQ(modeOf(keyPath()), mode_t(0600));
    EXPECT_EQ(QFile(keyPath()).size(), 32);
}

TEST_F(SecretSealTest, UnsealingMakesNoKey)
{
    const std::optional<QString> sealed = SecretSeal::seal(QStringLiteral("x"));
    ASSERT_TRUE(sealed.has_value());
    SecretSeal::setKeyFile(dir.filePath(QStringLiteral("nobody/seal.key")));
    EXPECT_FALSE(SecretSeal::unseal(*sealed).has_value());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nobody/seal.key"))));
}

TEST_F(SecretSealTest, AnotherUsersKeyCannotUnseal)
{
    const std::optional<QString> sealed = SecretSeal::seal(QStringLiteral("secret"));
    ASSERT_TRUE(sealed.has_value());
    SecretSeal::setKeyFile(dir.filePath(QStringLiteral("other/seal.key")));
    ASSERT_TRUE(SecretSeal::seal(QStringLiteral("theirs")).has_value());
    EXPECT_FALSE(SecretSeal::unseal(*sealed).has_value());
    SecretSeal::setKeyFile(keyPath());
    EXPECT_EQ(SecretSeal::unseal(*sealed), std::optional<QString>(QStringLiteral("secret")));
}

TEST_F(SecretSealTest, AlteredOrForeignTextsDoNotUnseal)
{
    const std::optional<QString> sealed = SecretSeal::seal(QStringLiteral("secret"));
    ASSERT_TRUE(sealed.has_value());
    QString flipped = *sealed;
    // A character in the middle: the last ones may be only padding bits.
    const qsizetype middle = flipped.size() / 2;
    flipped[middle] = flipped[middle] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    const QString texts[] = { QStringLiteral("secret"), flipped, sealed->left(sealed->size() - 4),
        QString(SecretSeal::Prefix), QString(SecretSeal::Prefix) + QStringLiteral("not base64!"),
        QString(SecretSeal::Prefix) + QStringLiteral("AAAA"), QStringLiteral("fvseal2:") + sealed->mid(8),
        QString(SecretSeal::Prefix) + QString::fromUtf8("\u00e9\u00e9\u00e9\u00e9") };
    for (const QString &text : texts)
        EXPECT_FALSE(SecretSeal::unseal(text).has_value()) << text.toStdString();
}

TEST_F(SecretSealTest, AKeyOthersCouldReadIsMadePrivateAndServesAsBefore)
{
    const std::optional<QString> sealed = SecretSeal::seal(QStringLiteral("secret"));
    ASSERT_TRUE(sealed.has_value());
    const QByteArray key = QFile::encodeName(keyPath());
    for (const mode_t mode : { mode_t(0644), mode_t(0640), mode_t(0604), mode_t(0660), mode_t(0666) }) {
        for (const bool sealing : { true, false }) {
            ASSERT_EQ(::chmod(key.constData(), mode), 0);
            EXPECT_EQ(SecretSeal::keyState(), SecretSeal::KeyState::Exposed) << std::oct << mode;
            if (sealing) {
                const std::optional<QString> again = SecretSeal::seal(QStringLiteral("y"));
                ASSERT_TRUE(again.has_value()) << std::oct << mode;
                EXPECT_EQ(SecretSeal::unseal(*again), std::optional<QString>(QStringLiteral("y")));
            } else {
                EXPECT_EQ(SecretSeal::unseal(*sealed), std::optional<QString>(QStringLiteral("secret")))
                    << std::oct << mode;
            }
            // The same key, now private: nothing sealed before is lost.
            EXPECT_EQ(modeOf(keyPath()), mode_t(0600)) << std::oct << mode;
            EXPECT_EQ(SecretSeal::keyState(), SecretSeal::KeyState::Usable);
            EXPECT_EQ(SecretSeal::unseal(*sealed), std::optional<QString>(QStringLiteral("secret")));
        }
    }
}

// A key file of any other shape is neither used nor replaced, and the
// problem names the file and the way out.
TEST_F(SecretSealTest, ADamagedKeyFileIsNamedNeitherUsedNorReplaced)
{
    struct Case
    {
        const char *name;
        SecretSeal::KeyState state;
        void (*damage)(const QString &key, const QString &elsewhere);
    };
    const Case cases[] = {
        { "short", SecretSeal::KeyState::WrongLength,
            [](const QString &key, const QString &) {
                QFile file(key);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write("short");
            } },
        { "folder", SecretSeal::KeyState::NotAFile,
            [](const QString &key, const QString &) {
                ASSERT_TRUE(QFile::remove(key));
                ASSERT_EQ(::mkdir(QFile::encodeName(key).constData(), 0700), 0);
            } },
        { "link", SecretSeal::KeyState::Link,
            [](const QString &key, const QString &elsewhere) {
                ASSERT_TRUE(QFile::rename(key, elsewhere));
                ASSERT_TRUE(QFile::link(elsewhere, key));
            } },
        { "dangling link", SecretSeal::KeyState::Link,
            [](const QString &key, const QString &elsewhere) {
                ASSERT_TRUE(QFile::remove(key));
                ASSERT_TRUE(QFile::link(elsewhere, key));
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir own;
        const QString key = own.filePath(QStringLiteral("seal.key"));
        SecretSeal::setKeyFile(key);
        ASSERT_TRUE(SecretSeal::seal(QStringLiteral("x")).has_value());
        c.damage(key, own.filePath(QStringLiteral("elsewhere.key")));
        const QFileInfo before(key);

        EXPECT_EQ(SecretSeal::keyState(), c.state);
        EXPECT_FALSE(SecretSeal::seal(QStringLiteral("y")).has_value());
        const QFileInfo after(key);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
        const QString problem = SecretSeal::keyProblem(c.state);
        EXPECT_TRUE(problem.contains(key)) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("Move it aside"))) << problem.toStdString();
    }
    EXPECT_TRUE(SecretSeal::keyProblem(SecretSeal::KeyState::Usable).isEmpty());
}
