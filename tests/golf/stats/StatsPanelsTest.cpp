/*
 * Checks the statistics text field, the hole and round tables and the tabbed page that holds them.
 * One card feeds the engine, a table receives the result through setStats, and its cells are
 * compared with the texts StatsTableRules gives for the same statistics, with a few literal values
 * to pin the numbers themselves. The tables have two forms, chosen by constructor: one with a
 * parent, position and graph buttons for the screen, and one made from the kind alone without
 * buttons. Child widgets are reached through platform::Children, and graph requests are caught
 * with a signal spy.
 */
#include "StatsFixtures.h"

#include "golf/stats/StandardPlayerStats.h"
#include "golf/stats/StandardRoundStatsPanel.h"
#include "golf/stats/StandardStatsPanel.h"
#include "golf/stats/StandardStatsTextField.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/pictures/ImageTest.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/stats/StandardPlayerStatsChildren.h"
#include "tests/golf/stats/StandardRoundStatsPanelChildren.h"
#include "tests/golf/stats/StandardStatsPanelChildren.h"
#include "tests/golf/ui/widgets/StandardPrintSubTitlePanelChildren.h"

#include <QLabel>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace golf;
using namespace golf::statstest;
using Row = StatsTableRules::Row;

// One practice card of pars and bogeys.
std::shared_ptr<const GolfPlayerStats> statsOfOneCard()
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    Holes scores = parsOf(4, 4);
    // Raises holes 0, 3, 6, 9, 12 and 15 by one stroke, which leaves 12 pars and 6 bogeys, 6 over
    // par in total.
    for (int i = 0; i < 6; ++i)
        scores[std::size_t(i * 3)] += 1;
    file.getCardList()->add(card(ann, start, parsOf(4, 4), scores, 10));
    // The file is local and ends with this function, so the statistics must not depend on it once
    // they are built.
    return std::make_shared<const GolfPlayerStats>(ann, file);
}

TEST(StandardStatsTextField, KeepsItsSizeAndLook)
{
    StandardStatsTextField field;
    QRect r(3, 4, 200, 5);
    field.setBounds(r);
    // The rectangle is passed as an in-out argument: its position is kept, but its size is
    // overwritten with the fixed 70 by 20.
    EXPECT_EQ(r, QRect(3, 4, 70, 20));
    EXPECT_EQ(field.geometry(), QRect(3, 4, 70, 20));
    // The fixed size also has to survive the plain Qt call, which layout code may use instead of
    // setBounds.
    field.setGeometry(0, 0, 10, 90);
    EXPECT_EQ(field.size(), QSize(70, 20));

    field.setEditable(false);
    EXPECT_TRUE(field.isReadOnly());
    EXPECT_EQ(field.palette().color(QPalette::Base), StandardApplicationSkin::TEXTFIELDNOTEDITABLECOLOR);
    QPalette red = field.palette();
    red.setColor(QPalette::Base, Qt::red);
    // A palette set from outside must not displace the background, because that colour tells the
    // user whether the field can be edited.
    field.setPalette(red);
    EXPECT_EQ(field.palette().color(QPalette::Base), StandardApplicationSkin::TEXTFIELDNOTEDITABLECOLOR);
    field.setEditable(true);
    EXPECT_EQ(field.palette().color(QPalette::Base), StandardApplicationSkin::TEXTFIELDBACKGROUNDCOLOR);
    EXPECT_EQ(field.font(), StandardApplicationSkin::STATSTEXTFIELDFONT());
}

TEST(StandardStatsPanel, BothFormsShowTheEnginesTexts)
{
    const auto stats = statsOfOneCard();
    for (const bool onScreen : { true, false }) {
        for (const StatsTableRules::Kind kind :
            { StandardStatsPanel::GROSS, StandardStatsPanel::NET, StandardStatsPanel::STABLEFORD }) {
            // The null parent leaves ownership with the unique_ptr, so both forms can be handled
            // alike.
            const auto table = onScreen ? std::make_unique<StandardStatsPanel>(nullptr, kind, 10, 10, 40, 50)
                                        : std::make_unique<StandardStatsPanel>(kind);
            // The extra 75 pixels make room for the column of graph buttons, which starts at x =
            // 365, right after the last cell.
            const int width = onScreen ? 455 : 380;
            // Before any statistics arrive the table has no title: 5 + 275 + 5 = 285. The title
            // adds 20 pixels, which gives 305 below and moves the inner panel down to y = 25.
            EXPECT_EQ(table->size(), QSize(width, 285));
            EXPECT_TRUE(
                platform::Children<golf::StandardStatsPanel>::cell(*table, Row::Pars, 3)->text().isEmpty());
            table->setStats(stats);
            EXPECT_EQ(table->size(), QSize(width, 305));
            EXPECT_EQ(platform::Children<StandardPrintSubTitlePanel>::getLabel(*table->getTitle())->text(),
                StatsTableRules::holeTitle(kind));
            EXPECT_EQ(platform::Children<StandardStatsPanel>::getInnerPanel(*table)->geometry(),
                QRect(5, 25, width - 10, 275));
            // findChildren searches the whole subtree, so buttons inside the inner panel are
            // counted too.
            EXPECT_EQ(table->findChildren<StandardSmallButton *>().size(), onScreen ? 10 : 0);
            for (int row = 0; row < StatsTableRules::RowCount; ++row) {
                EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::rowLabel(*table, Row(row))->text(),
                    StatsTableRules::rowHeading(kind, Row(row)));
                EXPECT_EQ(
                    platform::Children<golf::StandardStatsPanel>::rowLabel(*table, Row(row))->geometry(),
                    QRect(0, 25 + 25 * row, 60, 15));
                for (int column = 0; column < 4; ++column) {
                    StandardStatsTextField *cell
                        = platform::Children<golf::StandardStatsPanel>::cell(*table, Row(row), column);
                    EXPECT_EQ(cell->text(), StatsTableRules::holeCell(*stats, kind, Row(row), column));
                    // Cells are 70 pixels wide with a gap of 5, which makes the pitch 75; the last
                    // one ends at 360.
                    EXPECT_EQ(cell->geometry(), QRect(65 + 75 * column, 25 + 25 * row, 70, 20));
                    EXPECT_TRUE(cell->isReadOnly());
                }
            }
        }
    }
    // The loops above only show that panel and rules agree, so these literals check the values
    // themselves. Column 3 counts all 18 holes, and 6 of 18 is 33%.
    StandardStatsPanel gross(StandardStatsPanel::GROSS);
    gross.setStats(stats);
    EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::cell(gross, Row::Played, 3)->text(),
        QStringLiteral("18"));
    EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::cell(gross, Row::Bogies, 3)->text(),
        QStringLiteral("6(33%)"));
    StandardStatsPanel stableford(StandardStatsPanel::STABLEFORD);
    stableford.setStats(stats);
    EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::rowLabel(stableford, Row::Eagles)->text(),
        QStringLiteral("5 Points"));
    // The pars give 24 points and the bogeys 6, and the 10 strokes received add one point each: 40
    // / 18 = 2.22.
    EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::cell(stableford, Row::Average, 3)->text(),
        QStringLiteral("2.22"));
}

TEST(StandardStatsPanel, RowHeadingsStandOnTheLineOfTheirFields)
{
    for (const bool onScreen : { true, false }) {
        const auto table = onScreen
            ? std::make_unique<StandardStatsPanel>(nullptr, StandardStatsPanel::GROSS, 10, 10, 40, 50)
            : std::make_unique<StandardStatsPanel>(StandardStatsPanel::GROSS);
        for (int row = 0; row < StatsTableRules::RowCount; ++row) {
            const StandardLabel &heading
                = *platform::Children<golf::StandardStatsPanel>::rowLabel(*table, StatsTableRules::Row(row));
            // The contents rectangle is relative to the label, so it is moved by the label's
            // position to compare it with the field's geometry. The bare geometry would not do: a
            // height of 15 against 20 puts the centres 7 and 9 pixels below the same top, 2 apart,
            // so the label's margins have to make up the difference.
            const QRect text = heading.contentsRect().translated(heading.pos());
            const QRect field
                = platform::Children<golf::StandardStatsPanel>::cell(*table, StatsTableRules::Row(row), 0)
                      ->geometry();
            EXPECT_LE(std::abs(text.center().y() - field.center().y()), 1) << row;
        }
    }
}

TEST(StandardStatsPanel, AGraphButtonAsksForItsRowsGraph)
{
    // Declared before the table so that it is destroyed after it. In the other order the frame
    // would delete a child that lives on the stack.
    QWidget frame;
    StandardStatsPanel table(&frame, StandardStatsPanel::NET, 10, 10, 40, 50);
    table.setStats(statsOfOneCard());
    QSignalSpy spy(&table, &StandardStatsPanel::graphRequested);
    EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::graphButton(table, Row::Birdies)->text(),
        QStringLiteral("Graph"));
    EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::graphButton(table, Row::Birdies)->geometry(),
        QRect(365, 25 + 25 * 5, 50, 20));
    platform::Children<golf::StandardStatsPanel>::graphButton(table, Row::Birdies)->click();
    ASSERT_EQ(spy.count(), 1);
    // The signal carries four arguments in this order: the choice of graph, the parent frame and
    // the two numbers given last to the constructor, 40 and 50.
    const auto choice = spy.at(0).at(0).value<StatsGraphChoice>();
    EXPECT_EQ(choice.title, QStringLiteral("% Net Birdies Scored For "));
    // Index 3 matches the table's last column, so the series has to belong to the same row and
    // kind as the cell next to the button.
    EXPECT_EQ(choice.series[3], GolfPlayerStats::Series::BirdiesNetGraphLine);
    EXPECT_EQ(spy.at(0).at(1).value<QWidget *>(), &frame);
    EXPECT_EQ(spy.at(0).at(2).toInt(), 40);
    EXPECT_EQ(spy.at(0).at(3).toInt(), 50);
}

TEST(StandardRoundStatsPanel, BothFormsShowTheRoundTexts)
{
    const auto stats = statsOfOneCard();
    for (const bool onScreen : { true, false }) {
        for (const StatsTableRules::Kind kind :
            { StandardStatsPanel::GROSS, StandardStatsPanel::NET, StandardStatsPanel::STABLEFORD }) {
            const auto table = onScreen
                ? std::make_unique<StandardRoundStatsPanel>(nullptr, kind, 10, 10, 0, 0)
                : std::make_unique<StandardRoundStatsPanel>(kind);
            // The wider form is the one with the button for the round averages; the printed form
            // returns null for it.
            const int width = onScreen ? 308 : 253;
            EXPECT_EQ(table->size(), QSize(width, 60));
            table->setStats(stats);
            // As in the hole table, the title appears with the statistics and adds 20 pixels.
            EXPECT_EQ(table->size(), QSize(width, 80));
            EXPECT_EQ(platform::Children<StandardPrintSubTitlePanel>::getLabel(*table->getTitle())->text(),
                StatsTableRules::roundTitle(kind));
            EXPECT_EQ(platform::Children<StandardRoundStatsPanel>::getAverageButRounds(*table) != nullptr,
                onScreen);
            for (int column = 0; column < 4; ++column) {
                EXPECT_EQ(platform::Children<golf::StandardRoundStatsPanel>::field(*table, column)->text(),
                    StatsTableRules::roundCell(*stats, kind, column));
                // Fields are 55 pixels wide with a gap of 4, which gives the pitch of 59.
                EXPECT_EQ(
                    platform::Children<golf::StandardRoundStatsPanel>::field(*table, column)->geometry(),
                    QRect(5 + 59 * column, 25, 55, 20));
            }
        }
    }
    StandardRoundStatsPanel net(nullptr, StandardStatsPanel::NET, 10, 10, 0, 0);
    net.setStats(stats);
    // Six strokes over par less the 10 strokes received gives -4.
    EXPECT_EQ(platform::Children<golf::StandardRoundStatsPanel>::field(net, 1)->text(), QStringLiteral("-4"));
    QSignalSpy spy(&net, &StandardRoundStatsPanel::graphRequested);
    platform::Children<StandardRoundStatsPanel>::getAverageButRounds(net)->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<StatsGraphChoice>().title, QStringLiteral("Nett Round Scores For "));
}

TEST(StandardPlayerStats, ThreeTabsOfTablesAtAFixedSize)
{
    const auto stats = statsOfOneCard();
    QWidget frame;
    StandardPlayerStats page(stats, &frame, stats->getPlayer(), 10, 20, &frame);
    // Only the position is taken from the rectangle. The width of 465 is the hole table's 455 with
    // a margin of 5 on either side.
    page.setBounds(QRect(303, 0, 100, 100));
    EXPECT_EQ(page.geometry(), QRect(303, 0, 465, 425));
    ImageTest *tabs = platform::Children<golf::StandardPlayerStats>::getTabbedPane(page);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Gross Scores"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Net Scores"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Stableford Scores"));
    EXPECT_EQ(tabs->geometry(), QRect(0, 0, 465, 425));
    for (const StatsTableRules::Kind kind :
        { StandardStatsPanel::GROSS, StandardStatsPanel::NET, StandardStatsPanel::STABLEFORD }) {
        EXPECT_EQ(platform::Children<golf::StandardPlayerStats>::holeTable(page, kind)->getMode(), kind);
        // The round table starts at y = 5 and is 80 high once it has statistics, so it ends at 85
        // and leaves 10 pixels above the hole table.
        EXPECT_EQ(platform::Children<golf::StandardPlayerStats>::holeTable(page, kind)->pos(), QPoint(5, 95));
        EXPECT_EQ(platform::Children<golf::StandardPlayerStats>::roundTable(page, kind)->pos(), QPoint(5, 5));
        // The kind doubles as the tab index, so the order of the kinds and the order in which the
        // tabs are added must change together.
        EXPECT_EQ(platform::Children<golf::StandardPlayerStats>::holeTable(page, kind)->parentWidget(),
            tabs->widget(int(kind)));
        EXPECT_EQ(platform::Children<golf::StandardStatsPanel>::cell(
                      *platform::Children<golf::StandardPlayerStats>::holeTable(page, kind), Row::Worst, 0)
                      ->text(),
            StatsTableRules::holeCell(*stats, kind, Row::Worst, 0));
        EXPECT_EQ(platform::Children<golf::StandardRoundStatsPanel>::field(
                      *platform::Children<golf::StandardPlayerStats>::roundTable(page, kind), 3)
                      ->text(),
            StatsTableRules::roundCell(*stats, kind, 3));
        // The page has to use the on-screen form, since the printed one would offer no way to open
        // a graph.
        EXPECT_TRUE(platform::Children<golf::StandardPlayerStats>::holeTable(page, kind)->hasButtons());
    }
}

} // namespace
