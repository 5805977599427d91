#pragma once

#include "platform/Children.h"

#include <QDialog>
#include <QHelpLink>
#include <QList>
#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

class QAction;
class QHelpEngine;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTabWidget;

namespace golf {

// Shows the help collection's pages, reading them from the help engine.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(QHelpEngine &engine, QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

    // Scales the page's pictures down to the width it is read at; a
    // picture narrower than that keeps its own size.
    void fitPictures();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QHelpEngine &engine;
    QUrl page;
};

// The pages of one index keyword, offered by title; the chosen one is
// opened, none on Cancel.
class TopicChooser : public QDialog
{
    Q_OBJECT

public:
    TopicChooser(const QString &keyword, const QList<QHelpLink> &documents, QWidget *parent);

    // The chosen page; empty while none is.
    QUrl chosen() const;

private:
    friend struct platform::Children<TopicChooser>;

    QListWidget *topics;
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
    // The help id Home shows.
    void setHome(const QString &helpID) { home = helpID; }

    // Opens the page of an index keyword; of several, the one the user
    // chooses among them.
    void openIndexEntry(const QList<QHelpLink> &documents, const QString &keyword);

    // Keeps the page shown among the favourites (once: a page already there
    // is only marked); the chosen favourite leaves them. Either is saved at
    // once.
    void addFavourite();
    void removeFavourite();

    // What the search looks for when `typed` is typed: a word the index
    // splits (a fraction such as 7/8, a date) as its phrase.
    static QString searchQuery(const QString &typed);

    // Narrower than this the contents, index, search and favourites stand
    // above the page, each the window's whole width; so they do wherever
    // beside them the page would have less than READABLEPAGE.
    static constexpr int STACKEDWIDTH = 560;
    static constexpr int READABLEPAGE = 480;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend struct platform::Children<HelpWindow>;

    void search();
    // Becomes a window of the topmost modal dialog, which then leaves it
    // usable; none for a dialog of its own.
    void followModal();
    // Stands above its owner again once no dialog is up.
    void keepOwner();
    // Marks the page shown in the contents, its branch opened.
    void followInContents(const QUrl &page);
    void saveFavourites() const;
    // The search results' paging buttons, which come without pictures,
    // labelled.
    void labelResultPaging();

    QWidget *favouritesPage();
    // The tabs beside or above the page, as the width allows; `afresh`
    // gives them their first sizes again.
    void arrange(bool afresh);
    // The width the tabs take beside the page at first.
    static constexpr int SIDEPANE = 260;
    // The tool bar's page history and the keys that close the window.
    void buildNavigation();

    QHelpEngine &engine;
    HelpBrowser *browser;
    QTabWidget *tabs;
    QSplitter *splitter;
    QLineEdit *indexFilter;
    QListWidget *favourites;
    QPushButton *addFavouriteButton;
    QPushButton *removeFavouriteButton;
    QAction *back = nullptr;
    QAction *forward = nullptr;
    QAction *homeAction = nullptr;
    QString home = QStringLiteral("WhatIsQZ");
};

} // namespace golf
