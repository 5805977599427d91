#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

class QHelpEngine;
class QLineEdit;
class QListWidget;
class QPushButton;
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

// The help window: the pages beside their contents, index, full-text
// search and the user's favourite pages, opened at a topic.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    HelpWindow(QHelpEngine &engine, QWidget *parent);

    // Shows the page of a help id; the first page for an unknown id.
    void showTopic(const QString &helpID);
    HelpBrowser *getBrowser() const { return browser; }
    QTabWidget *getTabs() const { return tabs; }
    // The favourites tab: the saved pages by title, one click opening one.
    QListWidget *getFavourites() const { return favourites; }

    // Keeps the page shown among the favourites (once: a page already there
    // is only marked); the chosen favourite leaves them. Either is saved at
    // once.
    void addFavourite();
    void removeFavourite();

private:
    void search();
    // Marks the page shown in the contents, its branch opened.
    void followInContents(const QUrl &page);
    void saveFavourites() const;

    QWidget *favouritesPage();

    QHelpEngine &engine;
    HelpBrowser *browser;
    QTabWidget *tabs;
    QLineEdit *indexFilter;
    QListWidget *favourites;
    QPushButton *addFavouriteButton;
    QPushButton *removeFavouriteButton;
};

} // namespace golf
