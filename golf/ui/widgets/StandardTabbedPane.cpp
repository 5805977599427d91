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
    const QColor tab = StandardApplicationSkin::PRINTTABLEHEADERBACKGROUND;
    setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0px; margin: 0px; padding: 0px; }"
                                 "QTabBar::tab { background: rgb(%1, %2, %3); padding: 3px 8px; "
                                 "margin-right: 2px; }")
                      .arg(tab.red())
                      .arg(tab.green())
                      .arg(tab.blue()));
    setFont(StandardApplicationSkin::LABELFONT());
    return index;
}

} // namespace golf
