/*
 * Checks the geometry, stacking and painting of the two panel classes that dialogs are built from.
 * The frame panel makes room for a title by moving the children it already has, and it keeps its
 * own look whatever palette it is given. The standard panel keeps a background widget behind its
 * children and resizes it with itself, until it is made printable. Painted results are read back
 * as single pixels and compared with skin or fixture colours.
 */
#include "SkinFixture.h"

#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"
#include "tests/golf/ui/dialogs/StandardPanelChildren.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace golf {
namespace {

using Skin = StandardApplicationSkin;

TEST(StandardFramePanel, ATitlePushesEveryChildDownAndGrowsThePanel)
{
    struct Case
    {
        bool small;
        int shift;
    };
    // The large title takes 20 pixels and the small one 17. With 20, the child at y 50 moves to 70
    // and the panel grows from 80 to 100.
    for (const Case &c : { Case { false, 20 }, Case { true, 17 } }) {
        StandardFramePanel panel;
        panel.setGeometry(5, 5, 200, 80);
        auto *first = new StandardLabel(QStringLiteral("Name"), &panel);
        first->setBounds(10, 0, 60, 15);
        // A plain QWidget next to a StandardLabel shows that the shift does not depend on the
        // class of the child. Both are placed before the title is added, because that call moves
        // the children present.
        auto *second = new QWidget(&panel);
        second->setGeometry(30, 50, 40, 20);
        if (c.small)
            panel.addSmallLabel(QStringLiteral("Details"));
        else
            panel.addLabel(QStringLiteral("Details"));
        EXPECT_EQ(first->pos(), QPoint(10, c.shift));
        EXPECT_EQ(second->pos(), QPoint(30, 50 + c.shift));
        EXPECT_EQ(panel.size(), QSize(200, 80 + c.shift));
        // The title is used through this pointer below, so a null one must end the test here.
        ASSERT_NE(panel.getTitle(), nullptr);
        EXPECT_EQ(panel.getTitle()->geometry(), QRect(0, 0, 200, c.shift));
        // After a resize the title follows the new width and keeps its height.
        panel.setSize(260, 120);
        EXPECT_EQ(panel.getTitle()->geometry(), QRect(0, 0, 260, c.shift));
    }
}

TEST(StandardFramePanel, ItsLookCannotBeChanged)
{
    StandardFramePanel panel;
    panel.resize(100, 50);
    QPalette red = panel.palette();
    red.setColor(QPalette::Window, Qt::red);
    // Both setters are called as on any widget, but the colour and the fill flag read back
    // afterwards are the panel's own.
    panel.setPalette(red);
    panel.setAutoFillBackground(true);
    EXPECT_EQ(panel.palette().color(QPalette::Window), Skin::PANELFRAMEBACKGROUNDCOLOR);
    EXPECT_FALSE(panel.autoFillBackground());
    // Not filled: the middle shows what lies behind it.
    QWidget behind;
    behind.resize(100, 50);
    QPalette blue = behind.palette();
    blue.setColor(QPalette::Window, Qt::blue);
    behind.setPalette(blue);
    // The parent fills itself with blue, so the middle pixel stays blue only if the panel on top
    // leaves its inside unpainted.
    behind.setAutoFillBackground(true);
    auto *onTop = new StandardFramePanel(&behind);
    onTop->setGeometry(0, 0, 100, 50);
    EXPECT_EQ(testing::paint(behind).pixelColor(50, 25), QColor(Qt::blue));
}

TEST(StandardPanel, ChildrenAlwaysLieInFrontOfTheBackground)
{
    StandardPanel panel;
    panel.setBounds(0, 0, 200, 100);
    ASSERT_NE(platform::Children<StandardPanel>::getBackground(panel), nullptr);
    // The background leaves a border of 2 pixels on each side: 200 - 4 = 196 and 100 - 4 = 96.
    EXPECT_EQ(platform::Children<StandardPanel>::getBackground(panel)->geometry(), QRect(2, 2, 196, 96));
    auto *label = new StandardLabel(QStringLiteral("Par"));
    panel.add(label);
    // Setting the images again after a child was added must not bring the background in front of
    // that child.
    panel.setBackgroundImages();
    auto *later = new StandardLabel(QStringLiteral("SSS"));
    panel.add(later, QString());
    // Qt paints siblings in the order of children(), the first one at the back, so the index tells
    // what covers what.
    const QList<QObject *> order = panel.children();
    EXPECT_EQ(order.first(), platform::Children<StandardPanel>::getBackground(panel));
    EXPECT_GT(order.indexOf(label), order.indexOf(platform::Children<StandardPanel>::getBackground(panel)));
    EXPECT_GT(order.indexOf(later), order.indexOf(label));
    panel.setBounds(QRect(0, 0, 300, 150));
    EXPECT_EQ(platform::Children<StandardPanel>::getBackground(panel)->geometry(), QRect(2, 2, 296, 146));
    const QImage picture = testing::paint(panel);
    // The point lies 4 pixels inside the background's left edge, at half the panel's height.
    EXPECT_EQ(picture.pixelColor(6, 75),
        testing::SkinFixture::fixtureColour(QStringLiteral("PanelBackground.gif")));
}

TEST(StandardPanel, APrintablePanelIsWhiteWithoutItsBackground)
{
    StandardPanel panel;
    panel.setBounds(0, 0, 100, 60);
    // Making the panel printable drops the background, so the getter gives null from here on and
    // the panel paints plain white.
    panel.setPrintable();
    EXPECT_EQ(platform::Children<StandardPanel>::getBackground(panel), nullptr);
    EXPECT_EQ(testing::paint(panel).pixelColor(50, 30), Skin::WHITE);
}

} // namespace
} // namespace golf
