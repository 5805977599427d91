/*
 * Sets a temporary folder as the installation root and checks that the subfolder and config file
 * paths are built below its cleaned form.
 */
#include "platform/InstallFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::InstallFolder;

TEST(InstallFolder, SubfoldersLieBelowTheRootATestSets)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A relative or untidy path is made absolute and clean once.
    InstallFolder::setRoot(dir.path() + QStringLiteral("/./"));
    const QDir root(dir.path());
    EXPECT_EQ(InstallFolder::root(), QDir::cleanPath(dir.path()));
    EXPECT_EQ(InstallFolder::defaultFolder(), root.filePath(QStringLiteral("Default")));
    EXPECT_EQ(InstallFolder::configFolder(), root.filePath(QStringLiteral("Config")));
    EXPECT_EQ(InstallFolder::logsFolder(), root.filePath(QStringLiteral("Logs")));
    EXPECT_EQ(InstallFolder::updatesFolder(), root.filePath(QStringLiteral("Updates")));
    EXPECT_EQ(InstallFolder::helpFolder(), root.filePath(QStringLiteral("FairvaleHelp")));
    EXPECT_EQ(InstallFolder::configFile(QStringLiteral("appProps.cfg")),
        root.filePath(QStringLiteral("Config/appProps.cfg")));
    // The root is static and outlives this test, so an empty one goes back in before the temporary
    // folder is deleted and later tests would be left with a dead path.
    InstallFolder::setRoot(QString());
}
