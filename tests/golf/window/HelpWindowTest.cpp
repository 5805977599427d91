// The help window as a reader uses it: pictures fit the page's width, an
// index keyword of several pages offers them, Enter in "Look for" opens the
// keyword marked, the search results' paging buttons can be read, Back,
// Forward and Home with their keys, Escape and Ctrl+W close it, and it
// opens from the main window clear of the menu bar.

#include "WindowTestSupport.h"

#include "golf/window/FairvaleHelp.h"
#include "golf/window/HelpWindow.h"
#include "golf/window/HelpWindowPlacement.h"
#include "golf/window/MenuEntry.h"
#include "tests/golf/window/HelpWindowChildren.h"
#include "tests/golf/window/MainAppWindowChildren.h"
#include "tests/golf/window/TopicChooserChildren.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

using golf::HelpWindow;
using golf::MainAppWindow;
using golf::TopicChooser;
using windowtest::Installation;

namespace {

// Goes through the help broker, then fetches the window the help set holds. The help set is
// dereferenced unchecked, so callers assert getHelpSet() first.
HelpWindow &openAt(MainAppWindow &window, const char *helpID)
{
    window.getHelpBroker().showTopic(QLatin1String(helpID));
    HelpWindow *help = window.getHelpSet()->getWindow();
    EXPECT_NE(help, nullptr);
    // Lets the events queued by opening run, so that callers can measure widgets and send keys
    // straight away.
    QApplication::processEvents();
    return *help;
}

// The widths the page's pictures are drawn at.
QList<qreal> pictureWidths(const QTextDocument &page)
{
    QList<qreal> widths;
    // A picture is an inline fragment whose character format is an image format, so every block is
    // searched fragment by fragment, in document order. A picture whose format sets no width is
    // reported as 0, which fails the lower bounds the tests put on it.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isImageFormat())
                widths << fragment.fragment().charFormat().toImageFormat().width();
        }
    }
    return widths;
}

TEST(HelpWindow, PicturesAreScaledToThePagesWidthAndNoWiderThanTheirOwn)
{
    // Declared before the window, so the installation is there when the window is built and is
    // torn down after it.
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    // The competition screen's picture is wider than the narrow window.
    HelpWindow &help = openAt(window, "StrokePlayAdmin");
    golf::HelpBrowser &browser = *platform::Children<golf::HelpWindow>::getBrowser(help);
    // The picture's own size comes from the help collection, not from the page, where it may be
    // drawn scaled. The link is resolved against the page shown, so the topic must be open by now;
    // data that cannot be loaded gives a null image, caught before its width is used.
    const QImage picture
        = QImage::fromData(window.getHelpSet()->getEngine().fileData(browser.source().resolved(
            QUrl(QStringLiteral("../pictures/stroke-play-administer-competition.png")))));
    ASSERT_FALSE(picture.isNull());
    // The first two widths are fixed; the third exceeds the picture by 600 pixels, to leave room
    // for the tabs beside the page as well as the picture at full size.
    for (const int width : { 700, 1100, picture.width() + 600 }) {
        help.resize(width, 600);
        QApplication::processEvents();
        const QList<qreal> widths = pictureWidths(*browser.document());
        // Exactly one picture is expected on this page; the assertion also keeps first() from
        // being called on an empty list.
        ASSERT_EQ(widths.size(), 1) << width;
        EXPECT_LE(widths.first(), browser.viewport()->width()) << width;
        EXPECT_LE(widths.first(), picture.width()) << width;
        // The page reads without scrolling sideways.
        EXPECT_EQ(browser.horizontalScrollBar()->maximum(), 0) << width;
        // Were the picture 1000 pixels wide, a viewport of 1100 would have to show it at 1000,
        // while one of 600 would have to draw it wider than 540 and, by the check above, no wider
        // than 600. The 40 and 60 pixels allow for the page's margins.
        if (browser.viewport()->width() > picture.width() + 40)
            EXPECT_EQ(widths.first(), picture.width()) << width;
        else
            EXPECT_GT(widths.first(), browser.viewport()->width() - 60) << width;
    }
    // A page opened next is fitted too.
    help.resize(700, 600);
    window.getHelpBroker().showTopic(QStringLiteral("MatchPlayAdministration"));
    QApplication::processEvents();
    EXPECT_EQ(browser.horizontalScrollBar()->maximum(), 0);
    help.close();
}

// Answers the topic chooser the index opens with the row `row`, or with
// Cancel when it is negative; records the titles it offered.
void answerChooser(int row, QStringList &offered)
{
    // The timer fires once an event loop turns, which is to be the chooser's own, so this must be
    // called before the key press that opens the chooser: that press does not return until the
    // chooser is answered. `offered` is held by reference and must live until then.
    QTimer::singleShot(0, [row, &offered] {
        // The cast gives null both when nothing modal is up and when the modal widget is of
        // another class. The failure is then recorded and `offered` stays as it was.
        auto *chooser = qobject_cast<TopicChooser *>(QApplication::activeModalWidget());
        if (!chooser) {
            ADD_FAILURE() << "no topic chooser";
            return;
        }
        // The titles are read before any answer is given, so they are recorded for Cancel as well.
        // They are appended: a caller that uses one list twice has to clear it in between.
        for (int item = 0; item < platform::Children<golf::TopicChooser>::getTopics(*chooser)->count();
             ++item)
            offered << platform::Children<golf::TopicChooser>::getTopics(*chooser)->item(item)->text();
        if (row < 0) {
            QTest::keyClick(chooser, Qt::Key_Escape);
            return;
        }
        // Rows count from 0, so row 1 is the second title and matches offered.at(1). Return goes
        // to the list, where the row was just set.
        platform::Children<golf::TopicChooser>::getTopics(*chooser)->setCurrentRow(row);
        QTest::keyClick(platform::Children<golf::TopicChooser>::getTopics(*chooser), Qt::Key_Return);
    });
}

TEST(HelpWindow, EnterInLookForOpensTheKeywordAndAKeywordOfSeveralPagesOffersThem)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    HelpWindow &help = openAt(window, "WhatIsQZ");
    QHelpEngine &engine = window.getHelpSet()->getEngine();
    // The index is built in the background. The wait is taken only while it is empty or still
    // being made, because a finished index would not send the signal again and the wait would run
    // its full 30 seconds.
    if (engine.indexModel()->rowCount() == 0 || engine.indexModel()->isCreatingIndex()) {
        QSignalSpy created(engine.indexModel(), &QHelpIndexModel::indexCreated);
        ASSERT_TRUE(created.wait(30000));
    }
    QLineEdit *lookFor = platform::Children<golf::HelpWindow>::getIndexFilter(help);
    // The field is cleared first because typing adds to what the last look-up left: "allowance"
    // after "bye" would otherwise read "byeallowance".
    const auto lookUp = [lookFor](const char *words) {
        lookFor->clear();
        QTest::keyClicks(lookFor, QLatin1String(words));
        QTest::keyClick(lookFor, Qt::Key_Return);
    };

    // One page: Enter opens it.
    lookUp("bye");
    EXPECT_EQ(platform::Children<golf::HelpWindow>::getBrowser(help)->documentTitle(),
        QStringLiteral("How a knock-out works"));

    // Several: the chooser offers each; the one chosen opens.
    QStringList offered;
    // Armed before the look-up, which blocks in the chooser until this answer arrives.
    answerChooser(1, offered);
    lookUp("allowance");
    EXPECT_EQ(offered.size(), 3);
    // Guards the at(1) below; the exact count above is only an expectation and lets the test run
    // on.
    ASSERT_GE(offered.size(), 2);
    EXPECT_EQ(platform::Children<golf::HelpWindow>::getBrowser(help)->documentTitle(), offered.at(1));
    // removeDuplicates() returns how many entries it took out, so 0 means that the titles all
    // differ. It may change the list, so it comes after the title is compared.
    EXPECT_EQ(offered.removeDuplicates(), 0);

    // Cancel leaves the page shown.
    window.getHelpBroker().showTopic(QStringLiteral("WhatIsQZ"));
    // Without this the three titles of the second look-up would be added to the three of the
    // first, making six.
    offered.clear();
    answerChooser(-1, offered);
    lookUp("allowance");
    // Shows that the chooser did open, so that the unchanged page below is the result of Cancel
    // and not of a look-up that found nothing.
    EXPECT_EQ(offered.size(), 3);
    EXPECT_EQ(platform::Children<golf::HelpWindow>::getBrowser(help)->documentTitle(),
        QStringLiteral("Welcome to Fairvale"));
    help.close();
}

TEST(HelpWindow, ANarrowWindowKeepsItsContentsAboveThePage)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    HelpWindow &help = openAt(window, "WhatIsQZ");
    // Both widgets are measured in the help window's coordinates, since their own geometry is
    // relative to their parents and could not be compared.
    const auto placeOf
        = [&help](QWidget *widget) { return QRect(widget->mapTo(&help, QPoint(0, 0)), widget->size()); };
    // The smallest window the help is placed at.
    help.resize(480, 400);
    QApplication::processEvents();
    // A layout can refuse to shrink below its minimum size; this makes sure that the measurements
    // below are really of a window of 480 by 400.
    EXPECT_EQ(help.size(), QSize(480, 400));
    ASSERT_TRUE(platform::Children<golf::HelpWindow>::getTabs(help)->isVisible());
    QRect tabs = placeOf(platform::Children<golf::HelpWindow>::getTabs(help));
    QRect page = placeOf(platform::Children<golf::HelpWindow>::getBrowser(help));
    // One above the other, the tabs get at least 100 and the page at least 150 of the 400 pixels
    // of height, and the page has nearly the whole width: 440 of 480.
    EXPECT_LE(tabs.bottom(), page.top());
    EXPECT_GE(tabs.height(), 100);
    EXPECT_GE(page.height(), 150);
    EXPECT_GE(page.width(), 440);
    // Wide again, they stand side by side.
    help.resize(900, 640);
    QApplication::processEvents();
    // The rectangles are copies from before the resize, so they are taken again.
    tabs = placeOf(platform::Children<golf::HelpWindow>::getTabs(help));
    page = placeOf(platform::Children<golf::HelpWindow>::getBrowser(help));
    EXPECT_LE(tabs.right(), page.left());
    EXPECT_GE(page.width(), 500);
    help.close();
}

TEST(HelpWindow, TheSearchResultsPagingButtonsCanBeRead)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    HelpWindow &help = openAt(window, "WhatIsQZ");
    // Shown where the search has its least room: the narrowest window that
    // keeps the tabs.
    help.resize(HelpWindow::STACKEDWIDTH, 500);
    // Tab 2 is the search. It has to be the current tab before events are processed, as a page
    // that is not shown need not have been laid out and its button widths would mean nothing.
    platform::Children<golf::HelpWindow>::getTabs(help)->setCurrentIndex(2);
    QApplication::processEvents();
    QHelpSearchResultWidget *results = window.getHelpSet()->getEngine().searchEngine()->resultWidget();
    // The result widget is the search engine's, not one of the help window's own members, so its
    // buttons are found by type; the count of 4 makes sure that the loop below checks something.
    const QList<QToolButton *> buttons = results->findChildren<QToolButton *>();
    ASSERT_EQ(buttons.size(), 4);
    QStringList texts;
    for (QToolButton *button : buttons) {
        EXPECT_FALSE(button->text().isEmpty());
        EXPECT_FALSE(button->toolTip().isEmpty());
        // Checks the width the button asks for; the next one checks the width it was given, which
        // can be less when room is short.
        EXPECT_GE(button->sizeHint().width(), button->fontMetrics().horizontalAdvance(button->text()));
        // As laid out: the label and the button's margins on both sides.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
            << button->text().toStdString();
        texts << button->text();
    }
    EXPECT_EQ(texts.removeDuplicates(), 0);
    window.getHelpSet()->getWindow()->close();
}

// Presses `key` in the help window's page and lets the window answer.
void press(HelpWindow &help, const QKeySequence &key)
{
    // The window is made active and the page given the focus first, so that the key is delivered
    // in the help window and its shortcuts, not the main window's, answer.
    QApplication::setActiveWindow(&help);
    platform::Children<golf::HelpWindow>::getBrowser(help)->setFocus();
    QTest::keySequence(platform::Children<golf::HelpWindow>::getBrowser(help), key);
    QApplication::processEvents();
}

// Three topics make the history: players, count-back, knock-out. The Back button leads to
// count-back and Forward to knock-out again; two Back keys end at players, where Back is disabled;
// the Forward key gives count-back, and Home the welcome page.
TEST(HelpWindow, BackForwardAndHomeWalkThePagesShownByButtonAndKey)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    HelpWindow &help = openAt(window, "PlayerView");
    const auto title
        = [&help] { return platform::Children<golf::HelpWindow>::getBrowser(help)->documentTitle(); };
    // The page asked for must be the first in the history. Had the window loaded another page
    // before it, Back would be enabled here.
    EXPECT_FALSE(platform::Children<golf::HelpWindow>::getBack(help)->isEnabled());
    EXPECT_FALSE(platform::Children<golf::HelpWindow>::getForward(help)->isEnabled());
    window.getHelpBroker().showTopic(QStringLiteral("CountBack"));
    window.getHelpBroker().showTopic(QStringLiteral("TaskKnockout"));
    EXPECT_TRUE(platform::Children<golf::HelpWindow>::getBack(help)->isEnabled());

    // The buttons, then the keys (Alt+Left, Alt+Right, Alt+Home here).
    platform::Children<golf::HelpWindow>::getBack(help)->trigger();
    EXPECT_EQ(title(), QStringLiteral("Standings, count-back and play-offs"));
    EXPECT_TRUE(platform::Children<golf::HelpWindow>::getForward(help)->isEnabled());
    platform::Children<golf::HelpWindow>::getForward(help)->trigger();
    EXPECT_EQ(title(), QStringLiteral("Running a knock-out"));
    press(help, QKeySequence::Back);
    press(help, QKeySequence::Back);
    EXPECT_EQ(title(), QStringLiteral("Viewing players"));
    EXPECT_FALSE(platform::Children<golf::HelpWindow>::getBack(help)->isEnabled());
    press(help, QKeySequence::Forward);
    EXPECT_EQ(title(), QStringLiteral("Standings, count-back and play-offs"));
    // The key is taken from the action itself, so this proves that it works; which key it is gets
    // checked separately below.
    press(help, platform::Children<golf::HelpWindow>::getHome(help)->shortcut());
    EXPECT_EQ(title(), QStringLiteral("Welcome to Fairvale"));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Fairvale Help - Welcome to Fairvale"));
    EXPECT_EQ(platform::Children<golf::HelpWindow>::getHome(help)->shortcut(),
        QKeySequence(Qt::ALT | Qt::Key_Home));
    // Each button says its key.
    for (const QAction *action : { platform::Children<golf::HelpWindow>::getBack(help),
             platform::Children<golf::HelpWindow>::getForward(help),
             platform::Children<golf::HelpWindow>::getHome(help) })
        EXPECT_TRUE(action->toolTip().contains(action->shortcut().toString(QKeySequence::NativeText)))
            << action->text().toStdString();
    help.close();
}

TEST(HelpWindow, EscapeAndCtrlWCloseItAndTheIndexTabTakesTheTyping)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    // One help window serves both rounds: closing hides it, and showing a topic brings it back.
    for (const QKeySequence &key : { QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close) }) {
        HelpWindow &help = openAt(window, "WhatIsQZ");
        ASSERT_TRUE(help.isVisible());
        // From the index's field too.
        platform::Children<golf::HelpWindow>::getTabs(help)->setCurrentIndex(1);
        QApplication::setActiveWindow(&help);
        QApplication::processEvents();
        // The field was not clicked: choosing the tab must itself move the focus there. The keys
        // are then sent to whatever has the focus, so the text arriving in the filter confirms it.
        EXPECT_EQ(QApplication::focusWidget(), platform::Children<golf::HelpWindow>::getIndexFilter(help));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bye"));
        EXPECT_EQ(platform::Children<golf::HelpWindow>::getIndexFilter(help)->text(), QStringLiteral("bye"));
        // The field holds text at this point, so the window must close even though a line edit has
        // the focus.
        QTest::keySequence(QApplication::focusWidget(), key);
        QApplication::processEvents();
        EXPECT_FALSE(help.isVisible()) << key.toString().toStdString();
        // Undone for the next round, where the field would otherwise read "byebye" and the index
        // tab would already be current, with no change of tab to move the focus.
        platform::Children<golf::HelpWindow>::getIndexFilter(help)->clear();
        platform::Children<golf::HelpWindow>::getTabs(help)->setCurrentIndex(0);
    }
}

TEST(HelpWindow, CtrlWClosesTheHelpAndNotTheFileItsWindowHoldsOpen)
{
    const Installation install(Installation::Help::With);
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    ASSERT_NE(window.getHelpSet(), nullptr);
    // File > Close has the same key, and is enabled while a file is open.
    ASSERT_TRUE(
        platform::Children<golf::MainAppWindow>::action(window, golf::MenuEntry::fileClose)->isEnabled());
    platform::Children<golf::MainAppWindow>::action(window, golf::MenuEntry::fairvaleHelp)->trigger();
    QApplication::processEvents();
    HelpWindow *help = window.getHelpSet()->getWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    // Both windows are open with the same key, so the help must be the active one for this to test
    // which of them answers.
    QApplication::setActiveWindow(help);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Close));
    QApplication::processEvents();
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(
        platform::Children<golf::MainAppWindow>::action(window, golf::MenuEntry::fileClose)->isEnabled());
    EXPECT_TRUE(window.prompts.isEmpty());
}

TEST(HelpWindow, HelpContentsOpensClearOfTheMenuBarAndOverTheLeastOfTheWindow)
{
    const Installation install(Installation::Help::With);
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    ASSERT_NE(window.getHelpSet(), nullptr);
    platform::Children<golf::MainAppWindow>::action(window, golf::MenuEntry::fairvaleHelp)->trigger();
    QApplication::processEvents();
    HelpWindow *help = window.getHelpSet()->getWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    // The bar is put in screen coordinates to compare with frameGeometry(), which is on the screen
    // too and counts the window's frame, so a title bar over the menu bar would fail as well.
    const QRect bar(window.menuBar()->mapToGlobal(QPoint(0, 0)), window.menuBar()->size());
    const QRect place = help->frameGeometry();
    EXPECT_FALSE(place.intersects(bar));
    EXPECT_TRUE(window.screen()->availableGeometry().contains(place));
    // A screen narrower than the readable width can only be asked for its own width.
    EXPECT_GE(place.width(), std::min(golf::HelpWindowPlacement::READABLE, window.screen()->size().width()));
    // Less of the window's content than where it opened before, at the corner.
    const QList<QRect> content = golf::FairvaleHelp::controlsOf(window);
    ASSERT_FALSE(content.isEmpty());
    // The measure adds up the hidden share of each control, so two controls hidden by half weigh
    // as much as one hidden whole.
    EXPECT_LT(golf::HelpWindowPlacement::covered(place, content),
        golf::HelpWindowPlacement::covered(QRect(0, 0, 900, 640), content));
    help->close();
}

} // namespace

// Clicks on the help window's tabs, as the window system delivers them
// (the route a modal dialog's blocking stops).
void clickTab(HelpWindow &help, int tab)
{
    QTabWidget *tabs = platform::Children<golf::HelpWindow>::getTabs(help);
    // The tab's rectangle is in the tab bar's coordinates and the click in the window's, hence the
    // mapping. The window must have been shown, since it has no window handle before that.
    const QRect at = tabs->tabBar()->tabRect(tab);
    QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, tabs->tabBar()->mapTo(&help, at.center()));
    QApplication::processEvents();
}

// Each click picks a tab other than the current one, so a blocked click shows up as a repeated
// index: were only the clicks under the second dialog lost, the list would read 2, 2, 2, 3 and not
// 2, 1, 0, 3.
TEST(HelpWindow, ItTakesClicksWhileModalDialogsAreOpenAtAnyDepth)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    window.show();
    ASSERT_NE(window.getHelpSet(), nullptr);
    HelpWindow &help = openAt(window, "WhatIsQZ");
    QTabWidget *tabs = platform::Children<golf::HelpWindow>::getTabs(help);
    // Under the first dialog, then under the one it opens.
    QList<int> seen;
    QDialog first(&window);
    QDialog second(&first);
    // Each timer is set before the exec() whose loop runs it, because exec() returns only when its
    // dialog is dismissed. The innermost step rejects the second dialog, which brings control back
    // to the line after second.exec().
    QTimer::singleShot(0, &first, [&] {
        clickTab(help, 2);
        seen << tabs->currentIndex();
        QTimer::singleShot(0, &second, [&] {
            clickTab(help, 1);
            seen << tabs->currentIndex();
            clickTab(help, 0);
            seen << tabs->currentIndex();
            second.reject();
        });
        second.exec();
        // The inner dialog gone, the outer one still up.
        clickTab(help, 3);
        seen << tabs->currentIndex();
        first.reject();
    });
    first.exec();
    EXPECT_EQ(seen, QList<int>({ 2, 1, 0, 3 }));
    // With no dialog up it stands above its own window again, open or
    // opened again.
    window.windowHandle()->requestActivate();
    // The window system handles activation in its own time, so the test waits a little before
    // looking at the result.
    QTest::qWait(50);
    ASSERT_NE(help.windowHandle(), nullptr);
    // The transient parent is what tells the window system which window to keep the help above. It
    // is checked on the open window and again after closing and reopening.
    EXPECT_EQ(help.windowHandle()->transientParent(), window.windowHandle());
    help.close();
    window.getHelpBroker().showTopic(QStringLiteral("WhatIsQZ"));
    QApplication::processEvents();
    ASSERT_NE(help.windowHandle(), nullptr);
    EXPECT_EQ(help.windowHandle()->transientParent(), window.windowHandle());
    help.close();
}

TEST(HelpWindow, ItOpensOnTheContentsWithRoomToReadThePage)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    HelpWindow &help = openAt(window, "WhatIsQZ");
    QTabWidget *tabs = platform::Children<golf::HelpWindow>::getTabs(help);
    const auto pageWidth
        = [&help] { return platform::Children<golf::HelpWindow>::getBrowser(help)->width(); };
    // Each round leaves the window on the search tab before closing it, so the check for tab 0
    // shows that opening returns to the contents and does not keep the last tab.
    for (const int width : { 576, 700, 900 }) {
        // The search tab used, the window closed and opened again at that width.
        tabs->setCurrentIndex(2);
        help.resize(width, 640);
        QApplication::processEvents();
        EXPECT_GE(pageWidth(), HelpWindow::READABLEPAGE) << width << " wide, on the search tab";
        help.close();
        window.getHelpBroker().showTopic(QStringLiteral("StrokePlayAdmin"));
        // Set again because opening may give the window another size than the one under test.
        help.resize(width, 640);
        QApplication::processEvents();
        EXPECT_EQ(tabs->currentIndex(), 0) << width;
        EXPECT_GE(pageWidth(), HelpWindow::READABLEPAGE) << width;
        // The wide picture of the competition screen takes the page's width.
        const QList<qreal> drawn
            = pictureWidths(*platform::Children<golf::HelpWindow>::getBrowser(help)->document());
        ASSERT_FALSE(drawn.isEmpty()) << width;
        // The width here is the whole browser's, with its frame and any scroll bar, so 80 pixels
        // are allowed: in a page 500 wide the picture must be drawn at 420 or more.
        EXPECT_GE(drawn.first(), pageWidth() - 80.0) << width;
    }
    help.close();
}

// Only the word with the fraction or decimal gains quotes: "allowance 3/4" keeps its first word
// bare. A phrase already quoted, a wildcard and an apostrophe pass unchanged, blanks at the ends
// are dropped, and empty input stays empty.
TEST(HelpWindow, ASearchForAFractionLooksForItsPhrase)
{
    const struct
    {
        const char *typed;
        const char *query;
    } cases[] = {
        { "7/8", "\"7/8\"" },
        { "allowance 3/4", "allowance \"3/4\"" },
        { "count back", "count back" },
        { "hand*", "hand*" },
        { "\"play off\" 16.7", "\"play off\" \"16.7\"" },
        { "  ladies'  ", "ladies'" },
        { "", "" },
    };
    // The function is called without a window, so this test needs no installation.
    for (const auto &c : cases)
        EXPECT_EQ(HelpWindow::searchQuery(QString::fromUtf8(c.typed)), QString::fromUtf8(c.query)) << c.typed;

    // tests/resources/help finds the pages of the phrase searched so.
}
