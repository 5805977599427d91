#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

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

// The menu bar's look with its letters (Alt and the letter open a menu)
// underlined only while Alt is held, so that the bar otherwise reads exactly
// as its texts. It sets itself as the bar's style; `owner` owns it.
class MenuBarLetters : public QProxyStyle
{
    Q_OBJECT

public:
    MenuBarLetters(QMenuBar &bar, QObject &owner);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
        QStyleHintReturn *returnData = nullptr) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QMenuBar> bar;
    bool shown = false;
};

} // namespace golf
