// The installed version text and the label that shows it.

#include "ShellTestSupport.h"

#include "golf/window/VersionFile.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using golf::VersionFile;

// The line end is kept both by read and by labelText; neither trims the text.
TEST(VersionFile, TheLabelShowsTheWholeTextLineEndIncluded)
{
    const shelltest::Installation install;
    ASSERT_TRUE(shelltest::writeFile(VersionFile::path(), "01.02.003\n"));
    EXPECT_EQ(VersionFile::read(VersionFile::path()), QStringLiteral("01.02.003\n"));
    EXPECT_EQ(VersionFile::labelText(VersionFile::read(VersionFile::path())),
        QStringLiteral("English v01.02.003\n"));
}

TEST(VersionFile, AMissingFileGivesEnglishVAlone)
{
    const shelltest::Installation install;
    const QString text = VersionFile::read(VersionFile::path());
    EXPECT_TRUE(text.isEmpty());
    // A missing file gives an empty string that is not null, and the label then ends right after
    // its "v".
    EXPECT_FALSE(text.isNull());
    EXPECT_EQ(VersionFile::labelText(text), QStringLiteral("English v"));
}

// What stands in place of the version file is taken as missing, never
// followed nor waited on: a pipe would hold the program's start for good.
TEST(VersionFile, ALinkAPipeAFolderOrAnOversizedFileReadsAsMissing)
{
    const shelltest::Installation install;
    const QString path = VersionFile::path();
    const QString outside = install.path(QStringLiteral("outside.vrs"));
    ASSERT_TRUE(shelltest::writeFile(outside, "09.09.999\n"));
    const struct
    {
        const char *planted;
        // Planting waits until the loop reaches the case, because all four use the same path and
        // each needs it free.
        std::function<bool()> plant;
    } cases[] = {
        { "link", [&] { return QFile::link(outside, path); } },
        { "pipe", [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; } },
        { "folder", [&] { return QDir().mkpath(path); } },
        { "oversized", [&] { return shelltest::writeFile(path, QByteArray(8192, '1')); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.planted);
        ASSERT_TRUE(c.plant());
        // QString's comparison treats null and empty as equal, so either passes here.
        EXPECT_EQ(VersionFile::read(path), QString());
        // unlink removes the link itself and leaves its target alone, and it also clears the pipe
        // and the plain file. It fails on a folder, which removeRecursively then takes away.
        ASSERT_TRUE(::unlink(QFile::encodeName(path).constData()) == 0 || QDir(path).removeRecursively());
    }
}
