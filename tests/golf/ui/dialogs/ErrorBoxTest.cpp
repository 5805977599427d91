/*
 * Drives the message box as a user would and checks what it shows and what it answers. The tests
 * build boxes of the different kinds, reach their buttons and text area through
 * platform::Children, click or send keys, and then read getSelectedOption. Tests that use the
 * keyboard on a box they built call showActive first, because the keys go to the application's
 * focus widget. Where the blocking selectedOption is tested, a zero timer is armed beforehand and
 * answers the box from inside its event loop.
 */
#include "SkinFixture.h"

#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "tests/golf/ui/dialogs/ErrorBoxChildren.h"
#include "tests/golf/ui/dialogs/StandardDialogChildren.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

namespace golf {
namespace {

// Short enough to fit the text area at its normal height of 60, so boxes built with it keep their
// basic size.
const ErrorMessage message(
    QStringLiteral("Invalid Handicap"), QStringLiteral("The handicap must be a number."));

TEST(ErrorBox, EachTypeShowsItsButtonsAndTakesItsSize)
{
    struct Case
    {
        ErrorBox::Kind type;
        QSize size;
        QStringList visible;
        QList<QRect> bounds;
        QRect icon;
    };
    // The frame is 290 or 400 wide and the dialog adds 46, giving 336 and 446. The buttons are
    // centred under the frame as a row: OK and Cancel take 60 + 10 + 60 = 130, so the first starts
    // at 20 + (290 - 130) / 2 = 100. The icon starts 58 left of the dialog's right edge, at 278 or
    // 388.
    const Case cases[] = {
        { ErrorBox::OK_BOX, QSize(336, 226), { "OK" }, { QRect(135, 151, 60, 25) }, QRect(278, 4, 32, 32) },
        { ErrorBox::OK_CANCEL_BOX, QSize(336, 226), { "OK", "Cancel" },
            { QRect(100, 151, 60, 25), QRect(170, 151, 60, 25) }, QRect(278, 4, 32, 32) },
        { ErrorBox::SAVE_CONFIRM, QSize(446, 226), { "Save File", "Save File As...", "Don't Save & Close" },
            { QRect(20, 151, 130, 25), QRect(155, 151, 130, 25), QRect(290, 151, 130, 25) },
            QRect(388, 4, 32, 32) },
    };
    for (const Case &c : cases) {
        ErrorBox box(nullptr, 100, 100, message, c.type);
        EXPECT_EQ(box.size(), c.size) << int(c.type);
        // The place asked for, (100, 100), is moved by 40 each way.
        EXPECT_EQ(box.pos(), QPoint(140, 140)) << int(c.type);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Invalid Handicap"));
        EXPECT_EQ(platform::Children<ErrorBox>::getErrorMessageArea(box)->toPlainText(),
            QStringLiteral("The handicap must be a number."));
        // isHidden reads the widget's own flag, so it can be asked before the box is shown.
        // isVisible, used for the buttons below, is true only once the box is on screen.
        EXPECT_TRUE(platform::Children<StandardDialog>::getPrintButton(box)->isHidden());
        EXPECT_TRUE(platform::Children<StandardDialog>::getHelpButton(box)->isHidden());
        box.show();
        QStringList shown;
        QList<QRect> shownBounds;
        // The order of this list must match the order of the expected texts and bounds, as the
        // lists are compared whole.
        for (StandardButton *button : { platform::Children<ErrorBox>::getSaveButton(box),
                 platform::Children<ErrorBox>::getSaveAsButton(box),
                 platform::Children<ErrorBox>::getNoSaveButton(box),
                 platform::Children<ErrorBox>::getOkButton(box),
                 platform::Children<ErrorBox>::getCancelButton(box) }) {
            if (button->isVisible()) {
                shown.append(button->text());
                shownBounds.append(button->geometry());
            }
        }
        EXPECT_EQ(shown, c.visible) << int(c.type);
        EXPECT_EQ(shownBounds, c.bounds) << int(c.type);
        EXPECT_EQ(platform::Children<ErrorBox>::getImage(box)->geometry(), c.icon) << int(c.type);
        // The text area is 20 narrower than the frame round it: 290 - 20 = 270 and 400 - 20 = 380.
        const int textWidth = c.type == ErrorBox::SAVE_CONFIRM ? 380 : 270;
        EXPECT_EQ(platform::Children<ErrorBox>::getErrorMessageArea(box)->size(), QSize(textWidth, 60))
            << int(c.type);
    }
}

TEST(ErrorBox, TheErrorIconPaintsInTheBannerInFrontOfEverything)
{
    // The two kinds differ in width, so the icon is looked for at two places.
    for (ErrorBox::Kind type : { ErrorBox::OK_BOX, ErrorBox::SAVE_CONFIRM }) {
        ErrorBox box(nullptr, 0, 0, message, type);
        const QImage picture = testing::paint(box);
        const QRect icon = platform::Children<ErrorBox>::getImage(box)->geometry();
        // One point 5 pixels inside the icon's left edge, at half its height of 32, must have the
        // icon's colour. The point 5 pixels outside, still in the banner, must not, which shows
        // the icon is not simply painted across the whole banner.
        EXPECT_EQ(picture.pixelColor(icon.x() + 5, icon.y() + 16),
            testing::SkinFixture::fixtureColour(QStringLiteral("ErrorImage.gif")));
        EXPECT_NE(picture.pixelColor(icon.x() - 5, icon.y() + 16),
            testing::SkinFixture::fixtureColour(QStringLiteral("ErrorImage.gif")));
    }
}

TEST(ErrorBox, EachButtonGivesItsResultCodeAndCloses)
{
    struct Case
    {
        ErrorBox::Kind type;
        // The getters are static, so a plain function pointer lets each row name the button to
        // press.
        StandardButton *(*button)(const ErrorBox &);
        ErrorBox::Answer result;
    };
    const Case cases[] = {
        { ErrorBox::OK_BOX, &platform::Children<ErrorBox>::getOkButton, ErrorBox::OK },
        { ErrorBox::OK_CANCEL_BOX, &platform::Children<ErrorBox>::getOkButton, ErrorBox::OK },
        { ErrorBox::OK_CANCEL_BOX, &platform::Children<ErrorBox>::getCancelButton, ErrorBox::CANCEL },
        { ErrorBox::SAVE_CONFIRM, &platform::Children<ErrorBox>::getSaveButton, ErrorBox::SAVE },
        { ErrorBox::SAVE_CONFIRM, &platform::Children<ErrorBox>::getSaveAsButton, ErrorBox::SAVEAS },
        { ErrorBox::SAVE_CONFIRM, &platform::Children<ErrorBox>::getNoSaveButton, ErrorBox::NOSAVE },
    };
    for (const Case &c : cases) {
        ErrorBox box(nullptr, 0, 0, message, c.type);
        box.show();
        // Before any click the box already holds the answer of its first button. In the OK and
        // SAVE rows the answer therefore stays the same, and the box closing is what shows that
        // the click was taken.
        EXPECT_EQ(box.getSelectedOption(), c.type == ErrorBox::SAVE_CONFIRM ? ErrorBox::SAVE : ErrorBox::OK);
        QTest::mouseClick(c.button(box), Qt::LeftButton);
        // The box lives on the stack and closing only hides it, so its button and its answer can
        // still be read here.
        EXPECT_EQ(box.getSelectedOption(), c.result) << c.button(box)->text().toStdString();
        EXPECT_FALSE(box.isVisible());
    }
}

// Shows the box and makes it the active window. QApplication::focusWidget() is null while no
// window of the application has the focus, so the events must be processed before a key can be
// sent to it.
void showActive(ErrorBox &box)
{
    box.show();
    QApplication::setActiveWindow(&box);
    QApplication::processEvents();
}

TEST(ErrorBox, TheCloseBoxLeavesItOpenAndEscapeAnswersAsCancelOrTheOnlyButton)
{
    struct Case
    {
        ErrorBox::Kind type;
        bool closesOnEscape;
        ErrorBox::Answer result;
    };
    const Case cases[] = {
        { ErrorBox::OK_BOX, true, ErrorBox::OK },
        { ErrorBox::OK_CANCEL_BOX, true, ErrorBox::CANCEL },
        // The save question has no Cancel: Escape must not choose for the user.
        { ErrorBox::SAVE_CONFIRM, false, ErrorBox::SAVE },
    };
    for (const Case &c : cases) {
        ErrorBox box(nullptr, 0, 0, message, c.type);
        showActive(box);
        // close() returns false when the widget refuses the close event. The box must stay usable
        // after that, as the Escape key is tried on the same box.
        EXPECT_FALSE(box.close());
        EXPECT_TRUE(box.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(box.isVisible(), !c.closesOnEscape) << int(c.type);
        EXPECT_EQ(box.getSelectedOption(), c.result) << int(c.type);
        // Here Escape changed nothing: the box is open and the answer is still the initial SAVE. A
        // real click must still get through.
        if (!c.closesOnEscape) {
            QTest::mouseClick(platform::Children<ErrorBox>::getNoSaveButton(box), Qt::LeftButton);
            EXPECT_EQ(box.getSelectedOption(), ErrorBox::NOSAVE);
        }
    }
}

TEST(ErrorBox, TheFirstButtonHasTheFocusIsNoDefaultAndAnswersReturnOrSpace)
{
    struct Case
    {
        ErrorBox::Kind type;
        StandardButton *(*button)(const ErrorBox &);
        ErrorBox::Answer result;
    };
    const Case cases[] = {
        { ErrorBox::OK_BOX, &platform::Children<ErrorBox>::getOkButton, ErrorBox::OK },
        { ErrorBox::OK_CANCEL_BOX, &platform::Children<ErrorBox>::getOkButton, ErrorBox::OK },
        { ErrorBox::SAVE_CONFIRM, &platform::Children<ErrorBox>::getSaveButton, ErrorBox::SAVE },
    };
    for (const Case &c : cases) {
        // An answer closes the box, so each key gets a box of its own.
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Space }) {
            ErrorBox box(nullptr, 0, 0, message, c.type);
            showActive(box);
            StandardButton *first = c.button(box);
            // box.focusWidget() is the focus within this window, while the key below goes to the
            // focus widget of the application. The two agree only because showActive made the box
            // active.
            EXPECT_EQ(box.focusWidget(), first) << first->text().toStdString();
            // findChildren also returns hidden buttons, so those of the other kinds are checked as
            // well.
            for (QPushButton *button : box.findChildren<QPushButton *>())
                EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_FALSE(box.isVisible()) << first->text().toStdString();
            EXPECT_EQ(box.getSelectedOption(), c.result);
        }
    }
}

TEST(ErrorBox, APreselectedButtonIsTheDefaultHasTheFocusAndAnswersReturn)
{
    struct Case
    {
        ErrorBox::Kind type;
        ErrorBox::Answer preselected;
        StandardButton *(*button)(const ErrorBox &);
    };
    const Case cases[] = {
        { ErrorBox::OK_CANCEL_BOX, ErrorBox::CANCEL, &platform::Children<ErrorBox>::getCancelButton },
        { ErrorBox::OK_CANCEL_BOX, ErrorBox::OK, &platform::Children<ErrorBox>::getOkButton },
        { ErrorBox::SAVE_CONFIRM, ErrorBox::SAVEAS, &platform::Children<ErrorBox>::getSaveAsButton },
    };
    for (const Case &c : cases) {
        ErrorBox box(nullptr, 0, 0, message, c.type);
        // The preselection is made before the box is shown, so the box opens with the focus
        // already on the chosen button.
        box.preselect(c.preselected);
        showActive(box);
        StandardButton *chosen = c.button(box);
        EXPECT_EQ(box.focusWidget(), chosen) << chosen->text().toStdString();
        EXPECT_TRUE(chosen->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(box.isVisible()) << chosen->text().toStdString();
        EXPECT_EQ(box.getSelectedOption(), c.preselected);
    }
    // The class operation preselects as well.
    QTimer::singleShot(0, [] {
        // The key goes to the box and not to the focused button, so the answer comes through the
        // default button. The cast skips the key if some other modal widget is active.
        if (auto *box = qobject_cast<ErrorBox *>(QApplication::activeModalWidget()))
            QTest::keyClick(box, Qt::Key_Return);
    });
    // The call returns only after the box is answered, so the timer has to be armed first. CANCEL
    // differs from the initial OK, which shows that the preselection was used.
    EXPECT_EQ(ErrorBox::selectedOption(nullptr, 10, 10, message, ErrorBox::OK_CANCEL_BOX, ErrorBox::CANCEL),
        ErrorBox::CANCEL);
}

TEST(ErrorBox, SelectedOptionShowsTheBoxAndReturnsThePressedButton)
{
    // The timer fires once the event loop of the box runs. It looks for a visible ErrorBox among
    // the top-level windows, since the test has no pointer to the one that selectedOption creates.
    QTimer::singleShot(0, [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<ErrorBox *>(window); box && box->isVisible())
                QTest::mouseClick(platform::Children<ErrorBox>::getNoSaveButton(*box), Qt::LeftButton);
        }
    });
    EXPECT_EQ(ErrorBox::selectedOption(nullptr, 10, 10, message, ErrorBox::SAVE_CONFIRM), ErrorBox::NOSAVE);
}

TEST(ErrorBox, ALongMessageWrapsAtWordsAndTheBoxGrowsToShowItWhole)
{
    // The text has no line break, so it forms a single block, and the lines counted below come
    // from wrapping alone.
    const QString longText
        = QStringLiteral("The file could not be read because it is not a data file of this "
                         "program or it was damaged. Check that the file is the one you "
                         "meant to open and that the disk holding it can be read, then try "
                         "again. Text beyond the box is cut off.");
    for (const ErrorBox::Kind type : { ErrorBox::OK_BOX, ErrorBox::OK_CANCEL_BOX, ErrorBox::SAVE_CONFIRM }) {
        ErrorBox box(nullptr, 100, 100, ErrorMessage(QStringLiteral("File Error"), longText), type);
        box.show();
        // The lines are laid out for the final width of the text area, so pending events are
        // handled before they are read.
        QApplication::processEvents();
        QPlainTextEdit *area = platform::Children<ErrorBox>::getErrorMessageArea(box);
        const QTextBlock block = area->document()->firstBlock();
        ASSERT_NE(block.layout(), nullptr);
        EXPECT_GE(block.layout()->lineCount(), 4);
        // Every line ends at a word.
        for (int i = 0; i + 1 < block.layout()->lineCount(); ++i) {
            // The space at which a line wraps counts as part of that line, so its last character
            // is a space if the break fell between words. The loop stops before the last line,
            // which ends with the text.
            const QTextLine line = block.layout()->lineAt(i);
            EXPECT_EQ(longText.at(line.textStart() + line.textLength() - 1), QLatin1Char(' ')) << i;
        }
        // This mode prefers word boundaries but still breaks a single word that is wider than the
        // area.
        EXPECT_EQ(area->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Every line shows whole: nothing to scroll, the last line's foot inside.
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        // The scroll bar of a QPlainTextEdit counts lines, so a maximum of 0 means that none lies
        // out of reach.
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
        QTextCursor end(area->document());
        end.movePosition(QTextCursor::End);
        // cursorRect is given in viewport coordinates, so the foot of the last line can be
        // compared with the viewport's height directly.
        EXPECT_LE(area->cursorRect(end).bottom(), area->viewport()->height());
        // The box grew below the text; the buttons and the place stay.
        EXPECT_GT(box.height(), 226);
        EXPECT_EQ(box.pos(), QPoint(140, 140));
        const QRect frame = box.findChild<StandardFramePanel *>()->geometry();
        for (QPushButton *button : box.findChildren<QPushButton *>()) {
            // The hidden buttons of the other kinds keep no meaningful place, and named widgets
            // are not moved with the content, so both are left out.
            if (button->isVisibleTo(&box) && button->objectName().isEmpty()) {
                // QRect::bottom() is the last row inside, so 11 means a gap of 10. With the normal
                // frame at y 61 and 80 high, bottom is 140 and the buttons start at 151.
                EXPECT_EQ(button->y(), frame.bottom() + 11) << button->text().toStdString();
                EXPECT_LE(button->geometry().bottom(), box.height());
            }
        }
    }
}

TEST(ErrorBox, AMessageBeyondTheTallestBoxScrollsByWholeLines)
{
    // Eighty sentences on one line, over 2000 characters, need more height than the text area may
    // take.
    const QString text
        = QStringList(80, QStringLiteral("The file could not be read.")).join(QLatin1Char(' '));
    ErrorBox box(nullptr, 0, 0, ErrorMessage(QStringLiteral("File Error"), text), ErrorBox::OK_BOX);
    box.show();
    QApplication::processEvents();
    QPlainTextEdit *area = platform::Children<ErrorBox>::getErrorMessageArea(box);
    // The area grows past its normal height but stops at MaxTextHeight, and from there the scroll
    // bar takes over.
    EXPECT_LE(area->height(), ErrorBox::MaxTextHeight);
    EXPECT_GT(area->height(), ErrorBox::TextHeight);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    // No line is cut at the foot of the area.
    const int foot = area->viewport()->height();
    // This cursor is separate from the one the widget shows, so moving it does not scroll the
    // area, and the positions stay relative to the first line.
    QTextCursor line(area->document());
    int shown = 0;
    // Down moves by one wrapped line and returns false on the last one, which ends the loop. Lines
    // that start below the foot are out of sight and are not checked; one that starts above it
    // must also end there.
    do {
        const QRect at = area->cursorRect(line);
        if (at.top() < foot) {
            EXPECT_LE(at.bottom(), foot) << "line " << shown;
            ++shown;
        }
    } while (line.movePosition(QTextCursor::Down));
    // Guards the loop itself: without a fair number of visible lines its checks would prove
    // little.
    EXPECT_GT(shown, 10);
}

} // namespace
} // namespace golf
