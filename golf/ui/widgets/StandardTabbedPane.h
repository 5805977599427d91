#pragma once

#include <QTabWidget>

namespace golf {

// A skin tab pane: no border around the tab content and no space kept for
// one; every tab in the print-table header green, titles in the label font.
class StandardTabbedPane : public QTabWidget
{
    Q_OBJECT
public:
    explicit StandardTabbedPane(QWidget *parent = nullptr);

    // Appends a tab without icon or tool tip.
    int addTab(const QString &title, QWidget *component);
};

} // namespace golf
