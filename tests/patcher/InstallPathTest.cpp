#include "patcher/InstallPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using patcher::InstallPath;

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
        QString why;
        const auto relative = InstallPath::relative(QString::fromLatin1(c.location), &why);
        ASSERT_TRUE(relative) << c.location << ": " << why.toStdString();
        EXPECT_EQ(relative->toStdString(), c.relative);
    }
}

TEST(InstallPath, ALocationThatLeavesTheFolderIsRefused)
{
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
        QString why;
        EXPECT_FALSE(InstallPath::relative(location, &why)) << location.toStdString();
        EXPECT_FALSE(why.isEmpty());
        // The reason is printed whole.
        EXPECT_FALSE(why.contains(QChar(u'\0'))) << why.toStdString();
    }
    QString why;
    InstallPath::relative(nul, &why);
    EXPECT_TRUE(why.contains(QStringLiteral("a\\x00b"))) << why.toStdString();
}

TEST(InstallPath, NoLinkBelowTheFolderIsFollowed)
{
    QTemporaryDir root;
    QTemporaryDir outside;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Default")));
    ASSERT_TRUE(QFile::link(outside.path(), root.filePath(QStringLiteral("Extra"))));
    ASSERT_TRUE(
        QFile::link(root.filePath(QStringLiteral("nowhere")), root.filePath(QStringLiteral("Default/gone"))));

    EXPECT_EQ(InstallPath::onDisk(root.path(), QStringLiteral("Default/new.gif")),
        root.path() + QStringLiteral("/Default/new.gif"));
    EXPECT_EQ(InstallPath::onDisk(root.path(), QStringLiteral("New/Folder/x")),
        root.path() + QStringLiteral("/New/Folder/x"));
    for (const char *relative : { "Extra", "Extra/notes.txt", "Default/gone", "Default/../Extra/x", "" }) {
        QString why;
        EXPECT_FALSE(InstallPath::onDisk(root.path(), QString::fromLatin1(relative), &why)) << relative;
        EXPECT_FALSE(why.isEmpty());
    }
}
