#pragma once

#include <QMenu>

namespace golf {

// A menu of the main window's menu bar in the skin's menu colours and font.
// Its style sheet is set as it is first about to show, not as it is built:
// a window's show polishes every menu of its bar, and a styled menu costs
// far more to polish than the window's start can spare for fifteen of them.
class StandardMenu : public QMenu
{
    Q_OBJECT

public:
    explicit StandardMenu(const QString &text, QWidget *parent = nullptr);

private:
    void takeLook();
};

} // namespace golf
