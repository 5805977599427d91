/*
 * Checks the dialog base class through a small subclass whose content is a set of plain widgets.
 * setBounds is the step that lays a dialog out: it moves the content below the banner, works out
 * the size and renews the help binding, so most tests call it before they look. A fake main window
 * serves as owner and records help topics, and a recording print request takes the place of real
 * printing. The last test covers PrintObject, which carries what a dialog prints.
 */
#include "SkinFixture.h"

#include "golf/ui/dialogs/ApplicationFrame.h"
#include "golf/ui/dialogs/HelpBroker.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "tests/golf/ui/dialogs/StandardDialogChildren.h"

#include <QLabel>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

namespace golf {
namespace {

using Skin = StandardApplicationSkin;

// The main window as dialogs see it, recording the help topics asked for.
class FakeMainWindow : public QWidget, public ApplicationFrame, public HelpBroker
{
public:
    ApplicationPropertiesLocalPtr getAppPropertiesLocal() const override { return settings; }
    // The window is its own broker, so topics opened through it end up in the list below.
    HelpBroker &getHelpBroker() override { return *this; }
    void showTopic(const QString &helpID) override { topics.append(helpID); }

    // Handed out as a shared pointer, so a test can check that the dialog got this very object and
    // not one of its own.
    ApplicationPropertiesLocalPtr settings = std::make_shared<ApplicationPropertiesLocal>();
    QStringList topics;
};

// A dialog whose content is one block of widgets at the given rectangles.
class BlockDialog : public StandardDialog
{
public:
    BlockDialog(QWidget *frame, const QList<QRect> &block, PrintObject printObj = {},
        const QString &helpID = QString())
        : StandardDialog(
            frame, QStringLiteral("Block"), Modality::Modal, nullptr, std::move(printObj), helpID)
    {
        // The parts are created after the base constructor has made the banner and buttons, so
        // they come later among the children and paint in front. The dialog owns them as their
        // parent; the list only refers to them.
        for (const QRect &r : block) {
            auto *part = new QWidget(this);
            part->setGeometry(r);
            parts.append(part);
        }
        setBackgroundImage(Skin::DIALOGDEFAULTBACKGROUND());
    }

    QList<QWidget *> parts;
};

TEST(StandardDialogSizing, TheContentBlockLandsBelowTheBannerWherEverItWasBuilt)
{
    struct Case
    {
        QList<QRect> block;
        QList<QPoint> placed;
        QSize dialog;
    };
    // The block moves as a whole, and the distances inside it stay. In the third row it spans
    // (100, 100) to (300, 175), so the shift is (-80, -39) and the second part goes from (200,
    // 150) to (120, 111). The size is 200 + 46 = 246 by 75 + 70 + 41 = 186.
    const Case cases[] = {
        { { QRect(100, 100, 300, 200) }, { QPoint(20, 61) }, QSize(346, 311) },
        { { QRect(0, 0, 300, 200) }, { QPoint(20, 61) }, QSize(346, 311) },
        { { QRect(100, 100, 50, 20), QRect(200, 150, 100, 25) }, { QPoint(20, 61), QPoint(120, 111) },
            QSize(246, 186) },
        { { QRect(-30, 10, 290, 80), QRect(85, 100, 60, 25) }, { QPoint(20, 61), QPoint(135, 151) },
            QSize(336, 226) },
    };
    for (const Case &c : cases) {
        BlockDialog dialog(nullptr, c.block);
        // Only the position of this rectangle is used. The size comes from the content, so 340 by
        // 225 has no effect.
        dialog.setBounds(QRect(140, 140, 340, 225));
        for (int i = 0; i < c.placed.size(); ++i)
            EXPECT_EQ(dialog.parts[i]->pos(), c.placed[i]);
        EXPECT_EQ(dialog.size(), c.dialog);
        EXPECT_EQ(dialog.pos(), QPoint(140, 140));
        // Placing again moves nothing further.
        dialog.setBounds(QRect(10, 20, 0, 0));
        // The block already starts at (20, 61), so a second layout shifts it by nothing, and the
        // empty size passed in is ignored too.
        EXPECT_EQ(dialog.parts[0]->pos(), c.placed[0]);
        EXPECT_EQ(dialog.size(), c.dialog);
        EXPECT_EQ(dialog.pos(), QPoint(10, 20));
    }
}

TEST(StandardDialogSizing, NamedComponentsAreNeitherMeasuredNorMoved)
{
    BlockDialog dialog(nullptr, {});
    auto *content = new StandardLabel(QStringLiteral("Name"), &dialog);
    content->setBounds(50, 50, 100, 15);
    auto *named = new QWidget(&dialog);
    // An object name takes a child out of the layout. This one lies far outside the content and
    // would make the dialog much larger if it were measured.
    named->setObjectName(QStringLiteral("Legend"));
    named->setGeometry(700, 600, 400, 300);
    dialog.setBounds(QRect(0, 0, 0, 0));
    EXPECT_EQ(named->geometry(), QRect(700, 600, 400, 300));
    EXPECT_EQ(content->pos(), QPoint(20, 61));
    // Only the 100 by 15 label counts: 100 + 46 = 146 and 15 + 70 + 41 = 126.
    EXPECT_EQ(dialog.size(), QSize(146, 15 + 70 + 41));
}

TEST(StandardDialogDecorations, BannerBackgroundAndButtonsSitWhereTheProtocolPutsThem)
{
    FakeMainWindow window;
    // Given both a print object and a help ID, so that both buttons are shown.
    BlockDialog dialog(&window, { QRect(0, 0, 300, 200) }, PrintObject::of(QStringLiteral("course")),
        QStringLiteral("WhatIsQZ"));
    dialog.setBounds(QRect(40, 40, 0, 0));
    // The banner is wider than the dialog, which simply cuts it off. Its height of 41 is what the
    // layout adds above the content.
    EXPECT_EQ(
        platform::Children<StandardDialog>::getBackgroundBanner(dialog)->geometry(), QRect(0, 0, 1000, 41));
    // The background starts at 39 and so reaches 2 rows under the banner, which lies in front and
    // covers them.
    EXPECT_EQ(
        platform::Children<StandardDialog>::getBackgroundImage(dialog)->geometry(), QRect(1, 39, 1000, 700));
    // The names keep these two large labels out of the measuring; otherwise the dialog would be at
    // least 1000 wide.
    EXPECT_EQ(platform::Children<StandardDialog>::getBackgroundBanner(dialog)->objectName(),
        QStringLiteral("Background"));
    EXPECT_EQ(platform::Children<StandardDialog>::getBackgroundImage(dialog)->objectName(),
        QStringLiteral("Background"));
    EXPECT_EQ(platform::Children<StandardDialog>::getPrintButton(dialog)->text(), QStringLiteral("Print"));
    EXPECT_EQ(platform::Children<StandardDialog>::getHelpButton(dialog)->text(), QStringLiteral("Help"));
    // The layout offers a height of 60, but the button itself ends up 20 high.
    EXPECT_EQ(
        platform::Children<StandardDialog>::getPrintButton(dialog)->geometry(), QRect(346 - 140, 10, 50, 20));
    EXPECT_EQ(
        platform::Children<StandardDialog>::getHelpButton(dialog)->geometry(), QRect(346 - 80, 10, 50, 20));
    EXPECT_FALSE(platform::Children<StandardDialog>::getPrintButton(dialog)->isHidden());
    EXPECT_FALSE(platform::Children<StandardDialog>::getHelpButton(dialog)->isHidden());

    // The content paints in front of the banner, the banner in front of the background.
    const QList<QObject *> order = dialog.children();
    // A lower index among the children means further back, so these comparisons fix the painting
    // order.
    EXPECT_LT(order.indexOf(platform::Children<StandardDialog>::getBackgroundImage(dialog)),
        order.indexOf(platform::Children<StandardDialog>::getBackgroundBanner(dialog)));
    EXPECT_LT(order.indexOf(platform::Children<StandardDialog>::getBackgroundBanner(dialog)),
        order.indexOf(platform::Children<StandardDialog>::getHelpButton(dialog)));
    EXPECT_LT(order.indexOf(platform::Children<StandardDialog>::getHelpButton(dialog)),
        order.indexOf(dialog.parts[0]));

    const QImage picture = testing::paint(dialog);
    // The point is inside the banner and clear of the content, which starts at y 61, and of the
    // buttons, which start at x 206.
    EXPECT_EQ(picture.pixelColor(5, 20),
        testing::SkinFixture::fixtureColour(QStringLiteral("QuilloBannerSmall.jpg")));
}

TEST(StandardDialogDecorations, NoHelpIdNoHelpAndNoPrintObjectNoPrint)
{
    FakeMainWindow window;
    BlockDialog plain(&window, { QRect(0, 0, 100, 50) });
    plain.setBounds(QRect(0, 0, 0, 0));
    EXPECT_TRUE(platform::Children<StandardDialog>::getPrintButton(plain)->isHidden());
    EXPECT_TRUE(platform::Children<StandardDialog>::getHelpButton(plain)->isHidden());
    // Without a help ID no shortcut is made, even though the owner could open a topic.
    EXPECT_EQ(plain.getHelpShortcut(), nullptr);
    plain.show();
    QTest::keyClick(&plain, Qt::Key_F1);
    EXPECT_TRUE(window.topics.isEmpty());

    // No setBounds here: which buttons are shown is settled by the constructor. A plain int will
    // do as a print object, as only its presence matters.
    BlockDialog printOnly(&window, { QRect(0, 0, 100, 50) }, PrintObject::of(42));
    EXPECT_FALSE(platform::Children<StandardDialog>::getPrintButton(printOnly)->isHidden());
    EXPECT_TRUE(platform::Children<StandardDialog>::getHelpButton(printOnly)->isHidden());
}

TEST(StandardDialogHelp, F1AndTheHelpButtonOpenTheTopicWhenTheMainWindowOwnsTheDialog)
{
    FakeMainWindow window;
    BlockDialog dialog(&window, { QRect(0, 0, 100, 50) }, {}, QStringLiteral("PlayerAmend"));
    dialog.setBounds(QRect(0, 0, 0, 0));
    EXPECT_EQ(dialog.getApplicationPropertiesLocal(), window.settings);
    ASSERT_NE(dialog.getHelpShortcut(), nullptr);
    EXPECT_EQ(dialog.getHelpShortcut()->key(), QKeySequence(Qt::Key_F1));
    dialog.show();
    // The signal is emitted directly, so the check does not depend on the window having the
    // keyboard focus.
    emit dialog.getHelpShortcut()->activated();
    QTest::mouseClick(platform::Children<StandardDialog>::getHelpButton(dialog), Qt::LeftButton);
    // Placing again renews the binding without doubling it.
    dialog.setBounds(QRect(5, 5, 0, 0));
    QTest::mouseClick(platform::Children<StandardDialog>::getHelpButton(dialog), Qt::LeftButton);
    // One topic from the shortcut and one from each of the two clicks. A second binding left by
    // the repeated setBounds would give a fourth.
    EXPECT_EQ(window.topics, QStringList({ "PlayerAmend", "PlayerAmend", "PlayerAmend" }));
}

TEST(StandardDialogHelp, ADialogNotOwnedByTheMainWindowHasNoHelpBinding)
{
    // This owner is neither an ApplicationFrame nor a HelpBroker, so the dialog finds no settings
    // and no place to open a topic. The help button still shows, because that depends on the help
    // ID alone.
    QWidget other;
    BlockDialog dialog(&other, { QRect(0, 0, 100, 50) }, {}, QStringLiteral("PlayerAmend"));
    dialog.setBounds(QRect(0, 0, 0, 0));
    EXPECT_EQ(dialog.getApplicationPropertiesLocal(), nullptr);
    EXPECT_FALSE(platform::Children<StandardDialog>::getHelpButton(dialog)->isHidden());
    EXPECT_EQ(dialog.getHelpShortcut(), nullptr);
}

class RecordingPrintRequest : public PrintRequest
{
public:
    // Keeps only the address, which is enough to tell which dialog was handed over.
    void print(StandardDialog &dialog) override { printed.append(&dialog); }
    QList<StandardDialog *> printed;
};

TEST(StandardDialogPrint, ThePrintButtonHandsTheDialogToThePrintRequest)
{
    RecordingPrintRequest request;
    // The request is set on the class and so is shared by all dialogs. Only a plain pointer is
    // passed, so the object has to outlive its use.
    StandardDialog::setPrintRequest(&request);
    BlockDialog dialog(nullptr, { QRect(0, 0, 100, 50) }, PrintObject::of(QStringLiteral("card")));
    dialog.setBounds(QRect(0, 0, 0, 0));
    dialog.show();
    QTest::mouseClick(platform::Children<StandardDialog>::getPrintButton(dialog), Qt::LeftButton);
    // Cleared before the first ASSERT, which would leave the test on failure and keep the class
    // pointing at a local object that is gone.
    StandardDialog::setPrintRequest(nullptr);
    ASSERT_EQ(request.printed.size(), 1);
    EXPECT_EQ(request.printed[0], &dialog);
    const auto printed = dialog.getPrintObject().as<QString>();
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(*printed, QStringLiteral("card"));
}

namespace {

// The virtual destructor makes the pair polymorphic, so a lookup by the object's real class would
// be possible. The test shows that PrintObject goes by the declared class instead.
struct PrintedBase
{
    virtual ~PrintedBase() = default;
};
struct PrintedDerived : PrintedBase
{
};

} // namespace

// Printing tells a print object's class by the class it was given as: a
// subclass given as its base is the base, and given as itself is not.
TEST(PrintObject, GivesItsObjectBackOnlyAsTheClassItWasGivenAs)
{
    const auto derived = std::make_shared<PrintedDerived>();
    const PrintObject asDerived(derived);
    // The conversion to a pointer to the base happens before the PrintObject is made, so the base
    // is the class it records.
    const PrintObject asBase { std::shared_ptr<PrintedBase>(derived) };
    const PrintObject empty;
    const PrintObject nullRecord { std::shared_ptr<PrintedDerived>() };

    EXPECT_EQ(asDerived.as<PrintedDerived>(), derived);
    // Null although the object is a PrintedBase: the class asked for must match exactly, and no
    // base is searched.
    EXPECT_EQ(asDerived.as<PrintedBase>(), nullptr);
    EXPECT_EQ(asBase.as<PrintedBase>().get(), derived.get());
    EXPECT_EQ(asBase.as<PrintedDerived>(), nullptr);
    EXPECT_NE(asDerived.type(), asBase.type());

    EXPECT_FALSE(empty.has_value());
    EXPECT_EQ(empty.as<PrintedBase>(), nullptr);
    // A record's class without the record still names the class.
    EXPECT_TRUE(nullRecord.has_value());
    EXPECT_EQ(nullRecord.type(), std::type_index(typeid(PrintedDerived)));
    // has_value() alone does not promise a record, so a caller must still check the pointer that
    // as() gives.
    EXPECT_EQ(nullRecord.as<PrintedDerived>(), nullptr);

    const PrintObject value = PrintObject::of(QStringLiteral("card"));
    ASSERT_NE(value.as<QString>(), nullptr);
    EXPECT_EQ(*value.as<QString>(), QStringLiteral("card"));
    // Values made with of() follow the same rule: a wrong type gives null and no conversion is
    // tried.
    EXPECT_EQ(value.as<int>(), nullptr);
}

} // namespace
} // namespace golf
