#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace golf {

// Shows the help collection's pages, reading them from the help engine.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(QHelpEngine &engine, QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngine &engine;
    QUrl page;
};

// The help window: the pages beside their contents, index and full-text
// search, opened at a topic.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    HelpWindow(QHelpEngine &engine, QWidget *parent);

    // Shows the page of a help id; the first page for an unknown id.
    void showTopic(const QString &helpID);
    HelpBrowser *getBrowser() const { return browser; }
    QTabWidget *getTabs() const { return tabs; }

private:
    void search();
    // Marks the page shown in the contents, its branch opened.
    void followInContents(const QUrl &page);

    QHelpEngine &engine;
    HelpBrowser *browser;
    QTabWidget *tabs;
    QLineEdit *indexFilter;
};

} // namespace golf
