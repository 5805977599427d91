/*
 * Checks what the image buttons paint in each state by rendering them and reading single pixels.
 * The fixture gives a colour for each image file, so one pixel inside the face tells which file
 * was drawn. The table tests set the button's own state first, then let drive show it and deliver
 * the mouse event, and paint last, because the picture holds the state of that moment. Further
 * tests cover the clear corners of the art and the flags behind the mouse states.
 */
#include "SkinFixture.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardGeneralIconButton.h"
#include "golf/ui/widgets/StandardGeneralIconButtonSimple.h"
#include "golf/ui/widgets/StandardIconButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace golf {
namespace {

using Skin = StandardApplicationSkin;
using testing::shows;
using testing::SkinFixture;

QColor fileColour(const char *file)
{
    return SkinFixture::fixtureColour(QString::fromLatin1(file));
}

// Away sends no event at all. Pressed sends a press without a release, so the button is still held
// down when it is painted.
enum class Mouse { Away, Over, Pressed };

// Shows the widget and aims the event at its middle. The event is delivered before this returns,
// so the caller can paint at once.
void drive(QWidget &widget, Mouse mouse)
{
    widget.show();
    const QPoint inside(widget.width() / 2, widget.height() / 2);
    if (mouse == Mouse::Over) {
        // The enter event is built by hand so that the result does not depend on where the real
        // pointer is. Local and scene positions are the same because the widgets driven here are
        // windows of their own.
        QEnterEvent enter(inside, inside, widget.mapToGlobal(QPointF(inside)));
        QCoreApplication::sendEvent(&widget, &enter);
    } else if (mouse == Mouse::Pressed) {
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, inside);
    }
}

TEST(ImageButtonPainting, FaceAndTextColourFollowTheState)
{
    const QColor white(255, 255, 255), yellow(255, 255, 0), gray(128, 128, 128);
    struct Case
    {
        const char *state;
        bool small;
        bool enabled;
        Mouse mouse;
        bool selected;
        const char *face;
        QColor text;
    };
    // On the ordinary button the pointer changes the text alone, and a press changes the face
    // while the text stays white. On the small button selection wins over the pointer, giving the
    // clicked face with white text, and being disabled wins over selection, giving the normal face
    // with gray text.
    const Case cases[] = {
        { "normal", false, true, Mouse::Away, false, "button70normal.gif", white },
        { "mouse over", false, true, Mouse::Over, false, "button70normal.gif", yellow },
        { "pressed", false, true, Mouse::Pressed, false, "buttonclicked.gif", white },
        { "disabled", false, false, Mouse::Away, false, "button70normal.gif", gray },
        { "disabled under the mouse", false, false, Mouse::Over, false, "button70normal.gif", gray },
        { "small, normal", true, true, Mouse::Away, false, "button70normal.gif", white },
        { "small, selected", true, true, Mouse::Away, true, "buttonclicked.gif", white },
        { "small, selected under the mouse", true, true, Mouse::Over, true, "buttonclicked.gif", white },
        { "small, disabled", true, false, Mouse::Away, true, "button70normal.gif", gray },
    };
    for (const Case &c : cases) {
        std::unique_ptr<StandardButton> button;
        if (c.small) {
            auto small = std::make_unique<StandardSmallButton>(QStringLiteral("HHH"));
            // Has to be called before the move, as the pointer is held as the base type from then
            // on.
            small->setSelectedAttribs(c.selected);
            button = std::move(small);
        } else {
            button = std::make_unique<StandardButton>(QStringLiteral("HHH"));
        }
        // 25 is the ordinary button's forced height; the small button brings it down to 20.
        button->setBounds(0, 0, 70, 25);
        button->setEnabled(c.enabled);
        drive(*button, c.mouse);
        const QImage picture = testing::paint(*button);
        EXPECT_EQ(picture.pixelColor(5, 5), fileColour(c.face)) << c.state;
        // The face, without the clear corners that show what is behind.
        const QImage face = picture.copy(picture.rect().adjusted(2, 2, -2, -2));
        EXPECT_TRUE(shows(face, c.text)) << c.state;
        // Blends of gray or yellow text with the face come near neither
        // white nor yellow.
        for (const QColor &other : { white, yellow }) {
            // A row's own text colour is skipped. A gray row is therefore checked against both
            // white and yellow, a white row against yellow alone.
            if (other != c.text) {
                EXPECT_FALSE(shows(face, other, 40)) << c.state;
            }
        }
    }
}

TEST(ImageButtonPainting, TheArtsClearCornersShowThePanelBehindWhateverItsColour)
{
    // A corner painted in one fixed colour might match one of these panels, but it cannot match
    // both the white and the red one.
    for (const QColor &panelColour :
        { Skin::DARKGREEN, Skin::STANDARDGREEN, Skin::WHITE, QColor(200, 30, 30) }) {
        QWidget panel;
        // With this set, Qt fills the panel with its palette's Window colour before the buttons
        // paint over it.
        panel.setAutoFillBackground(true);
        QPalette colours = panel.palette();
        colours.setColor(QPalette::Window, panelColour);
        panel.setPalette(colours);
        panel.resize(100, 60);
        for (const bool small : { false, true }) {
            // The panel owns the buttons through the parent argument, so they go with it at the
            // end of each round. The loop below finds both kinds, since a small button is also a
            // StandardButton.
            StandardButton *button = small ? new StandardSmallButton(QStringLiteral("Round 1"), &panel)
                                           : new StandardButton(QStringLiteral("OK"), &panel);
            // The two must not overlap. The ordinary button is forced from 20 to 25 high and
            // covers rows 5 to 29; the small one covers rows 35 to 54 of the panel's 60.
            button->setBounds(10, small ? 35 : 5, 70, 20);
        }
        const QImage picture = testing::paint(panel);
        for (const StandardButton *button : panel.findChildren<StandardButton *>()) {
            const QRect at = button->geometry();
            // QRect's right and bottom are the last pixels inside it, here 10 + 70 - 1 = 79 for
            // the right, so the corners can be read without a correction.
            for (const QPoint corner : { at.topLeft(), at.topRight(), at.bottomLeft(), at.bottomRight() }) {
                EXPECT_EQ(picture.pixelColor(corner), panelColour)
                    << panelColour.name().toStdString() << " at " << corner.x() << "," << corner.y();
            }
            // Shows that the button was really painted; the corner checks alone would also pass on
            // an empty panel.
            EXPECT_EQ(picture.pixelColor(at.left() + 5, at.top() + 5), fileColour("button70normal.gif"));
        }
    }
}

TEST(ImageButtonPainting, MouseFlagsFollowEnterLeavePressAndRelease)
{
    StandardButton button(QStringLiteral("OK"));
    button.setBounds(0, 0, 60, 25);
    drive(button, Mouse::Over);
    EXPECT_TRUE(button.isMouseOver());
    // The press takes the mouse-over flag down although the pointer has not left the button.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(button.isClicked());
    EXPECT_FALSE(button.isMouseOver());
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(button.isClicked());
    QEvent leave(QEvent::Leave);
    // The enter is repeated because the press cleared the flag. Without it the last check could
    // pass even if the leave event did nothing.
    drive(button, Mouse::Over);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.isMouseOver());
}

TEST(FacilityButtonPainting, TheFirstStateThatAppliesChoosesTheFace)
{
    struct Case
    {
        const char *state;
        bool enabled;
        bool selected;
        bool highlighted;
        bool hasInfo;
        Mouse mouse;
        const char *face;
    };
    // Rows with two states set fix the order of precedence: disabled beats present and details,
    // present beats details, and so does the mouse. Mind the file names: the face ending in
    // "selectedover" belongs to the mouse, the one ending in plain "over" to the details.
    const Case cases[] = {
        { "not present", true, false, false, false, Mouse::Away, "facilclub.gif" },
        { "disabled", false, false, false, false, Mouse::Away, "facilclubblank.gif" },
        { "disabled though present", false, true, false, true, Mouse::Away, "facilclubblank.gif" },
        { "present", true, true, false, false, Mouse::Away, "facilclubselected.gif" },
        { "present with details", true, true, false, true, Mouse::Away, "facilclubselected.gif" },
        { "highlighted", true, false, true, false, Mouse::Away, "facilclubselected.gif" },
        { "pressed", true, false, false, false, Mouse::Pressed, "facilclubselected.gif" },
        { "mouse over", true, false, false, false, Mouse::Over, "facilclubselectedover.gif" },
        { "mouse over with details", true, false, false, true, Mouse::Over, "facilclubselectedover.gif" },
        { "details", true, false, false, true, Mouse::Away, "facilclubover.gif" },
    };
    for (const Case &c : cases) {
        StandardIconButton button(StandardIconButton::CLUB, QStringLiteral("HH"));
        button.setEnabled(c.enabled);
        button.setSelected(c.selected);
        button.setHighlighted(c.highlighted);
        button.setHasInfo(c.hasInfo);
        drive(button, c.mouse);
        const QImage picture = testing::paint(button);
        // No bounds are set in this test, so this also shows that a button nobody has placed takes
        // its forced size.
        EXPECT_EQ(picture.size(), QSize(53, 48)) << c.state;
        EXPECT_EQ(picture.pixelColor(3, 3), fileColour(c.face)) << c.state;
        // The text colour depends on the enabled state alone: black in the enabled rows, whichever
        // face is drawn, and gray in the others.
        EXPECT_TRUE(shows(picture, c.enabled ? QColor(0, 0, 0) : QColor(128, 128, 128))) << c.state;
    }
}

TEST(FacilityButtonPainting, EachKindTakesItsOwnSixImages)
{
    // Indexed by kind, so the order must follow the constants from CLUB to PRO. For CLUB the loop
    // expects facilclub.gif, then facilclubblank.gif once the button is disabled.
    const char *stems[] = { "club", "shop", "range", "prac", "green", "cart", "pro" };
    for (int kind = StandardIconButton::CLUB; kind <= StandardIconButton::PRO; ++kind) {
        StandardIconButton button(kind);
        const QString stem = QStringLiteral("facil") + QString::fromLatin1(stems[kind]);
        EXPECT_EQ(testing::paint(button).pixelColor(3, 3),
            SkinFixture::fixtureColour(stem + QStringLiteral(".gif")));
        button.setEnabled(false);
        EXPECT_EQ(testing::paint(button).pixelColor(3, 3),
            SkinFixture::fixtureColour(stem + QStringLiteral("blank.gif")));
    }
}

TEST(FourImageButtonPainting, SelectedOrPressedShowsTheSelectedImage)
{
    struct Case
    {
        const char *state;
        bool selected;
        Mouse mouse;
        const char *image;
    };
    // Selection hides the mouse-over image, as the last row shows, and a press borrows the
    // selected image without selecting the button.
    const Case cases[] = {
        { "away", false, Mouse::Away, "defnotselected.gif" },
        { "over", false, Mouse::Over, "defover.gif" },
        { "pressed", false, Mouse::Pressed, "defselected.gif" },
        { "selected", true, Mouse::Away, "defselected.gif" },
        { "selected, over", true, Mouse::Over, "defselected.gif" },
    };
    for (const Case &c : cases) {
        StandardGeneralIconButton button(DialogMode::View, Skin::DEFAULTCARDBUTTONICONSELECTED(),
            Skin::BUTTONICON(), Skin::DEFAULTCARDBUTTONICONNOTSELECTED(), Skin::DEFAULTCARDBUTTONICONOVER(),
            QStringLiteral("Default card"));
        button.setSelected(c.selected);
        drive(button, c.mouse);
        EXPECT_EQ(testing::paint(button).pixelColor(10, 10), fileColour(c.image)) << c.state;
    }
}

TEST(TwoImageButtonPainting, FramesShowPressAndMouseAndSelection)
{
    const QColor red(255, 0, 0), yellow(255, 255, 0);
    const QColor view = fileColour("view.gif");
    struct Case
    {
        const char *state;
        bool enabled;
        bool selected;
        Mouse mouse;
        QColor outer;
        QColor inner;
        QColor image;
    };
    // Built just to read its palette: the background is whatever Button colour the widget has, not
    // a fixed value.
    StandardGeneralIconButtonSimple plain(Skin::VIEW(), Skin::VIEWGREY(), QString());
    const QColor background = plain.palette().color(QPalette::Button);
    // The outer frame is red for selection, mouse or press; the yellow inner frame needs the mouse
    // or a press. Where the inner frame is absent the image reaches that pixel, so inner and image
    // are equal in those rows. The disabled row is also selected and under the mouse, yet must
    // show no frame.
    const Case cases[] = {
        { "normal", true, false, Mouse::Away, background, view, view },
        { "over", true, false, Mouse::Over, red, yellow, view },
        { "pressed", true, false, Mouse::Pressed, red, yellow, view },
        { "selected", true, true, Mouse::Away, red, view, view },
        { "disabled", false, true, Mouse::Over, background, fileColour("viewgrey.gif"),
            fileColour("viewgrey.gif") },
    };
    for (const Case &c : cases) {
        StandardGeneralIconButtonSimple button(Skin::VIEW(), Skin::VIEWGREY(), QStringLiteral("View"));
        button.setEnabled(c.enabled);
        button.setSelected(c.selected);
        drive(button, c.mouse);
        const QImage picture = testing::paint(button);
        // The three probes go inwards: the corner lies on the outer frame, one pixel in on the
        // inner frame, and five pixels in on the image.
        EXPECT_EQ(picture.pixelColor(0, 0), c.outer) << c.state;
        EXPECT_EQ(picture.pixelColor(1, 5), c.inner) << c.state;
        EXPECT_EQ(picture.pixelColor(5, 5), c.image) << c.state;
    }
}

} // namespace
} // namespace golf
