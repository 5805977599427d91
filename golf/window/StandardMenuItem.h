#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>

namespace golf {

// An item of a StandardMenu in the skin's menu font; the menu draws it in
// its own colours.
class StandardMenuItem : public QAction
{
    Q_OBJECT

public:
    explicit StandardMenuItem(const QString &text, QObject *parent = nullptr);

    // The platform's keys for `key`; where it has none, those of the common
    // desktops (Save As Ctrl+Shift+S, Quit Ctrl+Q).
    static QList<QKeySequence> standardKeys(QKeySequence::StandardKey key);
};

} // namespace golf
