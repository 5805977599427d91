/*
 * Checks what the skin and its widgets do when the folder that holds the pictures does not exist.
 * Pictures and icons come back null, while colours and fonts keep their values because they need
 * no file. The first test asserts that the folder is absent; the other two depend on the same
 * state and paint widgets into an image to show that they still draw.
 */
#include "SkinFixture.h"

#include "golf/model/ErrorMessage.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardGeneralIconButtonSimple.h"
#include "golf/ui/widgets/StandardIcon.h"
#include "golf/ui/widgets/StandardIconButton.h"
#include "platform/InstallFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace golf {
namespace {

using Skin = StandardApplicationSkin;

TEST(SkinWithoutDefaultFolder, ImagesAndIconsAreEmptyAndColoursAndFontsStay)
{
    // Fatal, because with the folder present the null checks below would say nothing about missing
    // files.
    ASSERT_FALSE(QDir(platform::InstallFolder::defaultFolder()).exists());
    EXPECT_TRUE(Skin::BUTTONICON().isNull());
    EXPECT_TRUE(Skin::FACILCLUBBUTTONGREY().isNull());
    EXPECT_TRUE(Skin::ERRORMESSAGE().isNull());
    EXPECT_TRUE(Skin::SMALLBANNER().isNull());
    EXPECT_EQ(Skin::LABELFONT().pixelSize(), 11);
    EXPECT_EQ(Skin::TIEWINNER, QColor(87, 149, 128));
}

TEST(SkinWithoutDefaultFolder, ButtonsStayLegibleAndIconsTakeNoRoom)
{
    StandardButton button(QStringLiteral("OK"));
    button.setBounds(0, 0, 60, 23);
    const QImage picture = testing::paint(button);
    // A plain face behind the white text instead of the missing image.
    EXPECT_EQ(picture.pixelColor(2, 2), Skin::STANDARDGREEN);

    StandardIconButton facility(StandardIconButton::CLUB, QStringLiteral("Club"));
    facility.setEnabled(false);
    EXPECT_FALSE(testing::paint(facility).isNull());

    StandardGeneralIconButtonSimple view(Skin::VIEW(), Skin::VIEWGREY(), QStringLiteral("View"));
    EXPECT_FALSE(testing::paint(view).isNull());

    const StandardIcon icon(Skin::APPLICATIONICON(), QStringLiteral("Fairvale"));
    // The size follows the picture, so a null icon takes 0 by 0 and not some default square.
    EXPECT_EQ(icon.size(), QSize(0, 0));
}

TEST(SkinWithoutDefaultFolder, TheMessageBoxStillTakesItsSize)
{
    ErrorBox box(
        nullptr, 100, 100, ErrorMessage(QStringLiteral("Title"), QStringLiteral("Text")), ErrorBox::OK_BOX);
    // The box must reach its full size even though the error picture is null.
    EXPECT_EQ(box.size(), QSize(336, 226));
    EXPECT_FALSE(testing::paint(box).isNull());
}

} // namespace
} // namespace golf
