#pragma once

#include <QAction>

namespace golf {

// An item of a StandardMenu in the skin's menu font; the menu draws it in
// its own colours.
class StandardMenuItem : public QAction
{
    Q_OBJECT

public:
    explicit StandardMenuItem(const QString &text, QObject *parent = nullptr);
};

} // namespace golf
