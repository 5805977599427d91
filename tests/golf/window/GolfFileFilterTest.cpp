// The file choosers' filter: extensions, what it accepts, its description.

#include "golf/window/GolfFileFilter.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using golf::GolfFileFilter;

// Each path is paired with the extension expected of it, and a null expectation stands for a name
// without one. The name "club.2006.Glf" gives "glf", since the last dot counts and capitals are
// folded, while the dot in "my.folder" belongs to the folder and gives nothing.
TEST(GolfFileFilter, TheExtensionIsAfterTheLastDotOfTheNameInSmallLetters)
{
    const struct Case
    {
        const char *path;
        const char *extension;
    } cases[] = {
        { "club.glf", "glf" },
        { "Club.GLF", "glf" },
        { "club.2006.Glf", "glf" },
        { "/home/ann/my.folder/club", nullptr },
        { ".glf", nullptr },
        { "club.", nullptr },
        { "club", nullptr },
        { "a.b", "b" },
    };
    for (const Case &c : cases) {
        const QString extension = GolfFileFilter::getExtension(QFileInfo(QString::fromUtf8(c.path)));
        // A missing extension has to be a null string; an empty one would fail here.
        if (c.extension)
            EXPECT_EQ(extension, QString::fromUtf8(c.extension)) << c.path;
        else
            EXPECT_TRUE(extension.isNull()) << c.path;
    }
}

TEST(GolfFileFilter, AcceptsFoldersAndFilesOfItsExtensions)
{
    const QTemporaryDir dir;
    // The folder has to exist, because its name ends in "old" and it can be accepted only for
    // being a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Societies.glf.old")));
    // Given in capitals, so that accepting "club.Glf" below shows that case is ignored on both
    // sides.
    const GolfFileFilter filter(QStringLiteral("GLF"), QStringLiteral("Fairvale File"));
    EXPECT_TRUE(filter.accept(QFileInfo(dir.path() + QStringLiteral("/Societies.glf.old"))));
    EXPECT_TRUE(filter.accept(QFileInfo(dir.path())));
    // No such file is made, so the answer rests on the name alone.
    EXPECT_TRUE(filter.accept(QFileInfo(dir.path() + QStringLiteral("/club.Glf"))));
    EXPECT_FALSE(filter.accept(QFileInfo(dir.path() + QStringLiteral("/club.bak"))));
    EXPECT_FALSE(filter.accept(QFileInfo(dir.path() + QStringLiteral("/.glf"))));
    EXPECT_FALSE(filter.accept(QFileInfo()));
}

TEST(GolfFileFilter, TheDescriptionListsTheExtensionsUnlessToldNotTo)
{
    GolfFileFilter filter(QStringLiteral("glf"), QStringLiteral("Fairvale File"));
    EXPECT_EQ(filter.getDescription(), QStringLiteral("Fairvale File (.glf)"));
    EXPECT_EQ(filter.nameFilter(), QStringLiteral("Fairvale File (*.glf)"));
    // Added second and in capitals, yet expected first and in small letters, so the list does not
    // follow the order of adding.
    filter.addExtension(QStringLiteral("BAK"));
    EXPECT_EQ(filter.getDescription(), QStringLiteral("Fairvale File (.bak, .glf)"));
    filter.setExtensionListInDescription(false);
    EXPECT_FALSE(filter.isExtensionListInDescription());
    EXPECT_EQ(filter.getDescription(), QStringLiteral("Fairvale File"));
    filter.setDescription(QStringLiteral("Society"));
    EXPECT_EQ(filter.getDescription(), QStringLiteral("Society"));

    // Without a description the extensions stand alone.
    const GolfFileFilter bare(QStringList { QStringLiteral("glf") });
    // With no description there is no leading space before the bracket.
    EXPECT_EQ(bare.getDescription(), QStringLiteral("(.glf)"));
}
