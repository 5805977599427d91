/*
 * Drives an open modal dialog by keyboard and records what Tab, Return and Escape did to it.
 * KeyDriver::run polls with timers while the action blocks in the dialog's event loop, and hands
 * the first dialog to drive. That walks the Tab chain, presses Return in the fields and finally
 * Escape, then stores one Observed; dialogs opened meanwhile are noted and hidden. Escape has to
 * come last because it may end the dialog. The verdict is separate: expectKeysAnsweredAsTheyShould
 * turns a stored Observed into test expectations.
 */
#include "DialogKeyDriver.h"

#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/ui/dialogs/DialogKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace golf;

namespace windowtest {

namespace {

// Names a widget for a failure message by class, text and position in its window, for example
// QLineEdit '12' at 40,85. The position tells apart fields with the same text.
QString describe(const QWidget &widget)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        text = button->text();
    else if (const auto *field = qobject_cast<const QLineEdit *>(&widget))
        text = field->text();
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return QStringLiteral("%1 '%2' at %3,%4")
        .arg(QString::fromLatin1(widget.metaObject()->className()), text)
        .arg(at.x())
        .arg(at.y());
}

// The two ancestors of `a` and `b` (themselves included) that are children
// of one parent: where their reading order is decided.
std::pair<const QWidget *, const QWidget *> siblings(const QWidget *a, const QWidget *b)
{
    // Climbs from both widgets until two different ancestors share a parent. Geometry is relative
    // to the parent, so only such a pair can be compared: for fields in two neighbouring panels
    // the result is the panels. If one widget contains the other there is no pair, and the widgets
    // themselves are returned.
    for (const QWidget *x = a; x; x = x->parentWidget()) {
        for (const QWidget *y = b; y; y = y->parentWidget()) {
            if (x != y && x->parentWidget() && x->parentWidget() == y->parentWidget())
                return { x, y };
        }
    }
    return { a, b };
}

// A score card's cells keep the card's own order (hole by hole, each group
// on its own), not the dialog's.
bool isCardCell(const QWidget *widget)
{
    return qobject_cast<const StandardCardNumberTextfield *>(widget) != nullptr;
}

// A cell of a score card's grid, where Return goes on to the next cell; a
// course card's cells are the form's fields.
bool isScoreGridCell(const QWidget *widget)
{
    if (!isCardCell(widget))
        return false;
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (qobject_cast<const StandardCourseCard *>(up))
            return false;
    }
    return true;
}

// Qt treats auto-exclusive radio buttons with the same parent as one group, so reaching one of
// them counts for the others.
bool reachedGroup(const QRadioButton &radio, const std::vector<QWidget *> &chain)
{
    return std::any_of(chain.begin(), chain.end(), [&radio](const QWidget *reached) {
        const auto *other = qobject_cast<const QRadioButton *>(reached);
        return other && other->autoExclusive() && other->parentWidget() == radio.parentWidget();
    });
}

} // namespace

QStringList chainFaults(QWidget &dialog)
{
    QStringList faults;
    const std::vector<QWidget *> stops = DialogKeys::tabStops(dialog);
    if (stops.empty())
        return faults;
    stops.front()->setFocus(Qt::TabFocusReason);
    // Begins with the widget that really holds the focus, which need not be the one that was asked
    // to take it.
    std::vector<QWidget *> chain { QApplication::focusWidget() };
    bool trappedInCard = false;
    // Three stops allow up to four presses, one more than a full circle needs. The limit ends the
    // walk even if Tab wanders through widgets that are not in the list.
    for (std::size_t i = 0; i <= stops.size(); ++i) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget *to = QApplication::focusWidget();
        // With a single stop, Tab has nowhere else to go, so staying there is no fault.
        if (to == from && stops.size() > 1) {
            faults << QStringLiteral("Tab stays on ") + describe(*from);
            break;
        }
        // Meeting a known widget ends the walk. Back at the first one the circle is complete; at a
        // later card cell Tab is circling inside the card, and the widgets outside it are then not
        // reported as unreached.
        if (std::find(chain.begin(), chain.end(), to) != chain.end()) {
            trappedInCard = isCardCell(to) && to != chain.front();
            break;
        }
        chain.push_back(to);
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (const auto *field = qobject_cast<const QLineEdit *>(chain[i]); field && field->isReadOnly())
            faults << QStringLiteral("read-only field visited: ") + describe(*field);
        if (i == 0 || isCardCell(chain[i - 1]) || isCardCell(chain[i]))
            continue;
        const auto [before, after] = siblings(chain[i - 1], chain[i]);
        // A fault when the later stop reads before the earlier one. Pairs with a card cell were
        // skipped above, as a card has its own order.
        if (DialogKeys::readsBefore(after->geometry(), before->geometry()))
            faults << describe(*chain[i - 1]) + QStringLiteral(" then ") + describe(*chain[i]);
    }
    if (!trappedInCard) {
        for (QWidget *stop : stops) {
            // Of a group of radio buttons Tab visits the chosen one; the
            // arrows move within the group.
            if (const auto *radio = qobject_cast<const QRadioButton *>(stop);
                radio && radio->autoExclusive() && reachedGroup(*radio, chain))
                continue;
            if (!isCardCell(stop) && std::find(chain.begin(), chain.end(), stop) == chain.end())
                faults << QStringLiteral("never reached: ") + describe(*stop);
        }
    }
    return faults;
}

void KeyDriver::run(const std::function<void()> &action)
{
    // A timer is not entered again while its own handler runs, so the
    // dialogs a key opens inside the first one have a timer of their own.
    QTimer poll;
    QTimer nested;
    for (QTimer *timer : { &poll, &nested })
        timer->setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [this, &nested] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || isHandled(modal))
            return;
        // Entered before driving starts, so the nested timer passes over this dialog and takes
        // only those opened on top of it.
        handled.emplace_back(modal);
        nested.start();
        drive(*modal);
        nested.stop();
    });
    QObject::connect(&nested, &QTimer::timeout, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || isHandled(modal))
            return;
        handled.emplace_back(modal);
        opened << modal->windowTitle();
        // Hiding a dialog ends its modal loop, which lets the key press that opened it return to
        // drive.
        modal->hide();
    });
    poll.start();
    action();
    poll.stop();
}

void KeyDriver::drive(QWidget &dialog)
{
    Observed seen;
    seen.title = dialog.windowTitle();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    QStringList pressed;
    // Owns the connections made below: its destruction at the end of drive cuts them, since the
    // lambdas refer to local variables while the buttons may live on.
    QObject context;
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        QObject::connect(
            button, &QAbstractButton::clicked, &context, [&pressed, button] { pressed << button->text(); });
        seen.hadCancel = seen.hadCancel || (button->isVisible() && button->text() == u"Cancel");
    }
    seen.chainFaults = chainFaults(dialog);
    QPushButton *byDefault = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->isDefault() && button->isVisible())
            byDefault = button;
    }
    int defaultPresses = 0;
    if (byDefault) {
        seen.defaultButton = byDefault->text();
        seen.defaultEnabled = byDefault->isEnabled();
        seen.defaultAnswersReturn = DialogKeys::answersReturn(*byDefault);
        // The press is seen and held back: the button's click does not
        // follow, so the dialog commits nothing.
        QObject::connect(byDefault, &QAbstractButton::pressed, &context, [&defaultPresses, byDefault] {
            ++defaultPresses;
            byDefault->blockSignals(true);
        });
    }
    for (QWidget *stop : DialogKeys::tabStops(dialog)) {
        auto *field = qobject_cast<QLineEdit *>(stop);
        if (!field || !dialog.isVisible())
            continue;
        field->setFocus(Qt::TabFocusReason);
        // The counter is compared around one key press, so going from 2 to 3 means that this very
        // field reached the default button.
        const int before = defaultPresses;
        QTest::keyClick(field, Qt::Key_Return);
        // Lifts the block set by the press, or the next field's press would go unseen.
        if (byDefault)
            byDefault->blockSignals(false);
        const bool pressedDefault = defaultPresses > before;
        if (isScoreGridCell(field)) {
            if (pressedDefault)
                seen.returnPressedInGrid << describe(*field);
        } else if (seen.defaultAnswersReturn && !pressedDefault) {
            seen.returnMissedDefault << describe(*field);
        }
        ++seen.fields;
    }
    seen.pressedByReturn = pressed;
    // Taken before Escape is sent, and the clicks are cleared next, so the effects of the two keys
    // stay apart.
    seen.openedByReturn = opened;
    seen.openAfterReturn = dialog.isVisible();
    pressed.clear();
    if (dialog.isVisible()) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Escape);
        seen.openAfterEscape = dialog.isVisible();
        seen.pressedByEscape = pressed;
        if (dialog.isVisible()) {
            // A dialog that must be answered ignores its close box, and
            // Escape with it.
            dialog.close();
            seen.closeBoxCloses = !dialog.isVisible();
        }
        // Last resort for a dialog that refused both Escape and its close box: without it the
        // action in run would stay blocked.
        if (dialog.isVisible())
            dialog.hide();
    }
    observed.push_back(seen);
    opened.clear();
}

bool KeyDriver::isHandled(QWidget *modal) const
{
    return std::any_of(handled.begin(), handled.end(),
        [modal](const QPointer<QWidget> &seen) { return seen && seen.data() == modal; });
}

void expectKeysAnsweredAsTheyShould(const Observed &seen)
{
    const std::string title = seen.title.toStdString();
    // A dialog with no default button, or with a disabled one, is not held to this rule.
    if (!seen.defaultButton.isEmpty() && seen.defaultEnabled) {
        EXPECT_TRUE(seen.defaultAnswersReturn)
            << title << ": the default " << seen.defaultButton.toStdString()
            << " is one Return may not press";
    }
    EXPECT_TRUE(seen.returnMissedDefault.isEmpty())
        << title << ": Return did not press " << seen.defaultButton.toStdString() << " from "
        << seen.returnMissedDefault.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(seen.returnPressedInGrid.isEmpty())
        << title << ": Return in a score cell pressed " << seen.defaultButton.toStdString() << " from "
        << seen.returnPressedInGrid.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(seen.pressedByReturn.isEmpty())
        << title << ": Return pressed " << seen.pressedByReturn.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(seen.openedByReturn.isEmpty())
        << title << ": Return opened " << seen.openedByReturn.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(seen.openAfterReturn) << title << ": Return closed it";
    // Exactly one click on Cancel is expected where a visible one was found, and otherwise no
    // click at all.
    EXPECT_EQ(
        seen.pressedByEscape, seen.hadCancel ? QStringList { QStringLiteral("Cancel") } : QStringList {})
        << title;
    EXPECT_FALSE(seen.openAfterEscape && seen.closeBoxCloses)
        << title << ": Escape left it open, its close box closes it";
    EXPECT_TRUE(seen.chainFaults.isEmpty())
        << title << ": " << seen.chainFaults.join(QStringLiteral("; ")).toStdString();
}

} // namespace windowtest
