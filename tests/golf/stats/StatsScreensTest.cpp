// The statistics pages through the real screens, offscreen, over a society
// the reference classes wrote.

#include "ShellTestSupport.h"
#include "StatsFixtures.h"
#include "WindowTestSupport.h"

#include "tests/golf/screens/cards/PracticeCardNewChildren.h"

#include "golf/model/GolfPlayerList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintJob.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/PrintPreview.h"
#include "golf/print/ScaledPrintPanel.h"
#include "golf/print/StandardPrintPanel.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/players/PlayerDisplay.h"
#include "golf/screens/players/PlayerPrintOut.h"
#include "golf/screens/players/PrintPlayer.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/stats/HandicapGraph.h"
#include "golf/stats/StandardDatesLegend.h"
#include "golf/stats/StandardLineLegend.h"
#include "golf/stats/StandardPlayerStats.h"
#include "golf/stats/StandardRoundStatsPanel.h"
#include "golf/stats/StandardSmoothLinesLegend.h"
#include "golf/stats/StandardStatsGraph.h"
#include "golf/stats/StandardStatsPanel.h"
#include "golf/stats/StandardStatsTextField.h"
#include "golf/stats/StatsGraphPrintOut.h"
#include "golf/ui/pictures/ImageTest.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "golf/window/openers/ProgramPrinting.h"
#include "tests/golf/print/PrintPreviewChildren.h"
#include "tests/golf/print/StandardPrintPanelChildren.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"
#include "tests/golf/screens/players/PlayerDisplayChildren.h"
#include "tests/golf/screens/players/PrintPlayerChildren.h"
#include "tests/golf/screens/players/StandardPlayerHandicapChildren.h"
#include "tests/golf/stats/StandardDatesLegendChildren.h"
#include "tests/golf/stats/StandardGraphDialogChildren.h"
#include "tests/golf/stats/StandardPlayerStatsChildren.h"
#include "tests/golf/stats/StandardRoundStatsPanelChildren.h"
#include "tests/golf/stats/StandardSmoothLinesLegendChildren.h"
#include "tests/golf/stats/StandardStatsPanelChildren.h"
#include "tests/golf/ui/dialogs/StandardDialogChildren.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace golf;
using Row = StatsTableRules::Row;

namespace {

using shelltest::savedBytes;

// The order here fixes the order of the text lists below: gross, then net, then stableford. texts
// and engineTexts both loop over this array, so their lists can be compared entry by entry.
constexpr StatsTableRules::Kind kinds[]
    = { StandardStatsPanel::GROSS, StandardStatsPanel::NET, StandardStatsPanel::STABLEFORD };

// Every cell text of the six tables, kind by kind.
template <typename HoleTable, typename RoundTable>
QStringList texts(HoleTable holeTable, RoundTable roundTable)
{
    // The callers pass two lookups from a kind to its table, so one walk serves both the screen
    // page and the printed page. For each kind come the hole cells row by row, then the four round
    // fields. engineTexts walks in the same order; changing one loop without the other makes the
    // comparisons line up the wrong cells.
    QStringList all;
    for (const StatsTableRules::Kind kind : kinds) {
        for (int row = 0; row < StatsTableRules::RowCount; ++row) {
            for (int column = 0; column < StatsTableRules::ColumnCount; ++column)
                all << platform::Children<golf::StandardStatsPanel>::cell(*holeTable(kind), Row(row), column)
                           ->text();
        }
        for (int column = 0; column < 4; ++column)
            all << platform::Children<golf::StandardRoundStatsPanel>::field(*roundTable(kind), column)
                       ->text();
    }
    return all;
}

// Builds the expected texts straight from the statistics classes, without a widget. A new
// statistics object is made from the file on each call, so a call after a card was added gives the
// new numbers.
QStringList engineTexts(const GolfPlayerPtr &player, const GolfFile &file)
{
    const GolfPlayerStats stats(player, file);
    QStringList all;
    for (const StatsTableRules::Kind kind : kinds) {
        for (int row = 0; row < StatsTableRules::RowCount; ++row) {
            for (int column = 0; column < StatsTableRules::ColumnCount; ++column)
                all << StatsTableRules::holeCell(stats, kind, Row(row), column);
        }
        for (int column = 0; column < 4; ++column)
            all << StatsTableRules::roundCell(stats, kind, column);
    }
    return all;
}

// Adapts the page's two table getters to texts. The lambdas hold the page by reference, which is
// enough because texts calls them before it returns.
QStringList pageTexts(const StandardPlayerStats &page)
{
    return texts(
        [&](StatsTableRules::Kind kind) {
            return platform::Children<golf::StandardPlayerStats>::holeTable(page, kind);
        },
        [&](StatsTableRules::Kind kind) {
            return platform::Children<golf::StandardPlayerStats>::roundTable(page, kind);
        });
}

using windowtest::findNode;

// "View Player" from the player's row of the tree, answered by `answer`
// (which closes it).
void viewPlayerAnswered(windowtest::ScriptedWindow &window, const GolfPlayerPtr &player,
    const std::function<void(PlayerDisplay &display)> &answer)
{
    StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(window);
    StandardTreeModel *model = tree->getTreeModel();
    // The node is found by the identity of the object it carries, so the caller has to pass the
    // very GolfPlayer of the window's open file; an equal player from another file finds no node.
    const StandardTreeNode *node = findNode(*model->getRoot(),
        [&](const StandardTreeNode &n) { return n.getUserObject().as<GolfPlayer>() == player; });
    EXPECT_NE(node, nullptr);
    // EXPECT only records the failure and goes on, so this early return is what keeps a null node
    // from being used below.
    if (!node)
        return;
    // visualRect gives a place in the viewport, so the row is scrolled into view first; otherwise
    // its centre could lie outside the visible tree and miss the player.
    tree->scrollTo(model->indexOf(node));
    // popup is held to the end of the function, since entry points at an action taken from it and
    // is triggered further down.
    const std::unique_ptr<QMenu> popup = window.popupMenuAt(tree->visualRect(model->indexOf(node)).center());
    EXPECT_NE(popup, nullptr);
    QAction *entry = nullptr;
    // With no popup the loop runs over an empty list, entry stays null and the check below ends
    // the helper.
    for (QAction *action : popup ? popup->actions() : QList<QAction *>()) {
        if (action->text() == QStringLiteral("View Player"))
            entry = action;
    }
    EXPECT_NE(entry, nullptr);
    if (!entry)
        return;
    // answeringDialogs runs the first callable, hands a dialog that opens to the second and
    // returns the titles it met. The entry must open exactly one dialog, so the list is compared
    // whole. An ASSERT in the inner lambda leaves only that lambda, not the test.
    const QStringList opened = windowtest::answeringDialogs([&] { entry->trigger(); },
        [&](QWidget &dialog) {
            auto *display = qobject_cast<PlayerDisplay *>(&dialog);
            ASSERT_NE(display, nullptr);
            answer(*display);
        });
    EXPECT_EQ(opened, QStringList { QStringLiteral("Player Details & Statistics") });
}

// "View Player": the texts its pages showed.
QStringList viewPlayer(windowtest::ScriptedWindow &window, const GolfPlayerPtr &player)
{
    // Filled from inside the dialog's callback. If the node or the menu entry is not found, the
    // callback does not run and the caller gets an empty list, which then differs from the
    // engine's texts.
    QStringList shown;
    viewPlayerAnswered(window, player, [&](PlayerDisplay &display) {
        StandardPlayerStats *page = platform::Children<golf::PlayerDisplay>::getStats(display);
        // Size and offset are pinned in pixels: the statistics page is 465 by 425 and starts 303
        // to the right of the player details, with the same top edge.
        EXPECT_EQ(page->geometry().size(), QSize(465, 425));
        EXPECT_EQ(page->geometry().topLeft()
                - platform::Children<golf::PlayerDisplay>::getPlayerDetails(display)->geometry().topLeft(),
            QPoint(303, 0));
        // The texts are copied out before the dialog is closed, as the page belongs to it.
        shown = pageTexts(*page);
        display.reject();
    });
    return shown;
}

// The window the graph draws, painted at its size.
StatsGraphRules::Window paintedWindow(StandardStatsGraph &graph)
{
    // The image is only something to paint on and its pixels are not read. Rendering comes first
    // so that getWindow reports the window for the current view and size, not that of an earlier
    // paint.
    QImage image(graph.size(), QImage::Format_ARGB32);
    graph.render(&image);
    return graph.getWindow();
}

} // namespace

// Follows one new card through the dialog, a saved and reloaded file, the print preview and the
// printed page. The texts taken after the card was added are the yardstick for the later steps.
TEST(PlayerStatsScreens, ViewPlayerShowsTheEnginesTextsAndCountsANewCard)
{
    const windowtest::Installation install;
    QTemporaryDir dir;
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    const GolfFilePtr file = window.getCurrentFile();
    ASSERT_NE(file, nullptr);
    ASSERT_FALSE(file->hasChanged());
    const GolfPlayerPtr player = file->getPlayerList()->get(0);

    const QStringList before = viewPlayer(window, player);
    EXPECT_EQ(before, engineTexts(player, *file));
    EXPECT_FALSE(file->hasChanged()) << "viewing changes nothing";

    // Read from a temporary statistics object before the card is added; the count afterwards must
    // be exactly 18 higher, one for each hole of the card.
    const int holesBefore = GolfPlayerStats(player, *file).getTotals().holesPlayed;
    {
        // The inner block destroys the card dialog before the player is viewed again.
        PracticeCardNew add(&window, 0, 0, file);
        StandardCard &panel = *platform::Children<PracticeCardNew>::cardPanel(add);
        // The player is chosen by the full name shown in the list. findText gives -1 for a name
        // that is not there, so the ASSERT makes sure the card really took the player before
        // scores are typed.
        children(panel).playerNameListBox->setCurrentIndex(
            children(panel).playerNameListBox->findText(player->getFullName(true)));
        ASSERT_EQ(panel.getCard()->getPlayer(), player);
        children(panel).courseNameListBox->setCurrentIndex(0);
        // Holes count from 1 but the Score cells from 0, so hole 1 is Score[0]. Each hole gets par
        // plus one: on a par 4 a 5 is typed.
        for (int h = 1; h <= 18; ++h) {
            StandardCardNumberTextfield *cell = children(panel).Score[std::size_t(h - 1)];
            // Selecting the old text makes the typed digits replace it instead of being added to
            // it.
            cell->selectAll();
            QTest::keyClicks(cell, QString::number(panel.getCard()->getHoles()->getHolePar(h) + 1));
            panel.setScore(cell, h);
        }
        // The real button is clicked, so the card reaches the file by the dialog's own path;
        // without an Accepted result the test stops here.
        QTest::mouseClick(platform::Children<PracticeCardNew>::addButton(add), Qt::LeftButton);
        ASSERT_EQ(add.result(), QDialog::Accepted);
    }
    const GolfPlayerStats counted(player, *file);
    EXPECT_EQ(counted.getTotals().holesPlayed, holesBefore + 18);
    const QStringList after = viewPlayer(window, player);
    EXPECT_EQ(after, engineTexts(player, *file));
    // Keeps the check above from passing for the wrong reason: if page and engine both ignored the
    // new card, their lists would still agree.
    EXPECT_NE(after, before);

    const QString path = dir.filePath(QStringLiteral("stats.glf"));
    const golf::GolfFileOutcome saved = file->save(path);
    ASSERT_TRUE(saved) << saved.detail().toStdString();
    const auto loaded = std::make_shared<GolfFile>();
    const golf::GolfFileOutcome opened = loaded->load(path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    // The loaded file has its own player objects, so the display gets the player reread from that
    // file, not the window's one. Taking index 0 in both files relies on the list keeping its
    // order through the save.
    const GolfPlayerPtr reread = loaded->getPlayerList()->get(0);
    PlayerDisplay again(nullptr, 0, 0, reread, loaded);
    EXPECT_EQ(pageTexts(*platform::Children<golf::PlayerDisplay>::getStats(again)), after);

    // "Print Player Statistics" previews the printed page.
    registerProgramPrinting();
    // The preview opens during the click, so the answering callback has to be in place before it.
    // The callback checks for a single page and closes the preview, which lets the click return.
    const QStringList previewed = windowtest::answeringDialogs(
        [&] { again.findChild<QPushButton *>(QStringLiteral("Print"))->click(); },
        [](QWidget &dialog) {
            auto *preview = qobject_cast<PrintPreview *>(&dialog);
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->rules().totalPages(), 1);
            qobject_cast<QDialog *>(&dialog)->reject();
        });
    EXPECT_EQ(previewed.size(), 1);
    // The job is also built directly, to read the cells on the sheet itself. frame has to outlive
    // page, because page is a child found inside it.
    const auto job = PlayerPrintOut::getPrintOut(reread, *loaded);
    const auto frame = job->frame(0);
    auto *page = frame->findChild<PrintPlayer *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(texts(
                  [&](StatsTableRules::Kind kind) {
                      return platform::Children<golf::PrintPlayer>::holeTable(*page, kind);
                  },
                  [&](StatsTableRules::Kind kind) {
                      return platform::Children<golf::PrintPlayer>::roundTable(*page, kind);
                  }),
        after);
}

// Works through dialogs nested in dialogs: the player, a graph, its print preview, then the
// handicap graph. The checks run in the callbacks while the outer dialogs stay open, and the saved
// bytes are compared once they are closed.
TEST(PlayerStatsScreens, GraphsOfViewPlayerPrintAllDatesAndChangeNothing)
{
    const windowtest::Installation install;
    QTemporaryDir dir;
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    const GolfFilePtr file = window.getCurrentFile();
    ASSERT_NE(file, nullptr);
    // The player with the most cards, with a practice card 500 days before
    // his others so that his graphs span more than a year.
    GolfPlayerPtr player;
    {
        const GolfStatsCardIndex counted(*file);
        // Only a strictly larger number of cards replaces the choice, so in a tie the first player
        // in the list wins.
        for (const GolfPlayerPtr &candidate : file->getPlayerList()->items()) {
            if (!player || counted.cardsOf(*candidate).size() > counted.cardsOf(*player).size())
                player = candidate;
        }
        ASSERT_NE(player, nullptr);
        ASSERT_FALSE(counted.cardsOf(*player).empty());
        const statstest::Holes pars = statstest::parsOf(4, 4);
        // pars is passed both as the course and as the scores, so the round is level par gross.
        // The index named counted was built before this card, which is why a new one is built
        // further down.
        file->getCardList()->add(statstest::card(
            player, counted.cardsOf(*player).front()->date - 500 * statstest::day, pars, pars, 18));
    }
    // The flag and the bytes are taken after the practice card was added, so the setup does not
    // count as a change made by the graphs.
    const bool changed = file->hasChanged();
    const QByteArray before = savedBytes(*file, dir.filePath(QStringLiteral("before.glf")));
    const GolfStatsCardIndex index(*file);
    const auto cards = index.cardsOf(*player);
    ASSERT_GE(cards.size(), 2u);
    // Dates are in milliseconds. 400 days are 34,560,000,000 of them, more than a 32-bit int
    // holds, hence the LL at the head of the product. A span beyond one year is what lets the
    // last-year view differ from the full one.
    ASSERT_GT(cards.back()->date - cards.front()->date, 400LL * 24 * 3600 * 1000);

    registerProgramPrinting();
    viewPlayerAnswered(window, player, [&](PlayerDisplay &display) {
        StandardPlayerStats *page = platform::Children<golf::PlayerDisplay>::getStats(display);
        // The number of the kind serves as the tab index, so the tabs must stand in the order of
        // the enum.
        platform::Children<golf::StandardPlayerStats>::getTabbedPane(*page)->setCurrentIndex(
            int(StandardStatsPanel::NET));
        StandardSmallButton *birdies = platform::Children<golf::StandardStatsPanel>::graphButton(
            *platform::Children<golf::StandardPlayerStats>::holeTable(*page, StandardStatsPanel::NET),
            Row::Birdies);
        ASSERT_NE(birdies, nullptr);
        const QStringList graphs = windowtest::answeringDialogs([&] { birdies->click(); },
            [&](QWidget &opened) {
                auto *dialog = qobject_cast<StandardGraphDialog *>(&opened);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->getCurrentFile(), file);
                const auto &lines = dialog->getGraphLines();
                // The lines are those for par 3, par 4, par 5 and overall, so index 3 is the
                // overall line, which must have something to draw.
                ASSERT_EQ(lines.size(), 4);
                EXPECT_FALSE(lines[3]->getPlots()->isEmpty());
                StandardStatsGraph *graph = platform::Children<StandardGraphDialog>::getStatsPanel(*dialog);
                // Measured before a date choice is made, as the yardstick for both the last-year
                // view and the printed graph.
                const StatsGraphRules::Window all = paintedWindow(*graph);

                // One line is hidden and smoothing is switched off through the dialog's own
                // controls, then the line objects are asked whether the clicks reached them.
                platform::Children<golf::StandardGraphDialog>::getLegend(*dialog)->getShow()[1]->click();
                EXPECT_FALSE(lines[1]->getShowLine());
                platform::Children<StandardSmoothLinesLegend>::getSmooth(
                    *platform::Children<golf::StandardGraphDialog>::getSmoothPanel(*dialog))
                    ->click();
                for (const auto &line : lines)
                    EXPECT_FALSE(line->getSmoothLine());
                platform::Children<StandardDatesLegend>::getDatesShow(
                    *platform::Children<golf::StandardGraphDialog>::getResultsSelectPanel(*dialog))
                    ->setCurrentIndex(StandardStatsGraph::LAST_YEAR);
                const StatsGraphRules::Window lastYear = paintedWindow(*graph);
                // The cards span more than a year, so leaving out the older ones has to move the
                // left edge to a later date.
                EXPECT_GT(lastYear.startX, all.startX);

                // Print: through the print options to the preview of "Print Graph".
                const QStringList previews = windowtest::answeringDialogs(
                    [&] { platform::Children<StandardDialog>::getPrintButton(*dialog)->click(); },
                    [&](QWidget &shown) {
                        auto *preview = qobject_cast<PrintPreview *>(&shown);
                        ASSERT_NE(preview, nullptr);
                        EXPECT_EQ(preview->rules().totalPages(), 1);
                        PrintPageFrame *sheet = platform::Children<golf::StandardPrintPanel>::getPage(
                            *platform::Children<PrintPreview>::getCanvas(*preview));
                        ASSERT_NE(sheet, nullptr);
                        EXPECT_EQ(sheet->title(), QStringLiteral("Player Stats Graph"));
                        auto *printed = sheet->findChild<StandardStatsGraph *>();
                        ASSERT_NE(printed, nullptr);
                        // The dialog is on the last year, yet the sheet shows all dates: its
                        // window must equal the first measurement, not the current view. The
                        // choices made on the lines do carry over, since the sheet holds the same
                        // lines.
                        EXPECT_EQ(printed->getView(), StandardStatsGraph::ALL);
                        EXPECT_EQ(printed->getGraphLines(), lines);
                        const StatsGraphRules::Window printedWindow = paintedWindow(*printed);
                        EXPECT_EQ(printedWindow.startX, all.startX);
                        EXPECT_EQ(printedWindow.endX, all.endX);
                        // The innermost dialog is closed first; each reject lets the call that
                        // opened the dialog return to the level above.
                        preview->reject();
                    });
                EXPECT_EQ(previews.size(), 1);
                dialog->reject();
            });
        EXPECT_EQ(graphs, QStringList { QStringLiteral("Player Statistics") });

        StandardSmallButton *handicapGraph = platform::Children<StandardPlayerHandicap>::getGraphButton(
            *platform::Children<golf::PlayerDisplay>::getHandicap(display));
        ASSERT_NE(handicapGraph, nullptr);
        const QStringList handicaps = windowtest::answeringDialogs([&] { handicapGraph->click(); },
            [&](QWidget &opened) {
                auto *dialog = qobject_cast<HandicapGraph *>(&opened);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->getCurrentFile(), file);
                const auto &lines = dialog->getGraphLines();
                // This graph has two lines instead of four, the handicap and the gross score, and
                // the gross line is the one checked for plots.
                ASSERT_EQ(lines.size(), 2);
                EXPECT_EQ(lines[0]->getName(), QStringLiteral("Handicap"));
                EXPECT_EQ(lines[1]->getName(), QStringLiteral("Gross Round Score"));
                EXPECT_FALSE(lines[1]->getPlots()->isEmpty());
                dialog->reject();
            });
        EXPECT_EQ(handicaps, QStringList { QStringLiteral("Player Handicap Graph") });
        display.reject();
    });

    EXPECT_EQ(file->hasChanged(), changed) << "graphs change nothing";
    const QString path = dir.filePath(QStringLiteral("after.glf"));
    // Comparing bytes catches a change that leaves the flag alone. The saved file is then loaded
    // and saved once more and must give the same bytes, so a round trip neither adds nor drops
    // anything.
    EXPECT_EQ(savedBytes(*file, path), before);
    GolfFile loaded;
    const golf::GolfFileOutcome opened = loaded.load(path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    EXPECT_EQ(savedBytes(loaded, dir.filePath(QStringLiteral("again.glf"))), before);
}

// Uses a player without cards, so the positions of the panels and the texts for empty statistics
// can be checked on one page.
TEST(PrintPlayer, EightPanelsSideBySideWithinThePage)
{
    const auto file = std::make_shared<GolfFile>();
    auto player = std::make_shared<GolfPlayer>();
    player->setFirstName(QStringLiteral("Ann"));
    player->setSurname(QStringLiteral("Archer"));
    file->getPlayerList()->add(player);
    PrintPlayer page(player, *file);

    // Two single panels, then a hole table and a round table for each of the three kinds: 2 + 3 *
    // 2 = 8.
    std::vector<QRect> panels = { platform::Children<PrintPlayer>::getPlayerDetailsPanel(page)->geometry(),
        platform::Children<golf::PrintPlayer>::getHandicap(page)->geometry() };
    for (const StatsTableRules::Kind kind : kinds) {
        EXPECT_FALSE(platform::Children<golf::PrintPlayer>::holeTable(page, kind)->hasButtons());
        panels.push_back(platform::Children<golf::PrintPlayer>::holeTable(page, kind)->geometry());
        panels.push_back(platform::Children<golf::PrintPlayer>::roundTable(page, kind)->geometry());
        EXPECT_EQ(platform::Children<golf::PrintPlayer>::holeTable(page, kind)->size(), QSize(380, 305));
        EXPECT_EQ(platform::Children<golf::PrintPlayer>::roundTable(page, kind)->size(), QSize(253, 80));
    }
    // The net hole table covers x 263 to 642 and y 310 to 614. The stableford round table starts
    // at y 611, so the two share some rows and stay apart only by their columns: the round table
    // ends at x 252.
    EXPECT_EQ(platform::Children<golf::PrintPlayer>::holeTable(page, StandardStatsPanel::NET)->pos(),
        QPoint(263, 310));
    EXPECT_EQ(platform::Children<golf::PrintPlayer>::roundTable(page, StandardStatsPanel::STABLEFORD)->pos(),
        QPoint(0, 611));
    EXPECT_EQ(platform::Children<golf::PrintPlayer>::getHandicap(page)->pos(), QPoint(0, 351));
    const QRect sheet(0, 0, PrintPageFrame::MAINWIDTH, PrintPageFrame::MAINHEIGHT);
    ASSERT_EQ(panels.size(), 8u);
    // Each pair is tested once, 28 pairs for 8 panels. The inner loop starts past i because a
    // panel would intersect itself.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_TRUE(sheet.contains(panels[i])) << i;
        for (std::size_t j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(panels[i].intersects(panels[j])) << i << " and " << j;
    }
    // Without cards: the empty forms.
    EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::cell(
                  *platform::Children<golf::PrintPlayer>::holeTable(page, StandardStatsPanel::GROSS),
                  Row::Eagles, 3)
                  ->text(),
        QStringLiteral("0(0%)"));
    // With no holes the averages still have a fixed form that depends on the kind: two decimals
    // for net, one for stableford.
    EXPECT_EQ(
        platform::Children<golf::StandardStatsPanel>::cell(
            *platform::Children<golf::PrintPlayer>::holeTable(page, StandardStatsPanel::NET), Row::Average, 0)
            ->text(),
        QStringLiteral("0.00"));
    EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::cell(
                  *platform::Children<golf::PrintPlayer>::holeTable(page, StandardStatsPanel::STABLEFORD),
                  Row::Average, 3)
                  ->text(),
        QStringLiteral("0.0"));
    EXPECT_EQ(platform::Children<golf::StandardRoundStatsPanel>::field(
                  *platform::Children<golf::PrintPlayer>::roundTable(page, StandardStatsPanel::STABLEFORD), 2)
                  ->text(),
        QStringLiteral("0"));
}

// Compares each page of the job with the engine's texts for the player at the same index, so the
// pages must follow the order of the player list. The frame is held only for its own turn of the
// loop.
TEST(PrintAllPlayers, OneLazyPagePerPlayer)
{
    const windowtest::Installation install;
    GolfFile file;
    ASSERT_TRUE(file.load(windowtest::jdkSociety(install.path(QString()))));
    const auto job = PlayerPrintOut::getPrintAllPlayers(*file.getPlayerList(), file);
    ASSERT_EQ(job->pageCount(), file.getPlayerList()->size());
    EXPECT_EQ(job->getJobName(), QStringLiteral("Fairvale"));
    for (int i = 0; i < job->pageCount(); ++i) {
        const GolfPlayerPtr player = file.getPlayerList()->get(i);
        const auto frame = job->frame(i);
        EXPECT_EQ(frame->title(), QStringLiteral("Player Stats"));
        auto *page = frame->findChild<PrintPlayer *>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(texts(
                      [&](StatsTableRules::Kind kind) {
                          return platform::Children<golf::PrintPlayer>::holeTable(*page, kind);
                      },
                      [&](StatsTableRules::Kind kind) {
                          return platform::Children<golf::PrintPlayer>::roundTable(*page, kind);
                      }),
            engineTexts(player, file));
    }
    PrintKindTable table;
    PlayerPrintOut::addKinds(table);
    // The same job can be had from the table of print kinds, looked up by the object to print and
    // the name of the kind.
    const auto *kind = table.find(file.getPlayerList(), QStringLiteral("Print All Player Statistics"));
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(kind->build);
    EXPECT_EQ(kind->build(file.getPlayerList(), &file)->pageCount(), file.getPlayerList()->size());
    // Without a file the builder gives a null job, which a caller has to expect.
    EXPECT_EQ(kind->build(file.getPlayerList(), nullptr), nullptr);
}
