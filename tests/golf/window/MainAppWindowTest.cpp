// The main window: start-up, the version label, help, the file commands
// through its menus, closing, and which commands have their dialogs.

#include "WindowTestSupport.h"

#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/CourseUpload.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/window/FairvaleHelp.h"
#include "golf/window/FileChooserFolder.h"
#include "golf/window/HelpWindow.h"
#include "golf/window/HelpWindowPlacement.h"
#include "golf/window/MainWindowLayout.h"
#include "golf/window/MenuEntry.h"
#include "golf/window/StandardCalendarPanel.h"
#include "golf/window/StandardDiaryMainEntry.h"
#include "golf/window/StandardMenu.h"
#include "golf/window/StandardMenuItem.h"
#include "tests/golf/window/HelpWindowChildren.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpLink>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using golf::ApplicationPropertiesLocal;
using golf::MainAppWindow;
using golf::MenuEntry;
using windowtest::Installation;
using windowtest::ScriptedWindow;

namespace {

// Reads the country through two newly made property objects, not through a window, so the answer
// cannot come from a value that some window still holds in memory.
QString readCountry()
{
    auto local
        = std::make_shared<ApplicationPropertiesLocal>(std::make_shared<golf::ApplicationProperties>());
    return local->getCountry();
}

} // namespace

// The list of titles checks two things at once: which dialogs came up, and in what order. The test
// then looks at the answers in three places: in the window's properties, in the bytes of the
// stored file, and in a second window.
TEST(MainAppWindowStart, WithoutSettingsTheTermsAndThenTheCountryAreAskedBeforeTheWindowShows)
{
    const Installation install;
    // Set before the window is made, because the test presses OK without choosing a country. What
    // is stored is then the country offered, and on a machine with another locale that need not be
    // GB.
    const shelltest::LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    MainAppWindow window;
    // Gathered while each dialog is up and kept once true. Asking the window after the dialogs
    // have gone would not tell whether it had been visible behind one of them.
    bool windowShown = false;
    const QStringList titles = windowtest::answeringDialogs([&] { window.showFirstRunDialogs(); },
        [&](QWidget &dialog) {
            windowShown = windowShown || window.isVisible();
            // The terms are answered with Accept, and a dialog of any other title with OK. An
            // unexpected dialog would thus be answered too, and then show up in the list of
            // titles.
            windowtest::clickButton(dialog,
                dialog.windowTitle() == QStringLiteral("EULA") ? QStringLiteral("Accept")
                                                               : QStringLiteral("OK"));
        });
    EXPECT_EQ(titles, (QStringList { QStringLiteral("EULA"), QStringLiteral("Application Preferences") }));
    EXPECT_FALSE(windowShown);
    EXPECT_EQ(
        window.getAppPropertiesLocal()->getUseDownloadDatabase(), ApplicationPropertiesLocal::USEDATABASE);
    // The default locale's country is offered first.
    EXPECT_EQ(window.getAppPropertiesLocal()->getCountry(), QStringLiteral("GB"));

    // The file as the reference platform writes it for these answers.
    const QByteArray stored = shelltest::readFile(ApplicationPropertiesLocal::fileName());
    // Two kinds of check follow. The written bytes must equal the stored file exactly, while the
    // dump is searched for single values. The result is asserted first because it may be empty and
    // is dereferenced below.
    const auto jdk = shelltest::readWithJdk(stored);
    ASSERT_TRUE(jdk);
    EXPECT_EQ(jdk->written, stored);
    EXPECT_TRUE(jdk->dump.contains(QStringLiteral("useDownloadDatabase=1"))) << jdk->dump.toStdString();
    EXPECT_TRUE(jdk->dump.contains(QStringLiteral("GB"))) << jdk->dump.toStdString();
    EXPECT_EQ(readCountry(), QStringLiteral("GB"));

    // A later start asks neither.
    MainAppWindow again;
    // No dialog is expected here. Should one appear, rejecting it lets the run come to its end,
    // and its title is then printed with the failure.
    const QStringList later = windowtest::answeringDialogs([&] { again.showFirstRunDialogs(); },
        [](QWidget &dialog) { static_cast<QDialog &>(dialog).reject(); });
    EXPECT_TRUE(later.isEmpty()) << later.join(QStringLiteral(", ")).toStdString();
}

TEST(MainAppWindowStart, DecliningTheTermsIsStoredAndNotAskedAgain)
{
    const Installation install;
    // The settings are put in place before the first window is made, so this start differs from
    // the one above, which begins with no settings file.
    ASSERT_TRUE(shelltest::writeFile(
        ApplicationPropertiesLocal::fileName(), shelltest::fixture(QStringLiteral("appLocalProps-new.cfg"))));
    {
        // The inner block destroys this window before the next one is made, so the refusal seen by
        // the second window has to come from what was stored.
        MainAppWindow window;
        const QStringList titles = windowtest::answeringDialogs([&] { window.showFirstRunDialogs(); },
            [](QWidget &dialog) {
                if (dialog.windowTitle() == QStringLiteral("EULA")) {
                    // The close box leaves the terms open.
                    dialog.close();
                    // Checked before Decline is pressed, since that button ends the dialog. A
                    // modal dialog that vanished here would have let the user past the terms
                    // without an answer.
                    EXPECT_TRUE(dialog.isVisible());
                    windowtest::clickButton(dialog, QStringLiteral("Decline"));
                } else {
                    windowtest::clickButton(dialog, QStringLiteral("OK"));
                }
            });
        // The terms and one other dialog. A third title would mean that the close box had counted
        // as an answer and the terms had been put again.
        EXPECT_EQ(titles.size(), 2);
        // Refusing takes effect in the running window as well: the download command is already
        // disabled, without a restart.
        EXPECT_FALSE(window.getMenuState().isEnabled(MenuEntry::courseDownload));
    }
    MainAppWindow again;
    EXPECT_EQ(
        again.getAppPropertiesLocal()->getUseDownloadDatabase(), ApplicationPropertiesLocal::NODATABASE);
    const QStringList later = windowtest::answeringDialogs([&] { again.showFirstRunDialogs(); },
        [](QWidget &dialog) { static_cast<QDialog &>(dialog).reject(); });
    EXPECT_TRUE(later.isEmpty());
}

// The label is the text "English v" followed by the version file's content, with nothing trimmed.
// The file's line "01.02.003" therefore gives a label that ends in a line break, and the version
// property keeps that break too.
TEST(MainAppWindowStart, TheVersionLabelShowsTheInstalledVersionWhole)
{
    const Installation install;
    ASSERT_TRUE(shelltest::writeFile(install.path(QStringLiteral("Config/version.vrs")), "01.02.003\n"));
    const MainAppWindow window;
    EXPECT_EQ(platform::Children<golf::MainAppWindow>::getVersionLabel(window)->text(),
        QStringLiteral("English v01.02.003\n"));
    EXPECT_EQ(window.getAppPropertiesLocal()->getMainAppProps()->getVersion(), QStringLiteral("01.02.003\n"));

    // The first window was made while the file existed, so a second one is made after its removal.
    // A missing file leaves the part after "English v" empty and is not an error.
    QFile::remove(install.path(QStringLiteral("Config/version.vrs")));
    const MainAppWindow without;
    EXPECT_EQ(platform::Children<golf::MainAppWindow>::getVersionLabel(without)->text(),
        QStringLiteral("English v"));
}

// A null help set is an allowed state. Both ways to help, the menu entry and the broker, have to
// accept it quietly. Making a new file afterwards shows that the window still carries out
// commands.
TEST(MainAppWindowStart, WithoutTheHelpFolderHelpDoesNothingAndTheWindowWorks)
{
    const Installation install;
    ScriptedWindow window;
    EXPECT_EQ(window.getHelpSet(), nullptr);
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fairvaleHelp)->trigger();
    window.getHelpBroker().showTopic(QStringLiteral("PlayerView"));
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileNew)->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fairvale - Untitled1.glf"));
}

TEST(MainAppWindowStart, HelpContentsOpensTheHelpWindowAtTheMainTopic)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    // Asserted rather than expected: without the help folder the pointer is null, as the test
    // before shows, and the next lines go through it.
    ASSERT_NE(window.getHelpSet(), nullptr);
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fairvaleHelp)->trigger();
    // Fetched once and used for both topics. The second topic has to appear in this same window,
    // for its browser is read again through this pointer.
    golf::HelpWindow *help = window.getHelpSet()->getWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(platform::Children<golf::HelpWindow>::getBrowser(*help)->documentTitle(),
        QStringLiteral("Welcome to Fairvale"));
    // Every help id of the screens has its page.
    window.getHelpBroker().showTopic(QStringLiteral("MatchPlayAdministration"));
    // The second topic replaces the page in the open browser. The title of the page is compared,
    // which shows that the id led to the right document and not merely to some document.
    EXPECT_EQ(platform::Children<golf::HelpWindow>::getBrowser(*help)->documentTitle(),
        QStringLiteral("Running a match-play knockout"));
    help->close();
}

// Covers both directions between contents and page: a click in the contents must change the page,
// and a change of page, however it came about, must move the mark in the contents.
TEST(MainAppWindowStart, OneClickOnAContentsEntryOpensItsPageAndTheContentsFollowThePageShown)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    QHelpEngine &engine = window.getHelpSet()->getEngine();
    window.getHelpBroker().showTopic(QStringLiteral("WhatIsQZ"));
    golf::HelpWindow *help = window.getHelpSet()->getWindow();
    ASSERT_NE(help, nullptr);
    // The contents are read on a thread of the help engine.
    if (engine.contentModel()->rowCount() == 0) {
        // Waiting runs the event loop, for at most 30 seconds, and ends as soon as the signal
        // arrives. Without the rows, indexOf below would find no entry for any page.
        QSignalSpy created(engine.contentModel(), &QHelpContentModel::contentsCreated);
        ASSERT_TRUE(created.wait(30000));
    }
    QHelpContentWidget *contents = engine.contentWidget();
    // An unknown id gives an empty list, and value(0) then returns an empty link instead of
    // failing. Its address matches no entry, so in the click cases the validity check stops the
    // test and names the id.
    const auto pageOf
        = [&engine](const char *id) { return engine.documentsForIdentifier(QLatin1String(id)).value(0).url; };
    // One click to try: the help id that finds the entry, and the title of the page that must then
    // be shown.
    struct Case
    {
        const char *id;
        const char *title;
    };
    const Case cases[] = {
        { "StrokePlayAdmin", "Running a competition" },
        { "HandicapRules", "How handicaps are worked out" },
        { "TaskKnockout", "Running a knock-out" },
    };
    for (const Case &c : cases) {
        const QModelIndex entry = contents->indexOf(pageOf(c.id));
        ASSERT_TRUE(entry.isValid()) << c.id;
        // The entry may lie in a closed branch or outside the visible part. Scrolling to it opens
        // the branches above it and brings it into view. Without that its rectangle would be empty
        // or out of sight, and the click would miss.
        contents->scrollTo(entry);
        QApplication::processEvents();
        // The click goes to the viewport, because that is the widget which receives an item view's
        // mouse events, and visualRect is given in its coordinates.
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(entry).center());
        EXPECT_EQ(
            platform::Children<golf::HelpWindow>::getBrowser(*help)->documentTitle(), QLatin1String(c.title))
            << c.id;
    }
    // A page opened by its id, or by a link of another page, is marked in
    // the contents, its branch opened.
    for (const char *id : { "MatchPlayAdministration", "PracticeCardCreate" }) {
        // These pages are opened through the broker with no click, so the contents have to find
        // the entry themselves. The parent must be expanded as well, or the marked entry would
        // stay hidden.
        window.getHelpBroker().showTopic(QLatin1String(id));
        EXPECT_EQ(contents->currentIndex(), contents->indexOf(pageOf(id))) << id;
        EXPECT_TRUE(contents->isExpanded(contents->currentIndex().parent())) << id;
    }
    // Sets the page on the browser itself and goes round the broker, as following a link does. The
    // mark in the contents has to depend on the page shown, not on who asked for it.
    platform::Children<golf::HelpWindow>::getBrowser(*help)->setSource(pageOf("CountBack"));
    EXPECT_EQ(contents->currentIndex(), contents->indexOf(pageOf("CountBack")));
    help->close();
}

// The help window has two states: a tool window of the main window, and a plain window of a modal
// dialog while that dialog is up. The test goes through the change and back three times with the
// same help window.
TEST(MainAppWindowStart, HelpAskedByAModalDialogStandsBesideItSizedToTheRoomEachTimeAndReturnsAfter)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    window.getHelpBroker().showTopic(QStringLiteral("WhatIsQZ"));
    golf::HelpWindow *help = window.getHelpSet()->getWindow();
    ASSERT_NE(help, nullptr);
    // A tool window of the main window: kept above it.
    EXPECT_EQ(help->windowType(), Qt::Tool);
    EXPECT_EQ(help->parentWidget(), &window);
    help->close();
    // The available area leaves out what the desktop keeps for itself, such as a task bar, so a
    // window inside it is not covered by one.
    const QRect screen = window.screen()->availableGeometry();
    // A wide dialog leaving 500 pixels on its right, then a narrow one: the
    // window takes the room beside each, up to its own width.
    struct Case
    {
        const char *what;
        int width;
        const char *helpID;
        const char *title;
    };
    // On a screen 1920 wide starting at 0, the wide dialog is 1420 wide and ends at 1419. The
    // screen ends at 1919, which leaves 500. The third case repeats the first width, to show that
    // the size is worked out anew and not kept from the narrow dialog.
    const Case cases[] = {
        { "wide", screen.width() - 500, "StrokePlayAdmin", "Running a competition" },
        { "narrow", 200, "PlayerView", "Viewing players" },
        { "wide again", screen.width() - 500, "CountBack", "Standings, count-back and play-offs" },
    };
    for (const Case &c : cases) {
        QDialog dialog(&window);
        // Set before show, because Qt does not apply a change of modality to a window that is
        // already visible.
        dialog.setModal(true);
        dialog.setGeometry(screen.left(), screen.top() + 20, c.width, 200);
        // The dialog must be on the screen before help is asked for, since the help window is
        // placed against its actual frame.
        dialog.show();
        window.getHelpBroker().showTopicBeside(QLatin1String(c.helpID), dialog);
        EXPECT_TRUE(help->isVisible()) << c.what;
        EXPECT_EQ(
            platform::Children<golf::HelpWindow>::getBrowser(*help)->documentTitle(), QLatin1String(c.title))
            << c.what;
        // A window of the modal dialog's own: the dialog does not block it;
        // a plain one, so that the dialog can come in front of it.
        EXPECT_EQ(help->parentWidget(), &dialog) << c.what;
        EXPECT_EQ(help->windowType(), Qt::Window) << c.what;
        // Frames are compared, not contents, so that title bars and borders may not overlap
        // either.
        EXPECT_FALSE(help->frameGeometry().intersects(dialog.frameGeometry())) << c.what;
        EXPECT_TRUE(screen.contains(help->frameGeometry())) << c.what;
        const int room = screen.right() - dialog.frameGeometry().right();
        // The smaller of the two widths wins: a narrow room shrinks the window to fit, and a wide
        // one does not stretch it beyond its preferred width.
        EXPECT_EQ(help->frameGeometry().width(), std::min(room, golf::HelpWindowPlacement::PREFERRED.width()))
            << c.what;
        dialog.done(QDialog::Rejected);
        // The order matters for ownership. The dialog is a local of this loop and deletes its
        // children when it goes, so the help window must be back with the main window by now.
        // Otherwise the pointer used in the next round would be left dangling.
        EXPECT_EQ(help->parentWidget(), &window) << c.what;
        EXPECT_EQ(help->windowType(), Qt::Tool) << c.what;
        EXPECT_TRUE(help->isVisible()) << c.what;
    }
    help->close();
}

// Goes through three states of one object: nothing remembered, a remembered folder that exists,
// and a remembered folder that has since gone.
TEST(FileChooserFolder, StartsInTheLastChosenFilesFolderElseTheHome)
{
    golf::FileChooserFolder folder;
    EXPECT_EQ(folder.startFolder(), QDir::homePath());
    QTemporaryDir chosen;
    // No file of this name is created. What counts is the folder part of the path, so the file
    // itself need not exist.
    folder.remember(chosen.filePath(QStringLiteral("Archers.glf")));
    EXPECT_EQ(folder.startFolder(), QDir(chosen.path()).absolutePath());
    // Deletes the folder from disk while the object still remembers it. The home folder is then
    // offered again, so the check for existence is made on asking and not on remembering.
    chosen.remove();
    EXPECT_EQ(folder.startFolder(), QDir::homePath());
}

// The expected places are not written out as numbers but come from MainWindowLayout, given the
// window's frame size and the banner's height. The test thus checks that the widgets obey the
// layout, not that the layout's numbers are right.
TEST(MainAppWindow, ALayoutFollowsTheWindowSize)
{
    const Installation install;
    MainAppWindow window;
    // The size has to be set first: the expected layout is computed from the frame as it stands
    // after this.
    window.resize(1400, 900);
    window.setSkin();
    const auto layout = golf::MainWindowLayout::forFrame(
        window.frameGeometry().size(), golf::StandardApplicationSkin::MAINBANNER().height());
    EXPECT_EQ(
        platform::Children<golf::MainAppWindow>::getVersionLabel(window)->pos(), layout.version.topLeft());
    // For the version label the position and the width are compared, but not the height, unlike
    // the widgets below, whose whole geometry must match.
    EXPECT_EQ(
        platform::Children<golf::MainAppWindow>::getVersionLabel(window)->width(), layout.version.width());
    EXPECT_EQ(
        platform::Children<golf::MainAppWindow>::getCornerImage(window)->geometry(), layout.cornerImage);
    EXPECT_EQ(platform::Children<golf::MainAppWindow>::getTreeScrollPane(window)->geometry(),
        layout.treeScrollPane);
    EXPECT_EQ(platform::Children<golf::MainAppWindow>::getStatsPanel(window)->geometry(), layout.statsPanel);
    EXPECT_EQ(
        platform::Children<golf::MainAppWindow>::getCalendarPanel(window)->geometry(), layout.calendarPanel);
}

TEST(MainAppWindow, TheFilePanelsStandBetweenTheTreeAndTheCornerPicture)
{
    const Installation install;
    ScriptedWindow window;
    window.resize(1400, 900);
    window.setSkin();
    const QString society = windowtest::jdkSociety(install.path(QString()));
    window.paths = { society, society };
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileOpen)->trigger();
    // The window is not shown in this test, so isVisible would be false for everything in it.
    // isVisibleTo asks instead whether the panel would be visible if the window were.
    ASSERT_TRUE(platform::Children<golf::MainAppWindow>::getStatsPanel(window)->isVisibleTo(&window));
    // Back to front, as a parent keeps its children.
    const QObjectList &stack
        = platform::Children<golf::MainAppWindow>::getStatsPanel(window)->parentWidget()->children();
    // A child's place in its parent's list is its depth: the later it stands, the nearer the
    // front. The four comparisons below chain into one order: tree, statistics, calendar, corner
    // picture, version label.
    const auto at = [&stack](const QObject *child) { return stack.indexOf(child); };
    EXPECT_LT(at(platform::Children<golf::MainAppWindow>::getTreeScrollPane(window)),
        at(platform::Children<golf::MainAppWindow>::getStatsPanel(window)));
    EXPECT_LT(at(platform::Children<golf::MainAppWindow>::getStatsPanel(window)),
        at(platform::Children<golf::MainAppWindow>::getCalendarPanel(window)));
    EXPECT_LT(at(platform::Children<golf::MainAppWindow>::getCalendarPanel(window)),
        at(platform::Children<golf::MainAppWindow>::getCornerImage(window)));
    EXPECT_LT(at(platform::Children<golf::MainAppWindow>::getCornerImage(window)),
        at(platform::Children<golf::MainAppWindow>::getVersionLabel(window)));
    // Worked out again once a file is open, because the panels have now come into use. Showing
    // them must leave them where the layout puts them.
    const auto layout = golf::MainWindowLayout::forFrame(
        window.frameGeometry().size(), golf::StandardApplicationSkin::MAINBANNER().height());
    EXPECT_EQ(platform::Children<golf::MainAppWindow>::getTreeScrollPane(window)->geometry(),
        layout.treeScrollPane);
    EXPECT_EQ(platform::Children<golf::MainAppWindow>::getStatsPanel(window)->geometry(), layout.statsPanel);
    EXPECT_EQ(
        platform::Children<golf::MainAppWindow>::getCalendarPanel(window)->geometry(), layout.calendarPanel);
}

// Goes from the empty window to one open file, then a refused second opening, then two files. The
// titles tell the current file: an opened one appears with its full path, a new one by its name
// alone.
TEST(MainAppWindow, OpeningASocietyShowsItAndEnablesItsMenus)
{
    const Installation install;
    ScriptedWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fairvale"));
    EXPECT_FALSE(platform::Children<golf::MainAppWindow>::getTreeScrollPane(window)->isVisibleTo(&window));
    EXPECT_FALSE(platform::Children<golf::MainAppWindow>::action(window, MenuEntry::playerMenu)->isEnabled());

    const QString society = windowtest::jdkSociety(install.path(QString()));
    // Each request for a file takes the next path from this list. The society stands twice, so
    // that the second Open below is given the file that is already open.
    window.paths = { society, society };
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileOpen)->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fairvale - ") + society);
    EXPECT_TRUE(platform::Children<golf::MainAppWindow>::getTreeScrollPane(window)->isVisibleTo(&window));
    EXPECT_TRUE(platform::Children<golf::MainAppWindow>::getStatsPanel(window)->isVisibleTo(&window));
    for (const MenuEntry entry : { MenuEntry::playerMenu, MenuEntry::playerAmend, MenuEntry::cardsMenu,
             MenuEntry::practiceAmend, MenuEntry::competitionStrokeAdmin, MenuEntry::fileSave })
        EXPECT_TRUE(platform::Children<golf::MainAppWindow>::action(window, entry)->isEnabled())
            << golf::MenuTree::fieldName(entry).toStdString();
    // Asserted, since the entry at 0 is read next and an empty list has none.
    ASSERT_EQ(platform::Children<golf::MainAppWindow>::getWindowMenu(window)->actions().size(), 1);
    EXPECT_EQ(
        platform::Children<golf::MainAppWindow>::getWindowMenu(window)->actions().at(0)->text(), society);

    // The same file again is refused with its text.
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileOpen)->trigger();
    EXPECT_EQ(window.messages,
        QStringList {
            QStringLiteral("File Already Open: This file is already open, check through the open files in "
                           "the Window menu and amend it there") });
    // The refusal must leave the list of files alone as well: a message together with a second
    // copy of the file would be wrong.
    EXPECT_EQ(window.getFileList().size(), 1u);

    // A new file joins the Window menu; its item makes the society current.
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileNew)->trigger();
    ASSERT_EQ(platform::Children<golf::MainAppWindow>::getWindowMenu(window)->actions().size(), 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fairvale - Untitled1.glf"));
    // The society is still at 0, so the new file was added after it. Choosing the item changes the
    // current file, which the title shows.
    platform::Children<golf::MainAppWindow>::getWindowMenu(window)->actions().at(0)->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fairvale - ") + society);
}

// Tests for leftover references with weak pointers: they watch the file and one diary record
// without keeping them alive. If some panel, row or menu still held either one after the close,
// the pointer would not have expired.
TEST(MainAppWindow, AfterFileCloseTheWindowHoldsNothingOfTheSociety)
{
    const Installation install;
    ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    // A day of the diary with rows, each row holding its record.
    const std::weak_ptr<golf::GolfFile> file = window.getCurrentFile();
    ASSERT_FALSE(file.expired());
    // The lock lasts for this statement alone, so the test keeps no share in the file; the
    // window's own share keeps it alive. From the entries the day is copied as a plain number, and
    // nothing of them is used after the close.
    const auto &entries = file.lock()->getCalendar().getEntries();
    ASSERT_GT(entries.size(), 0);
    const qint64 day = entries.at(0).getDate();
    golf::StandardCalendarPanel *diary = platform::Children<golf::MainAppWindow>::getCalendarPanel(window);
    // The entry's milliseconds are turned into a date in local time. Choosing a day known to have
    // an entry is what fills the rows; an empty day would leave nothing to watch.
    diary->selectDay(QDateTime::fromMSecsSinceEpoch(day).date());
    ASSERT_FALSE(diary->getRows().empty());
    const std::weak_ptr<golf::Diarisable> shown = diary->getRows().front()->getEntry()->getObj();
    ASSERT_FALSE(shown.expired());

    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileClose)->trigger();
    // Lets events queued by the close run before the pointers are looked at, so that a reference
    // let go a moment later is not taken for one that stayed.
    QApplication::processEvents();
    EXPECT_EQ(window.getCurrentFile(), nullptr);
    EXPECT_TRUE(diary->getRows().empty());
    EXPECT_TRUE(shown.expired());
    EXPECT_TRUE(file.expired());
}

TEST(MainAppWindow, AMenuOpenedFromTheBarHasTheSkinsLookAndIsSizedForIt)
{
    using Skin = golf::StandardApplicationSkin;
    const Installation install;
    ScriptedWindow window;
    window.show();
    // A menu of the bar, opened twice, and a menu within a menu.
    for (const MenuEntry entry : { MenuEntry::fileMenu, MenuEntry::competitionsNew, MenuEntry::fileMenu }) {
        QMenu *menu = platform::Children<golf::MainAppWindow>::menu(window, entry);
        ASSERT_NE(menu, nullptr);
        // Unlike exec, popup returns at once, so the menu can be measured and pictured while it is
        // open.
        menu->popup(window.mapToGlobal(QPoint(10, 30)));
        QApplication::processEvents();
        ASSERT_TRUE(menu->isVisible()) << golf::MenuTree::fieldName(entry).toStdString();
        // Checked at every opening, the File menu's second one included. A size settled before the
        // look was applied would differ from the hint.
        EXPECT_EQ(menu->size(), menu->sizeHint()) << golf::MenuTree::fieldName(entry).toStdString();
        const QImage face = menu->grab().toImage();
        // In a menu 200 high these are the points (0, 100) and (1, 198): the left edge halfway
        // down, and one step in from the bottom left corner. Together they show a border one pixel
        // wide with the background directly inside it.
        EXPECT_EQ(face.pixelColor(0, face.height() / 2), Skin::TEXTFIELDBORDERCOLOR);
        EXPECT_EQ(face.pixelColor(1, face.height() - 2), Skin::MENUBACKGROUNDCOLOR);
        menu->hide();
    }
}

TEST(MainAppWindow, AltAndAMenusLetterOpensItWhileItsTextAndWidthStay)
{
    const Installation install;
    ScriptedWindow window;
    window.show();
    // Keys sent to the window set off menu letters and shortcuts when it is the active one, so it
    // is made active before any key is pressed.
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    // The same bar with the texts as they are, to measure against.
    QMenuBar plainBar;
    // Font and style sheet both bear on the width of an entry. They are copied so that the texts
    // are the one thing in which the two bars can differ.
    plainBar.setFont(window.menuBar()->font());
    plainBar.setStyleSheet(window.menuBar()->styleSheet());
    std::set<QChar> letters;
    int menus = 0;
    for (const golf::MenuNode &node : golf::MenuTree::nodes()) {
        // Keeps the menus that stand directly in the bar; single items and menus inside other
        // menus are passed over.
        if (node.kind != golf::MenuNode::Kind::Menu || node.parent != MenuEntry::None)
            continue;
        ++menus;
        const std::string name = node.text.toStdString();
        QMenu *menu = platform::Children<golf::MainAppWindow>::menu(window, node.entry);
        ASSERT_TRUE(menu) << name;
        const QString given = menu->menuAction()->text();
        // The mark for the letter is an ampersand in the action's text. With it taken out, the
        // text has to be the one in the menu tree, so "&File" must give "File".
        EXPECT_EQ(QString(given).remove(QLatin1Char('&')), node.text) << name;
        const QChar letter = golf::MenuTree::mnemonic(node.entry).toUpper();
        ASSERT_FALSE(letter.isNull()) << name;
        // Qt reads the shortcut from the ampersand: "&File" gives Alt+F. The comparison ties the
        // letter named by the menu tree to the one that the bar really answers to.
        EXPECT_EQ(QKeySequence::mnemonic(given), QKeySequence(Qt::ALT | letter.unicode())) << name;
        // insert reports false when the letter is already in the set. Two menus with one letter
        // would make Alt and that letter ambiguous.
        EXPECT_TRUE(letters.insert(letter).second) << name << ": a letter used twice";
        plainBar.addMenu(new golf::StandardMenu(node.text, &plainBar));
    }
    // Also guards the loop above: had the filter let nothing through, none of its checks would
    // have run.
    EXPECT_EQ(menus, 10);
    // Each menu keeps its first letter where no menu before it took it.
    for (const MenuEntry entry : { MenuEntry::fileMenu, MenuEntry::viewMenu, MenuEntry::playerMenu,
             MenuEntry::courseMenu, MenuEntry::optionsMenu, MenuEntry::Window, MenuEntry::jMenuHelp })
        EXPECT_EQ(golf::MenuTree::mnemonic(entry), golf::MenuTree::find(entry)->text.at(0));
    // Made equal in size so that both bars have the same room in which to lay out their entries.
    plainBar.resize(window.menuBar()->size());
    const QList<QAction *> plain = plainBar.actions();
    const QList<QAction *> shown = window.menuBar()->actions();
    // Entries are compared by position below, so the two lists have to be equally long and in the
    // same order, which for the plain bar is that of the menu tree.
    ASSERT_EQ(plain.size(), shown.size());
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(
            window.menuBar()->actionGeometry(shown[i]).width(), plainBar.actionGeometry(plain[i]).width())
            << plain[i]->text().toStdString();

    // The letters are underlined only while Alt is held.
    QStyle *look = window.menuBar()->style();
    EXPECT_EQ(look->styleHint(QStyle::SH_UnderlineShortcut, nullptr, window.menuBar()), 0);
    // A press with no release, so Alt counts as held during the next check. The release afterwards
    // must take the underlines away again.
    QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(look->styleHint(QStyle::SH_UnderlineShortcut, nullptr, window.menuBar()), 1);
    QTest::keyRelease(&window, Qt::Key_Alt);
    EXPECT_EQ(look->styleHint(QStyle::SH_UnderlineShortcut, nullptr, window.menuBar()), 0);

    // Alt and the letter open each enabled menu that has something to offer;
    // a disabled one stays closed.
    QStringList opened;
    for (const golf::MenuNode &node : golf::MenuTree::nodes()) {
        if (node.kind != golf::MenuNode::Kind::Menu || node.parent != MenuEntry::None)
            continue;
        QMenu *menu = platform::Children<golf::MainAppWindow>::menu(window, node.entry);
        // Worked out before the key is pressed, from the window's present state. With no file open
        // some menus are disabled, and for those no popup is the right result.
        const bool opens = platform::Children<golf::MainAppWindow>::action(window, node.entry)->isEnabled()
            && !menu->isEmpty();
        QTest::keyClick(&window, golf::MenuTree::mnemonic(node.entry).toUpper().unicode(), Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), opens ? menu : nullptr) << node.text.toStdString();
        if (QApplication::activePopupWidget() == menu)
            opened << node.text;
        // Closes whatever came up, expected or not, so that a wrong menu fails its own round and
        // does not also spoil the following ones.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
            QApplication::processEvents();
        }
        // A second Escape, this time to the bar, so that it does not keep an entry selected from
        // the keyboard and take the next letter differently.
        QTest::keyClick(window.menuBar(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // The loop takes its expectation from the window itself, so it would also pass if every menu
    // were disabled. These lines require that some did open, and the last that a disabled one was
    // among those tried.
    EXPECT_TRUE(opened.contains(QStringLiteral("File"))) << opened.join(u',').toStdString();
    EXPECT_TRUE(opened.contains(QStringLiteral("Help"))) << opened.join(u',').toStdString();
    EXPECT_FALSE(platform::Children<golf::MainAppWindow>::action(window, MenuEntry::playerMenu)->isEnabled());
}

// Every key is tried against the state of its entry, along one file's life: no file, new, saved
// under a name, saved again, an Open that is cancelled, closed, and last the exit.
TEST(MainAppWindow, FilesStandardKeysDoWhatTheirEntriesDoOnlyWhileTheyAreEnabled)
{
    const Installation install;
    ScriptedWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    const std::pair<MenuEntry, QKeySequence::StandardKey> keys[] = {
        { MenuEntry::fileNew, QKeySequence::New },
        { MenuEntry::fileOpen, QKeySequence::Open },
        { MenuEntry::fileSave, QKeySequence::Save },
        { MenuEntry::fileSaveAs, QKeySequence::SaveAs },
        { MenuEntry::fileClose, QKeySequence::Close },
        { MenuEntry::jMenuFileExit, QKeySequence::Quit },
    };
    for (const auto &[entry, key] : keys) {
        const QList<QKeySequence> given
            = platform::Children<golf::MainAppWindow>::action(window, entry)->shortcuts();
        ASSERT_FALSE(given.isEmpty()) << golf::MenuTree::fieldName(entry).toStdString();
        EXPECT_EQ(given, golf::StandardMenuItem::standardKeys(key));
        // A platform may have no binding of its own for a standard key, as some have none for Save
        // As or Quit. The comparison is skipped there, but the check above still demands that the
        // entry has a key.
        if (!QKeySequence::keyBindings(key).isEmpty()) {
            EXPECT_EQ(given, QKeySequence::keyBindings(key));
        }
    }
    QSignalSpy exits(&window, &MainAppWindow::exitRequested);
    // Presses an entry's first key; whether the entry ran.
    const auto press = [&](MenuEntry entry) {
        // Made anew for each press, so its count covers this press alone.
        QSignalSpy ran(platform::Children<golf::MainAppWindow>::action(window, entry), &QAction::triggered);
        // Read before the key goes out, because a command can change its own state: Close disables
        // itself when the last file goes, and reading it afterwards would wrongly expect no run.
        const bool enabled = platform::Children<golf::MainAppWindow>::action(window, entry)->isEnabled();
        QTest::keySequence(
            &window, platform::Children<golf::MainAppWindow>::action(window, entry)->shortcuts().first());
        QApplication::processEvents();
        EXPECT_EQ(ran.size(), enabled ? 1 : 0) << golf::MenuTree::fieldName(entry).toStdString();
        // The lambda has compared the run with the entry's state. Returning it lets the caller
        // also say which state it expected at this point.
        return ran.size() == 1;
    };
    // No file: Save, Save As and Close are disabled, and so are their keys.
    for (const MenuEntry entry : { MenuEntry::fileSave, MenuEntry::fileSaveAs, MenuEntry::fileClose })
        EXPECT_FALSE(press(entry)) << golf::MenuTree::fieldName(entry).toStdString();
    EXPECT_TRUE(window.getFileList().empty());

    EXPECT_TRUE(press(MenuEntry::fileNew));
    ASSERT_EQ(window.getFileList().size(), 1u);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fairvale - Untitled1.glf"));

    const QString saved = install.path(QStringLiteral("Keys"));
    // The path has no ending, and the file appears as Keys.glf, so Save As adds the ending. The
    // title then shows the completed name.
    window.paths = { saved };
    EXPECT_TRUE(press(MenuEntry::fileSaveAs));
    EXPECT_TRUE(QFile::exists(saved + QStringLiteral(".glf")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fairvale - ") + saved + QStringLiteral(".glf"));
    const QDateTime written = QFileInfo(saved + QStringLiteral(".glf")).lastModified();
    // The two saves could otherwise fall on the same file time, and the check below asks for a
    // strictly later one.
    QTest::qWait(20);
    // No path is waiting now, for Save As took the one there was. Save has to write to the known
    // name without asking.
    EXPECT_TRUE(press(MenuEntry::fileSave));
    EXPECT_GT(QFileInfo(saved + QStringLiteral(".glf")).lastModified(), written);
    EXPECT_TRUE(window.messages.isEmpty());

    // Open asks for a file; cancelled, nothing changes.
    window.paths = { std::nullopt };
    EXPECT_TRUE(press(MenuEntry::fileOpen));
    // The empty list shows that Open did ask and took the cancelled answer; an Open that did
    // nothing would have left it there.
    EXPECT_TRUE(window.paths.empty());
    EXPECT_EQ(window.getFileList().size(), 1u);

    EXPECT_TRUE(press(MenuEntry::fileClose));
    EXPECT_TRUE(window.getFileList().empty());
    // The file was saved just before, so closing it must not ask whether to save.
    EXPECT_TRUE(window.prompts.isEmpty());
    EXPECT_FALSE(platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileClose)->isEnabled());

    EXPECT_TRUE(press(MenuEntry::jMenuFileExit));
    // The spy was set up before the first press, so a count of one also means that none of the
    // earlier keys requested an exit.
    EXPECT_EQ(exits.size(), 1);
}

// Closing by the window's own box has to take the same path as the Exit command: ask about changed
// files, drop them, then send the signal, leaving it to the receiver to end the program.
TEST(MainAppWindow, TheCloseBoxRunsExitAndTheWindowStays)
{
    const Installation install;
    ScriptedWindow window;
    window.show();
    QSignalSpy exits(&window, &MainAppWindow::exitRequested);
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileNew)->trigger();
    // Marked as changed by hand so that there is something to ask about; a new file by itself
    // counts as unchanged.
    window.getCurrentFile()->setChanged(true);
    // Must be set before close, since the question is put and answered while that call runs.
    window.answers = { golf::SaveAnswer::DontSave };
    window.close();
    EXPECT_EQ(window.prompts.size(), 1);
    ASSERT_EQ(exits.size(), 1);
    // The signal's first argument is 0 after an exit that the user did not cancel.
    EXPECT_EQ(exits.at(0).at(0).toInt(), 0);
    // The toolkit did not close the window: the program ends through Exit.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.getFileList().empty());
}

TEST(MainAppWindow, ACommandThatMarksChangedDoesSoBeforeItsDialog)
{
    const Installation install;
    ScriptedWindow window;
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileNew)->trigger();
    // Making a new file does not mark it as changed. The same check after the dialog therefore
    // shows the effect of the dialog's command alone.
    EXPECT_FALSE(window.getCurrentFile()->hasChanged());
    // Options marks nothing.
    windowtest::answeringDialogs(
        [&] { platform::Children<golf::MainAppWindow>::action(window, MenuEntry::inetOptions)->trigger(); },
        [](QWidget &dialog) { windowtest::clickButton(dialog, QStringLiteral("Cancel")); });
    EXPECT_FALSE(window.getCurrentFile()->hasChanged());
}

TEST(MainAppWindow, TheCompetitionMenuAddsAndDeletesAStrokePlayCompetition)
{
    const Installation install;
    ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()), windowtest::Show::No);
    // This shared pointer keeps the file alive for the whole test, so its list can be read after
    // each command.
    const golf::GolfFilePtr file = window.getCurrentFile();
    ASSERT_NE(file, nullptr);
    const int before = file->getCompetitionList()->size();
    // The returned titles are compared with a list of one, so the test also fails if a second
    // dialog, such as a question or a warning, comes up after Add.
    EXPECT_EQ(windowtest::answeringDialogs(
                  [&] {
                      platform::Children<golf::MainAppWindow>::action(window, MenuEntry::competitionStrokeNew)
                          ->trigger();
                  },
                  [](QWidget &dialog) { windowtest::clickButton(dialog, QStringLiteral("Add")); }),
        QStringList { QStringLiteral("New Competition") });
    EXPECT_TRUE(file->hasChanged());
    ASSERT_EQ(file->getCompetitionList()->size(), before + 1);
    // The newest competition is listed first, so the chooser shows it.
    EXPECT_EQ(file->getCompetitionList()->items().front()->getName(), QStringLiteral("New Golf Competition"));
    // Delete is pressed without choosing anything, so it acts on the competition shown first,
    // which is the one just added. One title again means that no further question is asked.
    EXPECT_EQ(windowtest::answeringDialogs(
                  [&] {
                      platform::Children<golf::MainAppWindow>::action(
                          window, MenuEntry::competitionStrokeDelete)
                          ->trigger();
                  },
                  [](QWidget &dialog) { windowtest::clickButton(dialog, QStringLiteral("Delete")); }),
        QStringList { QStringLiteral("Delete Competition") });
    EXPECT_EQ(file->getCompetitionList()->size(), before);
}

// Keeps a list of the commands that have dialogs in step with what the window reports. Whoever
// gives a command its dialog has to add it to the set here, or the test fails.
TEST(MainAppWindow, CommandsStillWithoutADialog)
{
    // The commands whose dialogs are built; the others come with the
    // competition, statistics and web screens.
    const std::set<MenuEntry> built {
        MenuEntry::inetOptions,
        MenuEntry::prefferenceOptions,
        MenuEntry::jMenuHelpAbout,
        MenuEntry::coursesView,
        MenuEntry::CompetitionsView,
        MenuEntry::jMenuItem8,
        MenuEntry::jMenuItem44,
        MenuEntry::jMenuItem45,
        MenuEntry::playersView,
        MenuEntry::playerNew,
        MenuEntry::playerAmend,
        MenuEntry::playerDelete,
        MenuEntry::playerHandicapAmend,
        MenuEntry::practiceNew,
        MenuEntry::practiceAmend,
        MenuEntry::practiceDelete,
        MenuEntry::CardsView,
        MenuEntry::courseDownload,
        MenuEntry::websiteAmend,
        MenuEntry::websiteCreateWebsite,
        MenuEntry::competitionStrokeNew,
        MenuEntry::competitionStrokeAmend,
        MenuEntry::competitionStrokeDelete,
        MenuEntry::competitionStrokeAdmin,
        MenuEntry::competitionsMatchNew,
        MenuEntry::competitionsMatchAmend,
        MenuEntry::competitionsMatchDelete,
        MenuEntry::competitionsMatchAdminister,
    };
    QStringList missing;
    for (const golf::Command &command : golf::CommandTable::commands()) {
        // Compared both ways: a command with a dialog that is not in the set fails, and so does
        // one in the set without a dialog. The commands come from the command table, so an entry
        // of the set that is not in the table goes unnoticed.
        EXPECT_EQ(MainAppWindow::hasDialog(command.item), built.count(command.item) == 1)
            << qPrintable(command.dialog);
        if (!MainAppWindow::hasDialog(command.item))
            missing.append(command.dialog);
    }
    // Printed for information and not checked; the list may be empty or not without changing the
    // result.
    std::printf("commands still without a dialog: %s\n", qPrintable(missing.join(QStringLiteral(", "))));
}

// Saving and offering courses are separate steps. When the database cannot be reached the save
// still has to succeed in full, with file, title and changed mark, while the courses keep their
// state.
TEST(MainAppWindow, ASaveWithNoCourseDatabaseWritesTheFileAndKeepsTheCoursesToOffer)
{
    const Installation install;
    // Terms accepted and connected, but no server where the database should be.
    ASSERT_TRUE(shelltest::writeFile(
        ApplicationPropertiesLocal::fileName(), shelltest::fixture(QStringLiteral("appLocalProps-gb.cfg"))));
    // Like the settings above, written before the window is made, so the window starts with this
    // database entry.
    ASSERT_TRUE(shelltest::writeFile(install.path(QStringLiteral("Config/installation.ini")),
        "[CourseDatabase]\nhost=127.0.0.1:1\n[Timeouts]\nconnect=2\n"));
    const shelltest::LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ScriptedWindow window;
    const QString society = windowtest::jdkSociety(install.path(QString()));
    // Taken in order: Open gets the society, then Save As gets the new name, to which the ending
    // is added to make Copy.glf.
    window.paths = { society, install.path(QStringLiteral("Copy")) };
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileOpen)->trigger();
    const auto file = window.getCurrentFile();
    ASSERT_TRUE(file);
    // Reads the marks anew on each call, the cards first and then the courses, in list order. Two
    // results can thus be compared place by place, and a single changed mark makes them differ.
    const auto flags = [&] {
        std::vector<bool> uploaded;
        for (const auto &card : file->getCourseCardList()->items())
            uploaded.push_back(card->hasBeenUploaded());
        for (const auto &course : file->getCourseList()->items())
            uploaded.push_back(course->hasBeenUploaded());
        return uploaded;
    };
    const std::vector<bool> before = flags();
    // Makes sure that there is something to offer. With nothing pending the save would not need
    // the database, and unchanged marks at the end would prove nothing.
    ASSERT_FALSE(golf::CourseUpload::pending(*file, *window.getAppPropertiesLocal()).isEmpty());
    // Set so that the cleared mark after the save has a cause: it was true before, and the save
    // turned it off.
    file->setChanged(true);
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileSaveAs)->trigger();
    // The unreachable database must not bring up a message; any that did come is printed with the
    // failure.
    EXPECT_TRUE(window.messages.isEmpty()) << window.messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("Copy.glf"))));
    EXPECT_FALSE(file->hasChanged());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fairvale - ") + install.path(QStringLiteral("Copy.glf")));
    // Offered again at the next save.
    EXPECT_EQ(flags(), before);
}
