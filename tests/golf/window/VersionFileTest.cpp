// The installed version text and the label that shows it.

#include "ShellTestSupport.h"

#include "golf/window/VersionFile.h"

#include <gtest/gtest.h>

using golf::VersionFile;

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
    EXPECT_FALSE(text.isNull());
    EXPECT_EQ(VersionFile::labelText(text), QStringLiteral("English v"));
}
