/*
 * Checks how a location written as a Windows path becomes a file of the installation on disk.
 * InstallPath::relative() is tried with text alone: it takes the installation folder off the
 * front, settles separators and dot segments, and refuses what does not land below the folder.
 * InstallPath::onDisk() takes such a relative name and a real root folder, and also refuses a name
 * that meets a link. Both give either a value or a cause with a detail text, so the tests look at
 * all three.
 */
#include "patcher/InstallPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using patcher::InstallPath;
using patcher::InstallPathCause;

// One spelling comes out for several that go in: forward slashes, no dot segments, no doubled or
// trailing separator. Default\..\Config\x climbs one level but stays inside, so it gives Config/x.
TEST(InstallPath, ALocationInsideTheFolderLandsBelowIt)
{
    const struct Case
    {
        const char *location;
        const char *relative;
    } cases[] = {
        { "C:\\Program Files\\Pellmoor\\Fairvale\\Extra\\notes.txt", "Extra/notes.txt" },
        { "C:\\Program Files\\Pellmoor\\Fairvale\\Default\\..\\Config\\x", "Config/x" },
        { "C:\\Program Files\\Pellmoor\\Fairvale\\Extra", "Extra" },
        { "C:\\Program Files\\Pellmoor\\Fairvale\\Extra\\", "Extra" },
        { "C:\\Program Files\\Pellmoor\\Fairvale\\.\\Default/AppIcon.gif", "Default/AppIcon.gif" },
        { "C:\\Program Files\\Pellmoor\\Fairvale\\a\\\\b", "a/b" },
    };
    for (const Case &c : cases) {
        const auto relative = InstallPath::relative(QString::fromLatin1(c.location));
        // Asserted rather than expected, because the next line dereferences the result.
        ASSERT_TRUE(relative) << c.location << ": " << relative.detail().toStdString();
        EXPECT_EQ(relative->toStdString(), c.relative);
    }
}

// The folder is matched by whole segment and exact case, so FairvaleX and the lower-case spelling
// are both refused. The folder itself is refused as well, also when reached through Default\.., as
// it names nothing below itself.
TEST(InstallPath, ALocationThatLeavesTheFolderIsRefused)
{
    // Joined on as a QChar, so that the string keeps the NUL and the b behind it.
    const QString nul
        = QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\a") + QChar(u'\0') + QStringLiteral("b");
    const QString cases[] = {
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\..\\other\\x"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\Extra\\..\\..\\x"),
        QStringLiteral("D:\\Fairvale\\x"),
        QStringLiteral("c:\\program files\\pellmoor\\fairvale\\x"),
        QStringLiteral("/etc/x"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\a:b"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\Default\\.."),
        QStringLiteral("C:\\Program Files\\Pellmoor\\FairvaleX\\x"),
        QString(),
        nul,
        // The launcher's own journal, lock and temporaries.
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\Config\\install.journal"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\Config\\launcher.lock"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\Default\\..\\Config\\launcher.lock.rmlock"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\Config\\.fvk3v"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\Default\\.fvk31o"),
        QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\Config\\.version.vs.fvnew"),
    };
    for (const QString &location : cases) {
        const auto relative = InstallPath::relative(location);
        EXPECT_FALSE(relative) << location.toStdString();
        EXPECT_EQ(relative.cause(), InstallPathCause::Outside) << location.toStdString();
        EXPECT_FALSE(relative.detail().isEmpty());
        // The reason is printed whole.
        EXPECT_FALSE(relative.detail().contains(QChar(u'\0'))) << relative.detail().toStdString();
    }
    // The NUL appears as the four visible characters \x00, so the message does not break off after
    // the a when printed as a C string.
    const QString why = InstallPath::relative(nul).detail();
    EXPECT_TRUE(why.contains(QStringLiteral("a\\x00b"))) << why.toStdString();
}

// Extra links to a folder that exists, while Default/gone links to nothing. The second is found
// only by looking at the link itself, since an existence check that follows it reports no file.
TEST(InstallPath, NoLinkBelowTheFolderIsFollowed)
{
    QTemporaryDir root;
    QTemporaryDir outside;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Default")));
    ASSERT_TRUE(QFile::link(outside.path(), root.filePath(QStringLiteral("Extra"))));
    ASSERT_TRUE(
        QFile::link(root.filePath(QStringLiteral("nowhere")), root.filePath(QStringLiteral("Default/gone"))));

    // Neither name exists yet, and New/Folder has no parent folder either: a missing part is no
    // refusal, and the result is the plain join.
    for (const char *relative : { "Default/new.gif", "New/Folder/x" }) {
        const auto path = InstallPath::onDisk(root.path(), QString::fromLatin1(relative));
        ASSERT_TRUE(path) << path.detail().toStdString();
        EXPECT_EQ(*path, root.path() + QLatin1Char('/') + QString::fromLatin1(relative));
    }
    // Default/../Extra/x is refused as Outside, not resolved to Extra/x and reported as Linked:
    // dot segments are settled by relative() and not accepted here.
    const struct Refused
    {
        const char *relative;
        InstallPathCause cause;
    } refused[] = {
        { "Extra", InstallPathCause::Linked },
        { "Extra/notes.txt", InstallPathCause::Linked },
        { "Default/gone", InstallPathCause::Linked },
        { "Default/../Extra/x", InstallPathCause::Outside },
        { "", InstallPathCause::Outside },
    };
    for (const Refused &c : refused) {
        const auto path = InstallPath::onDisk(root.path(), QString::fromLatin1(c.relative));
        EXPECT_FALSE(path) << c.relative;
        EXPECT_EQ(path.cause(), c.cause) << c.relative;
        EXPECT_FALSE(path.detail().isEmpty());
    }
}
