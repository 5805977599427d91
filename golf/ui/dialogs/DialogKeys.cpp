#include "golf/ui/dialogs/DialogKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

namespace golf {

namespace {

bool isReadOnly(const QWidget &widget)
{
    if (const auto *field = qobject_cast<const QLineEdit *>(&widget))
        return field->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(&widget))
        return spin->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(&widget))
        return text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(&widget))
        return plain->isReadOnly();
    return false;
}

// Two widgets share a row when the middle of each lies within the height of
// the other, so a tall panel beside a column of fields is a row of its own.
bool sameRow(const QRect &a, const QRect &b)
{
    return a.center().y() >= b.top() && a.center().y() <= b.bottom() && b.center().y() >= a.top()
        && b.center().y() <= a.bottom();
}

// Rows top to bottom, each left to right.
void sortInReadingOrder(std::vector<QWidget *> &widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget *a, const QWidget *b) {
        const QRect ra = a->geometry();
        const QRect rb = b->geometry();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    auto rowStart = widgets.begin();
    while (rowStart != widgets.end()) {
        const QRect first = (*rowStart)->geometry();
        auto rowEnd = std::find_if(rowStart + 1, widgets.end(),
            [&first](const QWidget *w) { return !sameRow(first, w->geometry()); });
        std::stable_sort(rowStart, rowEnd,
            [](const QWidget *a, const QWidget *b) { return a->geometry().left() < b->geometry().left(); });
        rowStart = rowEnd;
    }
}

// A scroll area is a frame around its content, not a stop of its own.
bool isStop(const QWidget &widget, const QWidget &container)
{
    return !qobject_cast<const QScrollArea *>(&widget) && DialogKeys::isTabStop(widget, container);
}

std::vector<QWidget *> shownChildren(const QWidget &parent, const QWidget &container)
{
    std::vector<QWidget *> children;
    for (QObject *object : parent.children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && child->isVisibleTo(&container))
            children.push_back(child);
    }
    return children;
}

bool holdsStops(const QWidget &widget, const QWidget &container)
{
    if (isStop(widget, container))
        return true;
    const std::vector<QWidget *> children = shownChildren(widget, container);
    return std::any_of(children.begin(), children.end(),
        [&container](const QWidget *child) { return holdsStops(*child, container); });
}

void collectStops(const QWidget &parent, const QWidget &container, std::vector<QWidget *> &stops)
{
    // Only what holds a stop takes part in the order: a background picture
    // behind everything must not join every row.
    std::vector<QWidget *> children = shownChildren(parent, container);
    children.erase(std::remove_if(children.begin(), children.end(),
                       [&container](const QWidget *child) { return !holdsStops(*child, container); }),
        children.end());
    sortInReadingOrder(children);
    for (QWidget *child : children) {
        if (isStop(*child, container))
            stops.push_back(child);
        else
            collectStops(*child, container, stops);
    }
}

const char *const NoReturnProperty = "fvTakesNoReturn";

// What a button does, read from its text: these delete or discard.
bool readsAsDiscarding(const QString &text)
{
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    for (const QLatin1String start : { QLatin1String("Delete"), QLatin1String("Remove"),
             QLatin1String("Reset"), QLatin1String("Clear"), QLatin1String("Don't Save") }) {
        if (shown.startsWith(start))
            return true;
    }
    return false;
}

} // namespace

void DialogKeys::takesNoReturn(QAbstractButton &button)
{
    button.setProperty(NoReturnProperty, true);
    if (auto *push = qobject_cast<QPushButton *>(&button))
        push->setDefault(false);
}

bool DialogKeys::answersReturn(const QAbstractButton &button)
{
    return button.isVisible() && button.isEnabled() && !button.property(NoReturnProperty).toBool()
        && button.objectName() != u"Help" && button.text() != u"Help" && !readsAsDiscarding(button.text());
}

DialogKeys::DialogKeys(QDialog &keysOf)
    : QObject(&keysOf)
    , dialog(keysOf)
{
    dialog.installEventFilter(this);
    // A button built after the dialog showed takes the rule as it takes the
    // focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        auto *button = qobject_cast<QPushButton *>(now);
        if (!button || !dialog.isAncestorOf(button))
            return;
        button->installEventFilter(this);
        button->setAutoDefault(false);
        if (button != defaultButton)
            button->setDefault(false);
    });
}

void DialogKeys::setDefaultButton(QPushButton *button, Focus focus)
{
    defaultButton = button;
    defaultFocus = focus;
    clearDefaults();
    if (button && focus == Focus::Takes)
        button->setFocus(Qt::OtherFocusReason);
}

void DialogKeys::setEscapeButton(QAbstractButton *button)
{
    escapeButton = button;
    escapeButtonNamed = true;
}

bool DialogKeys::isTabStop(const QWidget &widget, const QWidget &container)
{
    return (widget.focusPolicy() & Qt::TabFocus) != 0 && widget.isEnabled() && widget.isVisibleTo(&container)
        && !widget.focusProxy() && !qobject_cast<const QScrollBar *>(&widget) && !isReadOnly(widget);
}

std::vector<QWidget *> DialogKeys::tabStops(const QWidget &container)
{
    std::vector<QWidget *> stops;
    collectStops(container, container, stops);
    return stops;
}

bool DialogKeys::readsBefore(const QRect &b, const QRect &a)
{
    if (b.bottom() < a.top())
        return true;
    return sameRow(a, b) && b.right() < a.left();
}

bool DialogKeys::focusNextPrevChild(bool next)
{
    // Buttons built after the dialog showed must not become defaults either.
    clearDefaults();
    const std::vector<QWidget *> stops = tabStops(dialog);
    if (stops.empty())
        return false;
    const QWidget *current = dialog.focusWidget();
    const auto at = std::find_if(stops.begin(), stops.end(), [current](const QWidget *stop) {
        return current && (stop == current || stop->isAncestorOf(current));
    });
    const int count = int(stops.size());
    int index = at == stops.end() ? (next ? -1 : count) : int(at - stops.begin());
    index = ((index + (next ? 1 : -1)) % count + count) % count;
    stops[std::size_t(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool DialogKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &dialog) {
        // A platform whose buttons answer Return themselves (GNOME's) must
        // not press one that takes Space or a click only: Return on a
        // button is this rule's.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (event->type() == QEvent::KeyPress) {
            if (auto *button = qobject_cast<QPushButton *>(watched); button && answersReturn(*button))
                button->click();
        }
        return true;
    }
    if (event->type() == QEvent::Show) {
        clearDefaults();
        if (defaultButton && defaultFocus == Focus::Takes) {
            defaultButton->setFocus(Qt::OtherFocusReason);
        } else if (!dialog.focusWidget()) {
            // The first stop of the content, not a named decoration in the
            // banner.
            const std::vector<QWidget *> stops = tabStops(dialog);
            const auto content = std::find_if(stops.begin(), stops.end(), [this](const QWidget *stop) {
                return stop->parentWidget() != &dialog || stop->objectName().isEmpty();
            });
            if (content != stops.end())
                (*content)->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressReturn();
        return true;
    case Qt::Key_Escape:
        pressEscape();
        return true;
    default:
        return false;
    }
}

void DialogKeys::clearDefaults()
{
    // A default button answers Return itself when it has the focus; one that
    // Return may not press is never made the toolkit's default, so Return
    // always comes here.
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        button->installEventFilter(this);
        button->setAutoDefault(false);
        button->setDefault(button == defaultButton && !button->property(NoReturnProperty).toBool()
            && !readsAsDiscarding(button->text()));
    }
}

void DialogKeys::pressReturn()
{
    // Return on a push button is answered by the button's own filter; here
    // it reached the dialog from elsewhere.
    QWidget *focus = dialog.focusWidget();
    // The program's fields commit through their focus-lost signal; Return
    // commits as leaving the field would.
    if (auto *field = qobject_cast<QLineEdit *>(focus);
        field && field->metaObject()->indexOfSignal("focusLost()") >= 0) {
        QMetaObject::invokeMethod(field, "focusLost");
    }
    if (defaultButton) {
        if (answersReturn(*defaultButton))
            defaultButton->click();
        return;
    }
    // Without a named default, a dialog's only button is its default (the
    // country chooser's "OK"), where Return may press it.
    QPushButton *only = nullptr;
    int shown = 0;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (!button->isVisible() || button->objectName() == u"Help" || button->text() == u"Help")
            continue;
        ++shown;
        only = button;
    }
    if (shown == 1 && answersReturn(*only))
        only->click();
}

void DialogKeys::pressEscape()
{
    if (escapeButtonNamed) {
        if (escapeButton && escapeButton->isVisible() && escapeButton->isEnabled())
            escapeButton->click();
        return;
    }
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled()
            && button->text().remove(QLatin1Char('&')) == u"Cancel") {
            button->click();
            return;
        }
    }
    dialog.close();
}

} // namespace golf
