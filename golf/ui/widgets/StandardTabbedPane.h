#pragma once

#include <QString>
#include <QTabWidget>

namespace golf {

// A skin tab pane: no border around the tab content and no space kept for
// one; every tab in the print-table header green, titles in the label font
// (the tabs' alone: the pages keep their own fonts).
class StandardTabbedPane : public QTabWidget
{
    Q_OBJECT
public:
    explicit StandardTabbedPane(QWidget *parent = nullptr);

    // The one look of the program's tabs, also given to the help window's.
    static QString tabStyleSheet();

    // Appends a tab without icon or tool tip.
    int addTab(const QString &title, QWidget *component);
};

} // namespace golf
