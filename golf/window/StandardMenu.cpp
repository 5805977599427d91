/*
 * Dresses the menus in the skin's font and colours and draws the menu bar's letter underlines only
 * on demand. A menu gets its font when built and its colours from the aboutToShow signal. The
 * bar's style holds one flag: an event filter on the whole application sets it from key events,
 * and the style hint reads it when the bar is painted.
 */
#include "golf/window/StandardMenu.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyleFactory>

namespace golf {

StandardMenu::StandardMenu(const QString &text, QWidget *parent)
    : QMenu(text, parent)
{
    using Skin = StandardApplicationSkin;
    setFont(Skin::MENUFONT());
    menuAction()->setFont(Skin::MENUFONT());
    // Before any other handler of the signal, and before the menu's size is
    // taken for its popup.
    connect(this, &QMenu::aboutToShow, this, &StandardMenu::takeLook);
}

void StandardMenu::takeLook()
{
    // aboutToShow comes at every popup, so a sheet already set ends the work here.
    if (!styleSheet().isEmpty())
        return;
    using Skin = StandardApplicationSkin;
    // An outer line in the text-field border colour, inside it 1 pixel
    // above and below and 3 to the sides.
    setStyleSheet(
        QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; padding: 1px 3px; }"
                       "QMenu::item { padding: 3px 18px 3px 12px; }"
                       "QMenu::item:selected { background: %4; }"
                       "QMenu::item:disabled { color: %5; }"
                       "QMenu::separator { height: 1px; background: %3; margin: 3px 4px; }")
            .arg(Skin::MENUBACKGROUNDCOLOR.name(), Skin::MENUFOREGROUNDCOLOR.name(),
                Skin::TEXTFIELDBORDERCOLOR.name(), Skin::VERYLIGHTGREEN.name(), Skin::DARKGREY.name()));
}

// QProxyStyle takes ownership of its base style, so it gets a new instance of the application's
// style, not the shared one.
MenuBarLetters::MenuBarLetters(QMenuBar &menuBar, QObject &owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , bar(&menuBar)
{
    // QWidget::setStyle() leaves ownership with the caller, hence the parent.
    setParent(&owner);
    menuBar.setStyle(this);
    // Alt reaches whichever widget has the focus.
    qApp->installEventFilter(this);
}

int MenuBarLetters::styleHint(
    StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return shown ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool MenuBarLetters::eventFilter(QObject *, QEvent *event)
{
    bool held = shown;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Alt's own event is judged by its type; any other key by its modifiers, so Alt+F keeps
        // the letters shown.
        held = key->key() == Qt::Key_Alt ? event->type() == QEvent::KeyPress
                                         : (key->modifiers() & Qt::AltModifier) != 0;
        break;
    }
    case QEvent::ApplicationDeactivate:
        // After Alt+Tab the release of Alt goes to another application, and the underlines would
        // stay.
        held = false;
        break;
    default:
        break;
    }
    // Key repeats change nothing, so they cause no repaint.
    if (held != shown) {
        shown = held;
        if (bar)
            bar->update();
    }
    // The event is only watched; returning true would swallow the key.
    return false;
}

} // namespace golf

#include "moc_StandardMenu.cpp"
