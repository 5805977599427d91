/*
 * Checks the skin's tables of colours, fonts and pictures against fixed values and against a
 * folder of fixture files. Each picture check takes the pixel at the centre of a loaded image and
 * compares it with the colour the fixture assigns to a file name, which ties a skin constant to
 * its file. The last test compares the skin's own list of file names with the folder's contents.
 */
#include "SkinFixture.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "platform/BackgroundThread.h"
#include "platform/InstallFolder.h"

#include <QDir>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace golf {
namespace {

using Skin = StandardApplicationSkin;
using testing::SkinFixture;

// Halves are rounded down, so a 70 by 23 image is read at (35, 11). A null image has no pixel at
// (0, 0), and Qt then returns an invalid colour, which equals no fixture colour.
QColor centre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST(StandardApplicationSkin, RoleColoursAndTeeColoursHoldTheTableValues)
{
    struct Case
    {
        // Refers to the skin's own constant, while the expected colour is held by value because
        // the rows build it in place.
        const QColor &colour;
        QColor expected;
    };
    // The last row compares two skin constants with each other, so it holds for whatever value
    // they share and fails when only one of them is changed.
    const Case cases[] = {
        { Skin::PANELFRAMEBACKGROUNDCOLOR, QColor(0, 50, 0) },
        { Skin::PANELBACKGROUNDCOLOR, QColor(187, 187, 187) },
        { Skin::MAINBACKGROUNDCOLOR, QColor(240, 255, 240) },
        { Skin::MENUBACKGROUNDCOLOR, QColor(220, 220, 220) },
        { Skin::TIEWINNER, QColor(87, 149, 128) },
        { Skin::TIELOSER, QColor(62, 62, 62) },
        { Skin::TIESECONARDY, QColor(0, 0, 0) },
        { Skin::TEXTFIELDNOTEDITABLECOLOR, QColor(245, 245, 245) },
        { Skin::TEXTFIELDCARETCOLOR, QColor(62, 62, 62) },
        { Skin::TABLEBACKGROUNDCOLOR, QColor(248, 255, 248) },
        { Skin::TABLEHEADERBACKGROUNDCOLOR, QColor(87, 149, 128) },
        { Skin::PRINTPREVIEWBACKGROUND, QColor(230, 255, 230) },
        { Skin::TREESELECTEDBACKGROUND, QColor(128, 191, 255) },
        { Skin::DATENOTSELECTED, QColor(240, 255, 240) },
        { Skin::DBOGEY, QColor(249, 199, 121) },
        { Skin::GRAPHLINE3COLOR, QColor(0, 255, 0) },
        { Skin::GRAPHPLOTOUTERCOLOR, Skin::GRAPHLINE4COLOR },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.colour, c.expected) << c.expected.name().toStdString();

    // Fatal, because index 8 is read below and needs nine entries.
    ASSERT_EQ(Skin::cardColorName.size(), 9u);
    EXPECT_EQ(Skin::cardColorName[3], QStringLiteral("Black"));
    EXPECT_EQ(Skin::cardColorName[8], QStringLiteral("Cyan"));
    EXPECT_EQ(Skin::cardBackGround[3], QColor(0, 0, 0));
    EXPECT_EQ(Skin::cardForeGround[3], QColor(255, 255, 255));
    EXPECT_EQ(Skin::cardBackGround[6], QColor(232, 175, 76));
    for (int i = 0; i < Skin::TEECOLOURS; ++i) {
        // Index 3 is the black card, whose text was checked above to be white; black text would
        // vanish on it.
        if (i != 3) {
            EXPECT_EQ(Skin::cardForeGround[i], QColor(0, 0, 0)) << i;
        }
    }
}

TEST(StandardApplicationSkin, FontsAreTheSansSerifAtPixelSizes)
{
    struct Case
    {
        const QFont &font;
        bool bold;
        int pixels;
    };
    const Case cases[] = {
        { Skin::LABELFONT(), true, 11 },
        { Skin::BUTTONFONT(), true, 11 },
        { Skin::TEXTFIELDFONT(), false, 11 },
        { Skin::MENUFONT(), false, 11 },
        { Skin::PRINTTITLEFONT(), true, 16 },
        { Skin::PRINTSUBTITLEFONT(), true, 12 },
        { Skin::GRAPHTITLEFONT(), true, 16 },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.font.bold(), c.bold);
        // QFont returns the size that was asked for, and -1 if it was set in points. QFontInfo
        // returns the size of the face found on this machine, so the next check also catches a
        // substitute of another size.
        EXPECT_EQ(c.font.pixelSize(), c.pixels);
        EXPECT_EQ(QFontInfo(c.font).pixelSize(), c.pixels);
    }
    // The face with Arial's widths that the screens' boxes are sized for.
    EXPECT_EQ(QFontInfo(Skin::LABELFONT()).family(), QStringLiteral("Liberation Sans"));
    // Only the resolved size is checked, so a font set in points passes too if it comes out at 12
    // pixels.
    EXPECT_EQ(QFontInfo(Skin::TOOLKITFONT()).pixelSize(), 12);
}

TEST(StandardApplicationSkin, ImagesAndIconsAreReadFromTheDefaultFolderByName)
{
    EXPECT_EQ(Skin::SkinLocation(), platform::InstallFolder::defaultFolder());
    // The file name is written out here and not taken from the skin, so a constant that points at
    // the wrong file shows up as a wrong colour.
    EXPECT_EQ(centre(Skin::BUTTONICON()), SkinFixture::fixtureColour(QStringLiteral("button70normal.gif")));
    EXPECT_EQ(centre(Skin::FACILRANGEBUTTONHASINFO()),
        SkinFixture::fixtureColour(QStringLiteral("facilrangeover.gif")));
    EXPECT_EQ(
        centre(Skin::FACILPROBUTTONGREY()), SkinFixture::fixtureColour(QStringLiteral("facilproblank.gif")));
    EXPECT_EQ(
        centre(Skin::ERRORMESSAGE().toImage()), SkinFixture::fixtureColour(QStringLiteral("ErrorImage.gif")));
    EXPECT_EQ(centre(Skin::SMALLBANNER().toImage()),
        SkinFixture::fixtureColour(QStringLiteral("QuilloBannerSmall.jpg")));
    // The disabled previous-month button is the pressed one's file.
    EXPECT_EQ(Skin::DIARYBUTTONLEFTGREYED(), Skin::DIARYBUTTONLEFTCLICKED());
    // Only the left button shares its picture with the pressed state; the right one has a greyed
    // file of its own, so the two must differ.
    EXPECT_NE(Skin::DIARYBUTTONRIGHTGREYED(), Skin::DIARYBUTTONRIGHTCLICKED());
    // The images are compared by content, so this holds whether the two constants share one image
    // or load the same file twice.
    EXPECT_EQ(Skin::FACILCARTBUTTONCLICKED(), Skin::FACILCARTBUTTONSELECTED());
}

TEST(StandardApplicationSkin, TheWindowPicturesReadAheadAreTheFilesPictures)
{
    // Read ahead on the background pool before their first use (as the
    // program's start does), twice: the second call starts nothing more.
    Skin::readWindowPicturesAhead();
    Skin::readWindowPicturesAhead();
    EXPECT_EQ(centre(Skin::MAINBACKGROUND().toImage()),
        SkinFixture::fixtureColour(QStringLiteral("AppBackGround.gif")));
    EXPECT_EQ(centre(Skin::MAINBANNER().toImage()),
        SkinFixture::fixtureColour(QStringLiteral("ApplicationBanner.jpg")));
    EXPECT_EQ(
        centre(Skin::CORNERIMAGE().toImage()), SkinFixture::fixtureColour(QStringLiteral("cornerimage.gif")));
    // The wait has a limit, so a read that never ends fails the test and does not hang it, and no
    // read is left running into the next test.
    EXPECT_TRUE(platform::BackgroundThread::waitForAll(10000));
}

TEST(StandardApplicationSkin, NamesEveryFileOnceWithTheTablesNames)
{
    const QStringList names = Skin::fileNames();
    // 74 image constants (one file shared by two diary constants and seven
    // shared by the facilities' pressed and present states) and 23 icons.
    EXPECT_EQ(names.size(), 74 - 1 - 7 + 23);
    for (const char *name : { "button70normal.gif", "facilclubselectedover.gif", "facilgreenblank.gif",
             "facilbuttonssmallchange.gif", "ApplicationBanner.jpg", "QuilloBannerPrint.jpg",
             "calendarHasEntries.gif", "ErrorImage.gif", "praccardimg.gif", "AppIcon.gif" })
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // Every name the skin lists needs a file in the fixture folder, so a picture added to the skin
    // must be added there too.
    for (const QString &name : names)
        EXPECT_TRUE(QFile::exists(QDir(Skin::SkinLocation()).filePath(name))) << name.toStdString();
}

} // namespace
} // namespace golf
