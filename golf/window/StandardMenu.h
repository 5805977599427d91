#pragma once

#include <QMenu>

namespace golf {

// A menu of the main window's menu bar in the skin's menu colours and font;
// its look is fixed when it is built.
class StandardMenu : public QMenu
{
    Q_OBJECT

public:
    explicit StandardMenu(const QString &text, QWidget *parent = nullptr);
};

} // namespace golf
