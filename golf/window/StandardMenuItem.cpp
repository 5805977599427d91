/*
 * Builds menu actions in the skin's font and finds the shortcuts of standard commands, asking the
 * platform first.
 */
#include "golf/window/StandardMenuItem.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardMenuItem::StandardMenuItem(const QString &text, QObject *parent)
    : QAction(text, parent)
{
    setFont(StandardApplicationSkin::MENUFONT());
}

QList<QKeySequence> StandardMenuItem::standardKeys(QKeySequence::StandardKey key)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.isEmpty())
        return keys;
    switch (key) {
    case QKeySequence::SaveAs:
        return { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) };
    case QKeySequence::Quit:
        return { QKeySequence(Qt::CTRL | Qt::Key_Q) };
    // Any other key returns the empty list, which means no shortcut.
    default:
        return keys;
    }
}

} // namespace golf

#include "moc_StandardMenuItem.cpp"
