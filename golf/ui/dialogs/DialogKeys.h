#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>

#include <vector>

class QDialog;

namespace golf {

// The keys of every dialog and message box, one rule for all:
// - no push button is a default unless the dialog names one, which then
//   also has the focus when the dialog shows, unless it is a form's action,
//   which leaves the focus on the form's first field;
// - Return or Enter presses the focused push button, unless it is the Help
//   button or one that deletes or discards (takesNoReturn), which answer
//   Space or a click only;
// - Return or Enter in a one-line field commits the field as leaving it
//   does, and presses nothing but that default, and only a default that
//   Return may press; so does Return on any other widget;
// - Escape presses the dialog's Escape button (a shown "Cancel" where the
//   dialog names none), otherwise closes the dialog as its close box does;
// - Tab and Shift+Tab go through the shown, enabled, editable widgets in
//   reading order (rows top to bottom, each left to right, a panel's widgets
//   together), read-only fields skipped.
class DialogKeys : public QObject
{
public:
    explicit DialogKeys(QDialog &dialog);

    // Whether the default takes the focus when the dialog shows (a
    // preselected answer) or leaves it on the first field (a form's action).
    enum class Focus { Takes, Stays };

    // The button Return presses; none by default. A button Return may not
    // press still takes the focus, and Return then presses nothing.
    void setDefaultButton(QPushButton *button, Focus focus = Focus::Takes);
    // The button Escape presses in place of a "Cancel" or the close box.
    void setEscapeButton(QAbstractButton *button);

    // Marks a button whose press deletes or discards (a record's Delete, a
    // draw over entered results): Return never presses it. Buttons reading
    // "Delete...", "Remove...", "Reset...", "Clear..." or "Don't Save..." and
    // the Help button need no mark.
    static void takesNoReturn(QAbstractButton &button);
    // Whether Return may press the button: shown, enabled and none of the
    // above.
    static bool answersReturn(const QAbstractButton &button);

    // Moves the focus to the next (or previous) tab stop, wrapping round;
    // false when the dialog has none.
    bool focusNextPrevChild(bool next);

    // The widgets Tab visits inside `container`, in reading order.
    static std::vector<QWidget *> tabStops(const QWidget &container);
    // Whether the focus may rest on `widget`: shown, enabled, taking Tab,
    // and not a read-only field.
    static bool isTabStop(const QWidget &widget, const QWidget &container);
    // Whether `b` comes before `a` in reading order beyond doubt: wholly
    // above it, or in the same row (the middle of each within the height of
    // the other) and wholly to its left.
    static bool readsBefore(const QRect &b, const QRect &a);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearDefaults();
    void pressReturn();
    void pressEscape();

    QDialog &dialog;
    QPointer<QPushButton> defaultButton;
    Focus defaultFocus = Focus::Takes;
    QPointer<QAbstractButton> escapeButton;
    bool escapeButtonNamed = false;
};

} // namespace golf
