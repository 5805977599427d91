// The help window as a user meets it: beside "Add Competition Card" on a
// screen of the real-X session's size, open at the pages on handicaps,
// count-back and knock-outs, with two pages kept as favourites, and the
// search's results with their paging buttons.

#include "Gallery.h"

#include "golf/competitions/CompetitionScoreCardNew.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/window/FairvaleHelp.h"
#include "golf/window/HelpFavourites.h"
#include "golf/window/HelpWindow.h"
#include "tests/golf/window/HelpWindowChildren.h"

#include <QApplication>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTabWidget>

namespace strokeplaygallery {
golf::GolfCompetitionPtr openCompetition(const golf::GolfFilePtr &file);
}

namespace {

using namespace golf;

// The real-X session's screen.
const QRect xScreen(0, 0, 1280, 800);

// None in an installation without the help folder.
std::unique_ptr<FairvaleHelp> helpSet()
{
    return FairvaleHelp::createHelpSet(FairvaleHelp::collectionFile(), nullptr);
}

// What the gallery shows where help is not installed: its broker does
// nothing.
std::unique_ptr<QWidget> notInstalled()
{
    auto none = std::make_unique<QLabel>(QStringLiteral("Help is not installed"));
    none->resize(300, 40);
    return none;
}

// The window at a topic once its contents are read (on a thread of the
// help engine).
HelpWindow &shownAt(FairvaleHelp &help, const QString &helpID)
{
    help.showTopic(helpID);
    if (help.getEngine().contentModel()->rowCount() == 0) {
        QSignalSpy created(help.getEngine().contentModel(), &QHelpContentModel::contentsCreated);
        created.wait(30000);
    }
    help.showTopic(helpID);
    QApplication::processEvents();
    return *help.getWindow();
}

std::unique_ptr<QWidget> pictureOf(const QPixmap &picture)
{
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->resize(picture.size());
    return label;
}

std::unique_ptr<QWidget> page(const QString &helpID)
{
    const std::unique_ptr<FairvaleHelp> help = helpSet();
    if (!help)
        return notInstalled();
    HelpWindow &window = shownAt(*help, helpID);
    const QPixmap picture = window.grab();
    window.hide();
    return pictureOf(picture);
}

std::unique_ptr<QWidget> besideAddCompetitionCard()
{
    const GolfFilePtr file = gallery::loadSociety();
    CompetitionScoreCardNew dialog(nullptr, 0, 0, file, strokeplaygallery::openCompetition(file));
    dialog.show();
    QApplication::processEvents();
    const std::unique_ptr<FairvaleHelp> help = helpSet();
    if (!help)
        return notInstalled();
    HelpWindow &window = shownAt(*help, dialog.getHelpID());
    // Where the program puts it beside the dialog on that screen.
    const QRect place = FairvaleHelp::placeBeside(dialog, window.frameGeometry().size(), xScreen);
    window.resize(place.size());
    QApplication::processEvents();
    QPixmap screen(xScreen.size());
    screen.fill(QColor(58, 66, 74));
    QPainter painter(&screen);
    painter.drawPixmap(dialog.frameGeometry().topLeft(), dialog.grab());
    painter.drawPixmap(place.topLeft(), window.grab());
    painter.end();
    window.hide();
    dialog.hide();
    return pictureOf(screen);
}

// The favourites tab with the handicaps and count-back pages kept, the
// count-back page shown; the gallery's own favourites are empty again after.
std::unique_ptr<QWidget> favourites()
{
    std::unique_ptr<FairvaleHelp> help = helpSet();
    if (!help)
        return notInstalled();
    QList<HelpFavourites::Page> kept;
    const struct
    {
        const char *id;
        const char *title;
    } pages[] = { { "HandicapRules", "How handicaps are worked out" },
        { "CountBack", "Standings, count-back and play-offs" } };
    for (const auto &page : pages) {
        const QList<QHelpLink> links = help->getEngine().documentsForIdentifier(QLatin1String(page.id));
        if (!links.isEmpty())
            kept.append({ QLatin1String(page.title), links.first().url });
    }
    HelpFavourites::save(kept);
    help.reset();
    help = helpSet();
    HelpWindow &window = shownAt(*help, QStringLiteral("CountBack"));
    QTabWidget *tabs = platform::Children<HelpWindow>::getTabs(window);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) == QLatin1String("Favourites"))
            tabs->setCurrentIndex(tab);
    }
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    window.hide();
    HelpFavourites::save({});
    return pictureOf(picture);
}

// The results of a search for "handicap" at the window's narrowest width
// with its tabs, where the paging buttons have the least room.
std::unique_ptr<QWidget> searchResults()
{
    const std::unique_ptr<FairvaleHelp> help = helpSet();
    if (!help)
        return notInstalled();
    QHelpSearchEngine *search = help->getEngine().searchEngine();
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    HelpWindow &window = shownAt(*help, QStringLiteral("WhatIsQZ"));
    if (indexed.isEmpty())
        indexed.wait(30000);
    QSignalSpy found(search, &QHelpSearchEngine::searchingFinished);
    search->search(QStringLiteral("handicap"));
    found.wait(30000);
    window.resize(HelpWindow::STACKEDWIDTH, 600);
    platform::Children<HelpWindow>::getTabs(window)->setCurrentIndex(2);
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    window.hide();
    return pictureOf(picture);
}

const gallery::Registration helpItems(QStringLiteral("help"),
    {
        { QStringLiteral("beside-add-competition-card"), [] { return besideAddCompetitionCard(); } },
        { QStringLiteral("page-handicaps"), [] { return page(QStringLiteral("HandicapRules")); } },
        { QStringLiteral("page-count-back"), [] { return page(QStringLiteral("CountBack")); } },
        { QStringLiteral("page-knockout"), [] { return page(QStringLiteral("MatchPlayRules")); } },
        { QStringLiteral("favourites"), [] { return favourites(); } },
        { QStringLiteral("search-results"), [] { return searchResults(); } },
    });

} // namespace
