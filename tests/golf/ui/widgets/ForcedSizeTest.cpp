/*
 * Checks that widgets with a forced height, or a forced size, keep it whatever rectangle they are
 * given. A table pairs a way of building and placing each widget with a requested rectangle and
 * the size that must come out. Each row builds a fresh widget, places it through setBounds, then
 * compares both the widget's geometry and the caller's own rectangle. The second test places
 * widgets through setGeometry and through a temporary rectangle.
 */
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardGeneralIconButton.h"
#include "golf/ui/widgets/StandardGeneralIconButtonSimple.h"
#include "golf/ui/widgets/StandardIconButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardPassword.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace golf {
namespace {

using Skin = StandardApplicationSkin;

// Hides the widget's type behind one signature, so that a single table can hold all the widgets.
// The rectangle stays a reference down to setBounds, which must write the forced size into it; a
// copy taken here would leave the caller's rectangle unchanged.
template <typename W> std::function<QRect(QRect &)> placing(std::function<std::unique_ptr<W>()> make)
{
    return [make](QRect &r) {
        auto widget = make();
        widget->setBounds(r);
        return widget->geometry();
    };
}

// For widgets built without arguments. W has to be named by the caller in both forms, as it cannot
// be deduced from a lambda.
template <typename W> std::function<QRect(QRect &)> placing()
{
    return placing<W>([] { return std::make_unique<W>(); });
}

TEST(ForcedSize, SetBoundsForcesTheSizeOnTheWidgetAndOnTheCallersRectangle)
{
    struct Case
    {
        const char *widget;
        std::function<QRect(QRect &)> place;
        QRect given;
        QSize forced;
    };
    // The requests err both ways: a label asked to be 40 high comes out at 15, and a check box
    // asked to be 3 high is raised to 15. Widths are kept except for the facility and image
    // buttons, where 10 by 10 and 200 by 100 both become 53 by 48.
    const Case cases[] = {
        { "label", placing<StandardLabel>(), QRect(7, 9, 100, 40), QSize(100, 15) },
        { "check box", placing<StandardCheckBox>(), QRect(0, 0, 120, 3), QSize(120, 15) },
        { "radio button", placing<StandardRadioButton>(), QRect(5, 5, 80, 40), QSize(80, 20) },
        { "text field", placing<StandardTextField>(), QRect(5, 5, 150, 23), QSize(150, 20) },
        { "password", placing<StandardPassword>(), QRect(5, 5, 150, 30), QSize(150, 20) },
        { "combo box", placing<StandardComboBox>(), QRect(5, 5, 150, 25), QSize(150, 20) },
        { "button", placing<StandardButton>(), QRect(115, 90, 60, 23), QSize(60, 25) },
        { "small button", placing<StandardSmallButton>(), QRect(10, 10, 50, 60), QSize(50, 20) },
        { "facility button",
            placing<StandardIconButton>([] { return std::make_unique<StandardIconButton>(2); }),
            QRect(3, 4, 10, 10), QSize(53, 48) },
        { "facility button, large",
            placing<StandardIconButton>([] { return std::make_unique<StandardIconButton>(6); }),
            QRect(3, 4, 200, 100), QSize(53, 48) },
        { "four-image button", placing<StandardGeneralIconButton>([] {
             return std::make_unique<StandardGeneralIconButton>(DialogMode::View,
                 Skin::DEFAULTCARDBUTTONICONSELECTED(), Skin::DEFAULTCARDBUTTONICONSELECTED(),
                 Skin::DEFAULTCARDBUTTONICONNOTSELECTED(), Skin::DEFAULTCARDBUTTONICONOVER(), QString());
         }),
            QRect(1, 2, 50, 5), QSize(20, 20) },
        { "two-image button", placing<StandardGeneralIconButtonSimple>([] {
             return std::make_unique<StandardGeneralIconButtonSimple>(
                 Skin::VIEW(), Skin::VIEWGREY(), QString());
         }),
            QRect(1, 2, 33, 44), QSize(20, 20) },
    };
    for (const Case &c : cases) {
        // A working copy, since placing writes into it while the expected rectangles are still
        // built from the original.
        QRect r = c.given;
        const QRect placed = c.place(r);
        EXPECT_EQ(placed, QRect(c.given.topLeft(), c.forced)) << c.widget;
        EXPECT_EQ(r, QRect(c.given.topLeft(), c.forced)) << c.widget;
    }
}

TEST(ForcedSize, PlacingWithoutSetBoundsKeepsTheForcedHeight)
{
    StandardLabel label;
    label.setGeometry(0, 0, 100, 40);
    EXPECT_EQ(label.size(), QSize(100, 15));
    label.setBounds(QRect(3, 4, 90, 30));
    EXPECT_EQ(label.geometry(), QRect(3, 4, 90, 15));
    StandardIconButton facility(StandardIconButton::SHOP);
    facility.setGeometry(0, 0, 10, 10);
    EXPECT_EQ(facility.size(), QSize(53, 48));
}

} // namespace
} // namespace golf
