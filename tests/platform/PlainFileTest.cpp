// The one rule every installation file is read by.

#include "platform/PlainFile.h"
#include "platform/InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using platform::PlainFile;
using platform::PlainFileCause;

namespace {

bool plantText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// Only a plain file standing at the name is read: a link is never followed
// (to a file, to a device or to a pipe), a pipe is never waited on, and a
// file over the cap is refused; each refusal names the file.
TEST(PlainFile, OnlyAPlainFileAtTheNameIsReadAndOnlyUpToItsCap)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("installation.ini"));
    const QString outside = folder.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(plantText(outside, "key=outside"));
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct Case
    {
        const char *what;
        std::function<bool()> plant;
        PlainFileCause cause;
        // What the detail says after the file's name.
        const char *said;
    } cases[] = {
        { "nothing", [] { return true; }, PlainFileCause::Missing, " is missing" },
        { "a plain file at the cap", [&] { return plantText(name, "0123456789"); }, PlainFileCause::Done,
            "" },
        { "a plain file a byte over the cap", [&] { return plantText(name, "0123456789a"); },
            PlainFileCause::TooLarge, " is larger than 10 bytes" },
        { "a link to a plain file", [&] { return QFile::link(outside, name); }, PlainFileCause::Refused,
            " is a link: it is not read" },
        { "a link to a device", [&] { return QFile::link(QStringLiteral("/dev/zero"), name); },
            PlainFileCause::Refused, " is a link: it is not read" },
        { "a link to a pipe", [&] { return QFile::link(pipe, name); }, PlainFileCause::Refused,
            " is a link: it is not read" },
        { "a pipe no one writes", [&] { return ::mkfifo(QFile::encodeName(name).constData(), 0600) == 0; },
            PlainFileCause::Refused, " is no plain file: it is not read" },
        { "a folder", [&] { return QDir().mkdir(name); }, PlainFileCause::Refused,
            " is no plain file: it is not read" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.plant());
        const platform::PlainFileResult<QByteArray> bytes = PlainFile::read(name, 10);
        EXPECT_EQ(bytes.cause(), c.cause) << bytes.detail().toStdString();
        EXPECT_EQ(bytes.ok(), c.cause == PlainFileCause::Done);
        if (bytes)
            EXPECT_EQ(*bytes, "0123456789");
        else
            EXPECT_EQ(bytes.detail(), name + QLatin1String(c.said));
        // The quick look names the same refusals, and no more.
        EXPECT_EQ(PlainFile::refusal(name).isEmpty(), c.cause != PlainFileCause::Refused)
            << PlainFile::refusal(name).toStdString();
        ::unlink(QFile::encodeName(name).constData());
        ::rmdir(QFile::encodeName(name).constData());
    }
}

// The installation settings follow the rule: a link to a file with another
// signing key and host is not read, and neither is a pipe.
TEST(PlainFile, SettingsThroughALinkOrFromAPipeKeepTheDefaultsAndSayWhy)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("installation.ini"));
    const QString outside = folder.filePath(QStringLiteral("outside.ini"));
    ASSERT_TRUE(plantText(outside, "[Updates]\nhost=elsewhere.example\n"));
    EXPECT_EQ(
        platform::InstallationSettings::load(outside).updatesHost(), QStringLiteral("elsewhere.example"));
    EXPECT_TRUE(platform::InstallationSettings::unreadReason(outside).isEmpty());

    ASSERT_TRUE(QFile::link(outside, name));
    EXPECT_EQ(platform::InstallationSettings::load(name).updatesHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(platform::InstallationSettings::unreadReason(name),
        name + QStringLiteral(" is a link: it is not read"));
    ASSERT_EQ(::unlink(QFile::encodeName(name).constData()), 0);

    ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    EXPECT_EQ(platform::InstallationSettings::load(name).updatesHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(platform::InstallationSettings::unreadReason(name),
        name + QStringLiteral(" is no plain file: it is not read"));
}
