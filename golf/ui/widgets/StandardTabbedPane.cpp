#include "golf/ui/widgets/StandardTabbedPane.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QTabBar>

namespace golf {

StandardTabbedPane::StandardTabbedPane(QWidget *parent)
    : QTabWidget(parent)
{
    setDocumentMode(true);
    setAutoFillBackground(false);
}

QString StandardTabbedPane::tabStyleSheet()
{
    // Every tab in the print-table header green (the selected one too), its
    // title in the label font and colour; the selected tab stands taller,
    // joined to its page.
    const QColor tab = StandardApplicationSkin::PRINTTABLEHEADERBACKGROUND;
    const QColor edge = StandardApplicationSkin::PANELFRAMEBACKGROUNDCOLOR;
    const QColor text = StandardApplicationSkin::LABELFOREGROUNDCOLOR;
    return QStringLiteral("QTabWidget::pane { border: 0px; margin: 0px; padding: 0px; }"
                          "QTabBar::tab { background: %1; color: %3; font-family: \"%4\"; font-size: %5px; "
                          "font-weight: bold; padding: 3px 6px; margin-right: 2px; margin-top: 3px; "
                          "border: 1px solid %2; border-bottom: 0px; }"
                          "QTabBar::tab:selected { margin-top: 0px; padding-bottom: 4px; }")
        .arg(tab.name(), edge.name(), text.name(), StandardApplicationSkin::FONTFACE)
        .arg(StandardApplicationSkin::LABELFONT().pixelSize());
}

int StandardTabbedPane::addTab(const QString &title, QWidget *component)
{
    const int index = QTabWidget::addTab(component, title);
    // On the tab bar alone: a sheet on the pane would reach every page and
    // paint over the colours its widgets set themselves.
    tabBar()->setStyleSheet(tabStyleSheet());
    // The label font is the tabs' only: set on the pane it would reach every
    // page, and the lists there would read bold.
    tabBar()->setFont(StandardApplicationSkin::LABELFONT());
    return index;
}

} // namespace golf

#include "moc_StandardTabbedPane.cpp"
