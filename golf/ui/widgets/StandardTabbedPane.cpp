#include "golf/ui/widgets/StandardTabbedPane.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardTabbedPane::StandardTabbedPane(QWidget *parent)
    : QTabWidget(parent)
{
    setDocumentMode(true);
    setAutoFillBackground(false);
}

int StandardTabbedPane::addTab(const QString &title, QWidget *component)
{
    const int index = QTabWidget::addTab(component, title);
    // The tabs in the skin's green with white text; the selected one stands
    // out light, with dark text, joined to its page.
    const QColor tab = StandardApplicationSkin::PRINTTABLEHEADERBACKGROUND;
    const QColor selected = StandardApplicationSkin::VERYLIGHTGREEN;
    setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0px; margin: 0px; padding: 0px; }"
                                 "QTabBar::tab { background: %1; color: white; padding: 3px 8px; "
                                 "margin-right: 2px; margin-top: 2px; }"
                                 "QTabBar::tab:selected { background: %2; color: black; margin-top: 0px; "
                                 "border: 1px solid %1; border-bottom: 0px; }")
                      .arg(tab.name(), selected.name()));
    setFont(StandardApplicationSkin::LABELFONT());
    return index;
}

} // namespace golf
