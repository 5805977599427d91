/*
 * Tests how the standard dialogs answer Tab, Return, Enter and Escape. Small dialogs built here,
 * and the ErrorBox, are shown and made active; then keys go to the focused widget, and signal
 * spies or connected lambdas record which buttons were clicked. Tab has to follow the positions of
 * the widgets and not the order of their creation. Return may press a focused or default button
 * unless that button is barred from it, and Escape presses Cancel or else acts as the close box.
 * The reading order rule is also tested on bare rectangles.
 */
#include "golf/ui/dialogs/DialogKeys.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextArea.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/ui/dialogs/StandardDialogChildren.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace golf {
namespace {

// A form built out of reading order: the second row first, then a panel
// whose two fields sit side by side, then the first row; a read-only, a
// disabled and a hidden field that Tab must pass by.
class FormDialog : public StandardDialog
{
public:
    // Disabled stands for a dialog that refuses to close: closeEvent() ignores the event, so
    // close() leaves it open.
    enum class CloseBox { Works, Disabled };

    explicit FormDialog(bool withCancel, CloseBox closeBox = CloseBox::Works)
        : StandardDialog(nullptr, QStringLiteral("Form"), Modality::Modal, QStringLiteral("form"))
        , closeBox(closeBox)
    {
        // "high" is made before "low" though it stands to its right. Tabbing by creation order
        // would therefore fail the test.
        high = field(QStringLiteral("high"), QRect(200, 40, 80, 20));
        low = field(QStringLiteral("low"), QRect(100, 40, 80, 20));
        readOnly = field(QStringLiteral("read-only"), QRect(300, 40, 80, 20));
        readOnly->setEditable(false);
        auto *panel = new StandardPanel(this);
        // The fields in this panel use its coordinates: y 10 here is y 90 in the dialog, below the
        // row at 40.
        panel->setBounds(0, 80, 400, 40);
        right = field(QStringLiteral("right"), QRect(200, 10, 80, 20), panel);
        left = field(QStringLiteral("left"), QRect(10, 10, 80, 20), panel);
        disabled = field(QStringLiteral("disabled"), QRect(300, 10, 80, 20), panel);
        disabled->setEnabled(false);
        hidden = field(QStringLiteral("hidden"), QRect(100, 10, 80, 20), panel);
        hidden->hide();
        first = field(QStringLiteral("first"), QRect(0, 0, 80, 20));
        check = new StandardCheckBox(QStringLiteral("Check"), this);
        check->setGeometry(100, 0, 80, 20);
        ok = new StandardButton(QStringLiteral("OK"), this);
        ok->setBounds(0, 140, 60, 25);
        if (withCancel) {
            cancel = new StandardButton(QStringLiteral("Cancel"), this);
            cancel->setBounds(80, 140, 60, 25);
        }
        setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
        setBounds(0, 0, 0, 0);
    }

    // Makes a field in the dialog itself unless a parent is given; the parent owns it. The
    // accessible name is what names() and focusName() report, so the tests can tell the fields
    // apart.
    StandardTextField *field(const QString &name, const QRect &at, QWidget *parent = nullptr)
    {
        auto *made = new StandardTextField(parent ? parent : this);
        made->setAccessibleName(name);
        made->setBounds(at);
        return made;
    }

    CloseBox closeBox;
    StandardTextField *high, *low, *readOnly, *right, *left, *disabled, *hidden, *first;
    StandardCheckBox *check;
    StandardButton *ok;
    // Stays null in a form made without Cancel, so a test that uses both kinds has to check it.
    StandardButton *cancel = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (closeBox == CloseBox::Disabled)
            event->ignore();
        else
            StandardDialog::closeEvent(event);
    }
};

// QApplication::focusWidget() is null while no window of the program is active, so showing alone
// is not enough. Running the events lets the opening focus settle before a test reads or moves it.
void showActive(QWidget &dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
}

// A widget without an accessible name is listed by its class, so OK and Cancel both read
// "golf::StandardButton". The order of the input is kept.
QStringList names(const std::vector<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << (w->accessibleName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                              : w->accessibleName());
    return out;
}

// Follows the same naming as names(), so that its answers can be compared with that list; "none"
// means nothing has the focus.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("none");
    return focus->accessibleName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                             : focus->accessibleName();
}

// Walks the whole chain once forward and once back. Each walk takes as many steps as there are
// stops, so it ends where it began and the second can start from "first" again.
TEST(DialogKeys, TabGoesInReadingOrderPassingReadOnlyDisabledAndHiddenFields)
{
    FormDialog dialog(true);
    showActive(dialog);
    // The Help button in the banner reads first; the dialog opens on its
    // first field.
    const QStringList order = { QStringLiteral("golf::StandardSmallButton"), QStringLiteral("first"),
        QStringLiteral("golf::StandardCheckBox"), QStringLiteral("low"), QStringLiteral("high"),
        QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("golf::StandardButton"),
        QStringLiteral("golf::StandardButton") };
    EXPECT_EQ(names(DialogKeys::tabStops(dialog)), order);
    EXPECT_EQ(focusName(), QStringLiteral("first"));
    const int count = int(order.size());
    QStringList forward, expectedForward;
    for (int i = 1; i <= count; ++i) {
        // The receiver is looked up again at each step, because the press before has moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
        // The walk starts at index 1, "first". With nine stops, step 8 gives (1 + 8) % 9 = 0, the
        // Help button, and step 9 is back at 1.
        expectedForward << order.at((1 + i) % count);
    }
    EXPECT_EQ(forward, expectedForward);
    QStringList backward, expectedBackward;
    for (int i = 1; i <= count; ++i) {
        // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusName();
        // The remainder of a negative number is negative in C++, hence the added count: at step 2,
        // (1 - 2) % 9 is -1, and -1 + 9 gives 8, the last stop.
        expectedBackward << order.at(((1 - i) % count + count) % count);
    }
    EXPECT_EQ(backward, expectedBackward);
    // A field that becomes editable joins the chain where it stands.
    dialog.readOnly->setEditable(true);
    // "read-only" stands just right of "high" in the same row. Reaching it shows that the chain
    // takes in a change made while the dialog is open.
    dialog.high->setFocus();
    QTest::keyClick(dialog.high, Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("read-only"));
}

// Runs the same form twice, first with no default button and then with Cancel as the default.
// Return commits the field in both, but clicks Cancel only in the second.
TEST(DialogKeys, ReturnInAFieldCommitsItAndPressesNoButtonUnlessOneIsTheDefault)
{
    for (const bool withDefault : { false, true }) {
        FormDialog dialog(true);
        if (withDefault)
            dialog.getKeys().setDefaultButton(dialog.cancel);
        showActive(dialog);
        // The spies start after the dialog is shown, so signals sent while it opened are not
        // counted.
        QSignalSpy committed(dialog.low, &StandardTextField::focusLost);
        QSignalSpy okPressed(dialog.ok, &QPushButton::clicked);
        QSignalSpy cancelPressed(dialog.cancel, &QPushButton::clicked);
        QSignalSpy helpPressed(
            platform::Children<StandardDialog>::getHelpButton(dialog), &QPushButton::clicked);
        dialog.low->setFocus();
        QTest::keyClicks(dialog.low, QStringLiteral("12"));
        QTest::keyClick(dialog.low, Qt::Key_Return);
        // The focus is still in the field at this point, so the one commit comes from Return and
        // not from leaving the field.
        EXPECT_EQ(committed.count(), 1) << withDefault;
        EXPECT_EQ(okPressed.count(), 0);
        EXPECT_EQ(helpPressed.count(), 0);
        EXPECT_EQ(cancelPressed.count(), withDefault ? 1 : 0);
        // Return itself closes nothing; the Cancel here has no handler.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.low->text(), QStringLiteral("12"));
        // Qt's own rule would make the first push button the default.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            EXPECT_EQ(button->isDefault(), withDefault && button == dialog.cancel)
                << button->text().toStdString();
    }
}

// A form whose action is the default: a one-line field, a notes area and
// "Add".
class NotesDialog : public StandardDialog
{
public:
    NotesDialog()
        : StandardDialog(nullptr, QStringLiteral("Notes"), Modality::Modal, QStringLiteral("notes"))
    {
        name = new StandardTextField(this);
        name->setBounds(QRect(0, 0, 120, 20));
        notes = new StandardTextArea(this);
        notes->setGeometry(0, 30, 200, 60);
        add = new StandardButton(QStringLiteral("Add"), this);
        add->setBounds(0, 100, 60, 25);
        // Add answers Return from elsewhere, but Focus::Stays keeps the opening focus off it: the
        // form has to open on the name field.
        getKeys().setDefaultButton(add, DialogKeys::Focus::Stays);
        setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
        setBounds(0, 0, 0, 0);
    }

    StandardTextField *name;
    StandardTextArea *notes;
    StandardButton *add;
};

// Goes from the notes area to the one-line field on one open dialog, so the click count carries
// over: 0 after the notes, 1 after the name, and still 1 once Add is disabled.
TEST(DialogKeys, AFormsActionAnswersReturnFromAFieldButNotFromATextAreaAndLeavesTheFocusOnTheField)
{
    NotesDialog dialog;
    showActive(dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.name) << "the form opens on its field, not its action";
    EXPECT_TRUE(dialog.add->isDefault());
    QSignalSpy added(dialog.add, &QPushButton::clicked);
    dialog.notes->setFocus();
    QTest::keyClicks(dialog.notes, QStringLiteral("first"));
    // A text area needs Return for itself, so the default button must not get it.
    QTest::keyClick(dialog.notes, Qt::Key_Return);
    QTest::keyClicks(dialog.notes, QStringLiteral("second"));
    EXPECT_EQ(dialog.notes->toPlainText(), QStringLiteral("first\nsecond")) << "Return starts a new line";
    EXPECT_EQ(added.count(), 0);
    QSignalSpy committed(dialog.name, &StandardTextField::focusLost);
    dialog.name->setFocus();
    QTest::keyClicks(dialog.name, QStringLiteral("Ann"));
    QTest::keyClick(dialog.name, Qt::Key_Return);
    EXPECT_EQ(committed.count(), 1) << "the field commits first";
    EXPECT_EQ(added.count(), 1);
    // Disabled, the action answers nothing.
    dialog.add->setEnabled(false);
    QTest::keyClick(dialog.name, Qt::Key_Return);
    EXPECT_EQ(added.count(), 1);
}

// Covers each pairing of a Cancel button with a working or refusing close box. With a Cancel the
// close box does not matter; without one, Escape leaves the dialog open if the close event is
// ignored.
TEST(DialogKeys, EscapePressesCancelOrClosesAsTheCloseBoxDoes)
{
    struct Case
    {
        bool withCancel;
        FormDialog::CloseBox closeBox;
        bool cancelPressed;
        bool open;
    };
    const Case cases[] = {
        { true, FormDialog::CloseBox::Works, true, false },
        // The Cancel button closes even where the close box does not.
        { true, FormDialog::CloseBox::Disabled, true, false },
        { false, FormDialog::CloseBox::Works, false, false },
        { false, FormDialog::CloseBox::Disabled, false, true },
    };
    for (const Case &c : cases) {
        FormDialog dialog(c.withCancel, c.closeBox);
        // Counts the clicks in a handler that also closes the dialog, since the form's Cancel does
        // nothing by itself.
        int cancels = 0;
        if (dialog.cancel)
            QObject::connect(dialog.cancel, &QPushButton::clicked, &dialog, [&] {
                ++cancels;
                dialog.reject();
            });
        QSignalSpy okPressed(dialog.ok, &QPushButton::clicked);
        showActive(dialog);
        // The key goes to a plain field, so Escape has to work from wherever the focus is and not
        // just from the button.
        dialog.high->setFocus();
        QTest::keyClick(dialog.high, Qt::Key_Escape);
        EXPECT_EQ(cancels, c.cancelPressed ? 1 : 0) << c.withCancel;
        EXPECT_EQ(okPressed.count(), 0);
        EXPECT_EQ(dialog.isVisible(), c.open) << c.withCancel;
        // The result says something only about a dialog that has closed.
        if (!c.open) {
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        }
    }
}

// A dialog with a button of every kind: plain answers, a record's Delete, a
// draw marked as losing what was entered, and the Help button of its banner.
// A field, a choice and one button, as the country chooser has.
class OneButtonDialog : public StandardDialog
{
public:
    // The text decides the case: with "OK" the lone button takes Return from the field or the
    // choice, with "Delete" it does not.
    explicit OneButtonDialog(const QString &text)
        : StandardDialog(nullptr, QStringLiteral("One Button"), Modality::Modal, QStringLiteral("one"))
    {
        field = new StandardTextField(this);
        field->setBounds(QRect(0, 0, 80, 20));
        combo = new QComboBox(this);
        combo->addItems({ QStringLiteral("Afghanistan"), QStringLiteral("Albania") });
        combo->setGeometry(100, 0, 120, 20);
        (new StandardButton(text, this))->setBounds(0, 40, 60, 25);
        setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
        setBounds(0, 0, 0, 0);
    }

    StandardTextField *field = nullptr;
    QComboBox *combo = nullptr;
};

// Puts buttons that Return may press beside ones it may not, next to a field and a check box. Only
// "Draw" is marked by hand; "Delete" and "Don't Save & Close" get no mark here and still have to
// refuse Return.
class ButtonsDialog : public StandardDialog
{
public:
    ButtonsDialog()
        : StandardDialog(nullptr, QStringLiteral("Buttons"), Modality::Modal, QStringLiteral("buttons"))
    {
        field = new StandardTextField(this);
        field->setBounds(QRect(0, 0, 80, 20));
        check = new StandardCheckBox(QStringLiteral("Check"), this);
        check->setGeometry(100, 0, 80, 20);
        // The buttons are 60 wide and start 70 apart, so they stand in one row without touching.
        int x = 0;
        for (const QString &text : { QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Delete"),
                 QStringLiteral("Don't Save & Close"), QStringLiteral("Draw") }) {
            auto *made = new StandardButton(text, this);
            made->setBounds(x, 40, 60, 25);
            x += 70;
        }
        // Comes after the loop, because button() finds only what exists already and its result is
        // dereferenced at once.
        DialogKeys::takesNoReturn(*button(QStringLiteral("Draw")));
        setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
        setBounds(0, 0, 0, 0);
    }

    // Finds a button by its exact text, or returns null if there is none. Help belongs to the
    // dialog's banner and is fetched through the test access.
    QPushButton *button(const QString &text) const
    {
        if (text == u"Help")
            return platform::Children<StandardDialog>::getHelpButton(*this);
        for (QPushButton *b : findChildren<QPushButton *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    StandardTextField *field;
    StandardCheckBox *check;
};

// Runs the table for both Return and the keypad's Enter, with a new dialog for each case. A
// focused button comes before the default one: with Cancel focused and OK as default, only Cancel
// is pressed. A focused button that refuses Return does not pass it on to the default either.
TEST(DialogKeys, ReturnPressesTheFocusedButtonButNeverHelpOrOneThatDeletesOrDiscards)
{
    // Chooses the dialog to build. The first three are the ones defined above, the others are
    // kinds of ErrorBox, two of them with a preselected button.
    enum class Box {
        Buttons,
        OnlyOk,
        OnlyDelete,
        Ok,
        OkCancel,
        OkCancelKeepingThings,
        Save,
        SaveWithDontSavePreselected
    };
    struct Case
    {
        Box box;
        // The focused widget: a button's text, "field" or "check".
        QString focus;
        // The button the dialog names as its default, if any.
        QString defaultButton;
        // What Return presses; "" for nothing.
        QString pressed;
    };
    // clang-format off
    const Case cases[] = {
        // The program's dialogs.
        { Box::Buttons, "OK", "", "OK" },
        { Box::Buttons, "Cancel", "", "Cancel" },
        { Box::Buttons, "Cancel", "OK", "Cancel" },
        { Box::Buttons, "Delete", "", "" },
        { Box::Buttons, "Delete", "OK", "" },
        { Box::Buttons, "Don't Save & Close", "", "" },
        { Box::Buttons, "Draw", "", "" },
        { Box::Buttons, "Help", "", "" },
        { Box::Buttons, "Help", "OK", "" },
        // In a field or on a check box only a default that Return may press.
        { Box::Buttons, "field", "", "" },
        { Box::Buttons, "field", "OK", "OK" },
        { Box::Buttons, "field", "Delete", "" },
        { Box::Buttons, "field", "Draw", "" },
        { Box::Buttons, "check", "OK", "OK" },
        { Box::Buttons, "check", "Delete", "" },
        // A dialog of one button (the country chooser): in a field or a
        // choice, Return presses it where it may.
        { Box::OnlyOk, "field", "", "OK" },
        { Box::OnlyOk, "combo", "", "OK" },
        { Box::OnlyOk, "OK", "", "OK" },
        { Box::OnlyDelete, "field", "", "" },
        { Box::OnlyDelete, "combo", "", "" },
        // The message box: "File Error", "File Exists", "File Not Saved".
        { Box::Ok, "OK", "", "OK" },
        { Box::OkCancel, "OK", "", "OK" },
        { Box::OkCancel, "Cancel", "", "Cancel" },
        { Box::Save, "Save File", "", "Save File" },
        { Box::Save, "Save File As...", "", "Save File As..." },
        { Box::Save, "Don't Save & Close", "", "" },
        { Box::SaveWithDontSavePreselected, "Don't Save & Close", "", "" },
        // A question whose "Cancel" is preselected: its "OK" draws over results.
        { Box::OkCancelKeepingThings, "Cancel", "", "Cancel" },
        { Box::OkCancelKeepingThings, "OK", "", "" },
    };
    // clang-format on
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        for (const Case &c : cases) {
            // Names the case in a failure message, such as "Delete / default OK".
            const std::string what = c.focus.toStdString() + " / default " + c.defaultButton.toStdString();
            std::unique_ptr<StandardDialog> dialog;
            const ErrorMessage message(QStringLiteral("File Error"), QStringLiteral("It cannot be read."));
            switch (c.box) {
            case Box::Buttons:
                dialog = std::make_unique<ButtonsDialog>();
                break;
            case Box::OnlyOk:
                dialog = std::make_unique<OneButtonDialog>(QStringLiteral("OK"));
                break;
            case Box::OnlyDelete:
                dialog = std::make_unique<OneButtonDialog>(QStringLiteral("Delete"));
                break;
            case Box::Ok:
                dialog = std::make_unique<ErrorBox>(nullptr, 0, 0, message, ErrorBox::OK_BOX);
                break;
            case Box::OkCancel:
            case Box::OkCancelKeepingThings:
                dialog = std::make_unique<ErrorBox>(nullptr, 0, 0, message, ErrorBox::OK_CANCEL_BOX);
                // Preselecting Cancel also changes what OK does: in this box a focused OK no
                // longer takes Return, while in the plain OK and Cancel box it does.
                if (c.box == Box::OkCancelKeepingThings)
                    static_cast<ErrorBox &>(*dialog).preselect(ErrorBox::CANCEL);
                break;
            case Box::Save:
            case Box::SaveWithDontSavePreselected:
                dialog = std::make_unique<ErrorBox>(nullptr, 0, 0, message, ErrorBox::SAVE_CONFIRM);
                // Preselecting the button that discards must not let Return press it.
                if (c.box == Box::SaveWithDontSavePreselected)
                    static_cast<ErrorBox &>(*dialog).preselect(ErrorBox::NOSAVE);
                break;
            }
            // isVisibleTo() asks whether a button would show once the dialog does, so it also
            // works before the dialog is shown, and it passes over hidden buttons.
            const auto buttonOf = [&](const QString &text) -> QPushButton * {
                if (text == u"Help")
                    return platform::Children<StandardDialog>::getHelpButton(*dialog);
                for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
                    if (b->text() == text && b->isVisibleTo(dialog.get()))
                        return b;
                }
                return nullptr;
            };
            // The default is named before the dialog is shown, as a dialog would do it in its
            // constructor.
            if (!c.defaultButton.isEmpty())
                dialog->getKeys().setDefaultButton(buttonOf(c.defaultButton));
            QStringList pressed;
            // Records the clicks by button text in the order they come, so that a second, unwanted
            // press would show up too.
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                QObject::connect(
                    b, &QPushButton::clicked, dialog.get(), [&pressed, b] { pressed << b->text(); });
            showActive(*dialog);
            QWidget *focus = nullptr;
            // "field", "check" and "combo" are looked up by the type of the dialog. Both pointers
            // stay in scope down the else branches and are null for other dialogs, so an ErrorBox
            // ends at the lookup by button text.
            if (auto *buttons = dynamic_cast<ButtonsDialog *>(dialog.get()); buttons && c.focus == u"field")
                focus = buttons->field;
            else if (buttons && c.focus == u"check")
                focus = buttons->check;
            else if (auto *one = dynamic_cast<OneButtonDialog *>(dialog.get()); one && c.focus == u"field")
                focus = one->field;
            else if (one && c.focus == u"combo")
                focus = one->combo;
            else
                focus = buttonOf(c.focus);
            // Stops the test before a null pointer is used, for example after a misspelt button
            // text in the table.
            ASSERT_TRUE(focus) << what;
            focus->setFocus(Qt::TabFocusReason);
            // Without the focus in the right place, the key press would test some other case.
            ASSERT_EQ(QApplication::focusWidget(), focus) << what;
            // The keypad's Enter carries the keypad modifier, as it does from a real keyboard.
            QTest::keyClick(focus, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(pressed, c.pressed.isEmpty() ? QStringList {} : QStringList { c.pressed }) << what;
            // A button Return may not press is never the toolkit's default either.
            for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
                // Qt can make a focused push button the default on its own. While the dialog is
                // open, a button that refuses Return must not gain that role.
                if (b->isDefault() && dialog->isVisible())
                    EXPECT_TRUE(DialogKeys::answersReturn(*b)) << what << ": " << b->text().toStdString();
            }
            // A message box closes with its answer and stays open without one.
            if (auto *box = dynamic_cast<ErrorBox *>(dialog.get()))
                EXPECT_EQ(box->isVisible(), c.pressed.isEmpty()) << what;
            // Space still presses any button.
            if (c.pressed.isEmpty() && dialog->isVisible() && qobject_cast<QPushButton *>(focus)) {
                // Refusing Return must not disable the button. Nothing has been recorded so far,
                // so the list has to hold just this one press.
                QTest::keyClick(focus, Qt::Key_Space);
                EXPECT_EQ(pressed, QStringList { c.focus }) << what;
            }
        }
    }
}

// Tests the rule behind the tab order: whether rectangle b clearly comes before a. False can mean
// that it comes after or that the two have no fixed order.
TEST(DialogKeys, ReadingOrderKeepsRowsByTheirTopsAndLeftEdges)
{
    struct Case
    {
        QRect b;
        QRect a;
        bool before;
    };
    // In the second case b is 2 pixels lower than a but still in its row, so the left edge decides
    // and not the top. In the last, b spans x 40 to 90 and a starts at 60, so neither is clearly
    // to the left.
    const Case cases[] = {
        { QRect(300, 0, 50, 20), QRect(0, 30, 50, 20), true }, // a row above, however far right
        { QRect(0, 2, 50, 20), QRect(100, 0, 50, 20), true }, // the same row, to the left
        { QRect(100, 0, 50, 20), QRect(0, 2, 50, 20), false },
        { QRect(0, 30, 50, 20), QRect(300, 0, 50, 20), false },
        { QRect(40, 0, 50, 20), QRect(60, 0, 50, 20), false }, // overlapping: no order to keep
    };
    for (const Case &c : cases)
        EXPECT_EQ(DialogKeys::readsBefore(c.b, c.a), c.before) << c.b.x() << "," << c.b.y();
}

} // namespace
} // namespace golf
