// The competitions list over a small file of both kinds, the view each row
// opens, and the standings view with a competition, with the chooser and
// without any competition.

#include "golf/competitions/CompetitionsView.h"
#include "CompetitionDialogSupport.h"
#include "CompetitionFixtures.h"
#include "golf/competitions/CompetitionView.h"
#include "golf/competitions/CompetitionsViewTable.h"
#include "golf/competitions/CompetitionsViewTableRules.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/competitions/StandardCompetitionResultTable.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTable.h"
#include "tests/golf/competitions/CompetitionViewChildren.h"
#include "tests/golf/competitions/CompetitionsViewChildren.h"
#include "tests/golf/competitions/CompetitionsViewTableChildren.h"
#include "tests/golf/competitions/StandardCompetitionResultTableChildren.h"
#include "tests/golf/ui/dialogs/FocusCycle.h"
#include "tests/golf/ui/dialogs/StandardDialogChildren.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;

namespace competitionsviewtest {

using Modal = StandardDialog::Modality;

// Two players; "Spring Cup" of one round on the start date, the stableford
// "Autumn League" of two rounds from a month later, and a knock-out of the
// two between them.
GolfFilePtr twoKindsFile()
{
    // The same two player objects go into the file's list and into all three competitions, so the
    // competitors are the file's own players and not lookalikes.
    auto file = std::make_shared<GolfFile>();
    const GolfPlayerPtr ashe = golf::fixtures::player("Ann", QStringLiteral("Ashe"));
    const GolfPlayerPtr bell = golf::fixtures::player("Ann", QStringLiteral("Bell"));
    file->getPlayerList()->add(ashe);
    file->getPlayerList()->add(bell);

    const GolfCompetitionPtr cup
        = fixtures::competition(GolfCompetition::STROKE_PLAY, { .name = "Spring Cup", .rounds = 1 });
    cup->getCompPlayerList()->add(ashe);
    cup->getCompPlayerList()->add(bell);
    // The league is built by hand because its rounds need dates of their own, a week apart: days
    // 30 and 37 after the start date.
    const GolfCompetitionPtr league = std::make_shared<GolfCompetition>();
    league->setName(QStringLiteral("Autumn League"));
    league->setType(GolfCompetition::STABLEFORD);
    league->setLeagueCumulative(GolfCompetition::LEAGUE);
    fixtures::addRound(*league, fixtures::startDate + 30 * fixtures::day);
    fixtures::addRound(*league, fixtures::startDate + 37 * fixtures::day);
    league->getCompPlayerList()->add(ashe);
    league->getCompPlayerList()->add(bell);
    // The cup is added first, yet the tests find it at the back of the competition list. Code that
    // uses this file should not count on the order of adding.
    file->getCompetitionList()->add(cup);
    file->getCompetitionList()->add(league);

    auto knockout = std::make_shared<GolfMatchPlayCompetition>();
    knockout->setName(QStringLiteral("Club Knockout"));
    GolfPlayerList pair;
    pair.add(ashe);
    pair.add(bell);
    knockout->setCompetitors(pair);
    // Days 10 to 20 lie after the cup's only round and before the league's first, which puts the
    // knock-out in the middle however the three are sorted by date.
    knockout->setStartDate(fixtures::startDate + 10 * fixtures::day);
    knockout->setEndDate(fixtures::startDate + 20 * fixtures::day);
    file->getMatchPlayCompetitionList()->add(knockout);
    return file;
}

QList<QStringList> shownRows(const CompetitionsViewTable &table)
{
    // Reads the display text from the model, so the rows can be checked without showing the window
    // or depending on how cells are painted.
    const QAbstractItemModel *model = platform::Children<CompetitionsViewTable>::table(table)->model();
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells;
    }
    return rows;
}

// Selects through the table itself, so the view hears of it by the same selection signals that a
// user's click causes.
void selectRow(CompetitionsView &view, int row)
{
    platform::Children<CompetitionsViewTable>::table(*platform::Children<CompetitionsView>::table(view))
        ->selectRow(row);
}

} // namespace competitionsviewtest

using namespace competitionsviewtest;

// The ends fall on 21 December, 4 December and 14 November, so the league comes first and the cup
// last, with the knock-out from the other list sorted in between.
TEST(CompetitionsView, ListsBothKindsLatestEndFirstWithTheirOwnCells)
{
    const GolfFilePtr file = twoKindsFile();
    CompetitionsView view(nullptr, QStringLiteral("View Competitions"), Modal::Modeless, 0, 0, file);
    const QList<QStringList> rows = shownRows(*platform::Children<CompetitionsView>::table(view));
    // Asserted, not just expected, because the rows are then read by position and a missing one
    // must stop the test.
    ASSERT_EQ(rows.size(), 3);
    const QStringList headings { "Competition Name", "Status", "Start Date", "End Date", "Type",
        "Competitors", "Rounds", "Holes" };
    for (int column = 0; column < CompetitionsViewTableRules::COLUMNS; ++column) {
        EXPECT_EQ(platform::Children<CompetitionsViewTable>::table(
                      *platform::Children<CompetitionsView>::table(view))
                      ->model()
                      ->headerData(column, Qt::Horizontal)
                      .toString(),
            headings.at(column));
        // The width is read from the live table, which shows that the view applies the rule and
        // not merely that the rule exists.
        EXPECT_EQ(platform::Children<CompetitionsViewTable>::table(
                      *platform::Children<CompetitionsView>::table(view))
                      ->columnWidth(column),
            CompetitionsViewTableRules::columnWidth(column));
    }
    // The start date is 14 November 2023, so 30 and 37 days later give 14 and 21 December. Two
    // rounds of 18 holes make 36.
    EXPECT_EQ(rows.at(0),
        (QStringList {
            "Autumn League", "Open", "14 Dec 2023", "21 Dec 2023", "Stableford League", "2", "2", "36" }));
    // A knock-out has no hole count to show and puts a dash there. Its two players need a single
    // round.
    EXPECT_EQ(rows.at(1),
        (QStringList { "Club Knockout", "Open", "24 Nov 2023", "04 Dec 2023", "Match Play Competition", "2",
            "1", "-" }));
    // With one round, the competition starts and ends on the same day.
    EXPECT_EQ(rows.at(2),
        (QStringList {
            "Spring Cup", "Open", "14 Nov 2023", "14 Nov 2023", "Stroke Play Competition", "2", "1", "18" }));
    // The view is never shown in this test, so isVisible() would be false for any button.
    // isVisibleTo() tells whether the button would appear once the view does.
    EXPECT_TRUE(platform::Children<StandardDialog>::getPrintButton(view)->isVisibleTo(&view))
        << "the overview prints";
    const auto printed = view.getPrintObject().as<GolfAllCompetitionsList>();
    ASSERT_NE(printed, nullptr);
    // Compares addresses: what goes to the printer is the very list the view holds, not a copy
    // that could differ from the screen.
    EXPECT_EQ(printed.get(), view.getCompetitionsList().get());
}

TEST(CompetitionsView, TheTableShowsEveryColumnWhole)
{
    const GolfFilePtr file = twoKindsFile();
    CompetitionsView view(nullptr, QStringLiteral("View Competitions"), Modal::Modeless, 0, 0, file);
    // The window must be shown and its events handled before measuring, since the layout gives the
    // table its real size only then.
    view.show();
    QApplication::processEvents();
    const StandardTable *table = platform::Children<CompetitionsViewTable>::table(
        *platform::Children<CompetitionsView>::table(view));
    int columns = 0;
    for (int column = 0; column < CompetitionsViewTableRules::COLUMNS; ++column)
        columns += table->columnWidth(column);
    // By the column rules the widths add up to 670. The viewport leaves out the vertical scroll
    // bar, which is always present here, so the columns must fit beside the bar and not beneath
    // it.
    EXPECT_GE(table->viewport()->width(), columns);
    // With no horizontal bar, a column that did not fit would have no bar to bring it into view.
    // That is why the width check above matters.
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(CompetitionsView, ViewCompetitionWaitsForARowAndOpensThatRowsOwnView)
{
    const GolfFilePtr file = twoKindsFile();
    CompetitionsView view(nullptr, QStringLiteral("View Competitions"), Modal::Modeless, 0, 0, file);
    StandardButton *viewButton = platform::Children<CompetitionsView>::viewButton(view);
    EXPECT_EQ(viewButton->text(), QStringLiteral("View Competition"));
    // Nothing is selected when the view opens, so there is no row to act on yet.
    EXPECT_FALSE(viewButton->isEnabled());

    struct Case
    {
        int row;
        const char *name;
        bool matchPlay;
    };
    // The cases follow the table's order, latest end first, and take in both kinds, so opening a
    // fixed view or always the first row would fail.
    for (const Case &c : { Case { 0, "Autumn League", false }, Case { 1, "Club Knockout", true },
             Case { 2, "Spring Cup", false } }) {
        SCOPED_TRACE(c.name);
        selectRow(view, c.row);
        EXPECT_TRUE(viewButton->isEnabled());
        // Both results start blank for each case, so a value left by the previous dialog cannot
        // pass for this one's.
        QString shown;
        bool matchPlay = false;
        const QStringList titles = competitionstest::answering([&] { viewButton->click(); },
            [&](QWidget &dialog) {
                // The cast gives null for any other class, so the branch taken tells which view
                // opened. A dialog of neither kind leaves the name empty and fails the comparison
                // below.
                if (auto *standings = qobject_cast<CompetitionView *>(&dialog)) {
                    // The row has already settled which competition to show, so the standings view
                    // must come without a chooser.
                    EXPECT_EQ(standings->getChooser(), nullptr);
                    shown = standings->getShownCompetition() ? standings->getShownCompetition()->getName()
                                                             : QString();
                } else if (auto *knockout = qobject_cast<MatchPlayCompetitionView *>(&dialog)) {
                    matchPlay = true;
                    shown = knockout->getCompetition() ? knockout->getCompetition()->getName() : QString();
                }
                // Closed in every case, even for an unexpected dialog, so that none stays open
                // into the next case.
                dialog.close();
            });
        // A list of exactly one title also shows that the click opened a single dialog.
        EXPECT_EQ(titles, QStringList { QStringLiteral("Competition View") });
        EXPECT_EQ(shown, QString::fromLatin1(c.name));
        EXPECT_EQ(matchPlay, c.matchPlay);
    }
    platform::Children<CompetitionsViewTable>::table(*platform::Children<CompetitionsView>::table(view))
        ->clearSelection();
    EXPECT_FALSE(viewButton->isEnabled());
    // The handler is called directly because a disabled button ignores clicks. Without a selected
    // row it must open nothing, hence the empty list of titles.
    EXPECT_EQ(competitionstest::answering(
                  [&] { view.jButton1_actionPerformed(); }, [](QWidget &dialog) { dialog.close(); }),
        QStringList());
}

TEST(CompetitionsView, AFileWithoutCompetitionsListsNothingAndOpensNothing)
{
    CompetitionsView view(
        nullptr, QStringLiteral("View Competitions"), Modal::Modeless, 0, 0, std::make_shared<GolfFile>());
    EXPECT_EQ(
        platform::Children<CompetitionsViewTable>::table(*platform::Children<CompetitionsView>::table(view))
            ->model()
            ->rowCount(),
        0);
    EXPECT_FALSE(platform::Children<CompetitionsView>::viewButton(view)->isEnabled());
    // The disabled button is bypassed again, to show that the handler itself copes with a table
    // that has no rows.
    EXPECT_EQ(competitionstest::answering(
                  [&] { view.jButton1_actionPerformed(); }, [](QWidget &dialog) { dialog.close(); }),
        QStringList());
}

TEST(CompetitionView, AGivenCompetitionShowsItsOverallStandingsWithoutAChooser)
{
    const GolfFilePtr file = twoKindsFile();
    // The list puts the cup last although it was added first. The assert on its name guards that
    // assumption before the rest relies on it.
    const GolfCompetitionPtr cup = file->getCompetitionList()->items().back();
    ASSERT_EQ(cup->getName(), QStringLiteral("Spring Cup"));
    CompetitionView view(nullptr, QStringLiteral("View Competition"), Modal::Modeless, 0, 0, file, cup);
    EXPECT_EQ(view.getChooser(), nullptr);
    ASSERT_NE(platform::Children<CompetitionView>::resultTable(view), nullptr);
    EXPECT_EQ(view.getShownCompetition(), cup);
    // Display round 0 stands for the overall standings, and the rounds themselves count from 1.
    // The title must agree with it.
    EXPECT_EQ(platform::Children<CompetitionView>::resultTable(view)->getDisplayRound(), 0);
    EXPECT_EQ(platform::Children<CompetitionView>::resultTable(view)->getTitle(),
        QStringLiteral("Spring Cup - Overall Standings"));
    EXPECT_EQ(view.getHelpID(), QStringLiteral("CompetitionView"));
    const auto printed = view.getPrintObject().as<GolfCompetition>();
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed, cup);
    EXPECT_TRUE(platform::Children<StandardDialog>::getPrintButton(view)->isVisibleTo(&view));
}

TEST(CompetitionView, TabReachesEveryButtonInReadingOrderBothWays)
{
    const GolfFilePtr file = twoKindsFile();
    // The league is picked because it has two rounds, and so two round buttons to put in the tab
    // order.
    GolfCompetitionPtr league;
    for (const GolfCompetitionPtr &c : file->getCompetitionList()->items()) {
        if (c->getName() == u"Autumn League")
            league = c;
    }
    ASSERT_NE(league, nullptr);
    CompetitionView view(nullptr, QStringLiteral("View Competition"), Modal::Modeless, 0, 0, file, league);
    view.show();
    // Keyboard focus goes only to widgets of the active window, so the view is activated and its
    // events handled before the focus is moved.
    QApplication::setActiveWindow(&view);
    QApplication::processEvents();
    StandardCompetitionResultTable *table = platform::Children<CompetitionView>::resultTable(view);
    ASSERT_EQ(table->getRoundButtons().size(), 2u);
    // The expected order: print, help, the overall button and then the rounds in turn. The size
    // assert above makes the two round lookups valid.
    const std::vector<QWidget *> order { platform::Children<StandardDialog>::getPrintButton(view),
        platform::Children<StandardDialog>::getHelpButton(view),
        platform::Children<StandardCompetitionResultTable>::overallComp(*table), table->getRoundButtons()[0],
        table->getRoundButtons()[1] };
    order.front()->setFocus(Qt::TabFocusReason);
    focuscycle::expectTabCycle(order);
    // A round reached by Tab opens with Space, as a click does.
    table->getRoundButtons()[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table->getRoundButtons()[1], Qt::Key_Space);
    // The button at index 1 belongs to round 2, as the overall standings have a button of their
    // own.
    EXPECT_EQ(table->getDisplayRound(), 2);
}

TEST(CompetitionView, TheChooserShowsTheFirstCompetitionAtOnceAndThenTheOneChosen)
{
    const GolfFilePtr file = twoKindsFile();
    // A null competition is what makes the view offer a chooser in place of one fixed competition.
    CompetitionView view(nullptr, QStringLiteral("View Competition"), Modal::Modeless, 0, 0, file, nullptr);
    ASSERT_NE(view.getChooser(), nullptr);
    StandardCompetitionListBox *box = view.getChooser()->getNameBox();
    // The file holds three competitions but only two are offered: the knock-out is kept in another
    // list and has no standings of this sort.
    ASSERT_EQ(box->count(), 2);
    const GolfCompetitionPtr first = file->getCompetitionList()->items().front();
    EXPECT_EQ(view.getShownCompetition(), first);
    EXPECT_EQ(view.getPrintObject().as<GolfCompetition>(), first);
    // The pointer is kept so that, after the switch, the test can tell whether the same table is
    // still in use.
    StandardCompetitionResultTable *table = platform::Children<CompetitionView>::resultTable(view);
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->y(), view.getChooser()->geometry().bottom()) << "the standings stand below the chooser";

    // Changing the index in code notifies the view just as a user's choice does.
    box->setCurrentIndex(1);
    const GolfCompetitionPtr second = file->getCompetitionList()->items().back();
    EXPECT_EQ(platform::Children<CompetitionView>::resultTable(view), table)
        << "one standings view, switched";
    EXPECT_EQ(view.getShownCompetition(), second);
    EXPECT_EQ(view.getPrintObject().as<GolfCompetition>(), second);
    // The round buttons must be made anew for the competition chosen: the league had two, while
    // the cup needs one.
    EXPECT_EQ(table->getRoundButtons().size(), std::size_t(second->getNoRounds()));
}

TEST(CompetitionView, AFileWithoutCompetitionsGivesAnEmptyChooserAndNothingToPrint)
{
    CompetitionView view(nullptr, QStringLiteral("View Competition"), Modal::Modeless, 0, 0,
        std::make_shared<GolfFile>(), nullptr);
    ASSERT_NE(view.getChooser(), nullptr);
    EXPECT_EQ(view.getChooser()->getNameBox()->count(), 0);
    // With nothing to choose, no standings table is made, so code that uses the table has to allow
    // for null here.
    EXPECT_EQ(platform::Children<CompetitionView>::resultTable(view), nullptr);
    EXPECT_EQ(view.getShownCompetition(), nullptr);
    EXPECT_FALSE(view.getPrintObject().has_value());
    EXPECT_FALSE(platform::Children<StandardDialog>::getPrintButton(view)->isVisibleTo(&view));
    // Plays the chooser's change message by hand while the box is empty. The view must take it
    // without creating a table for a competition that is not there.
    view.CompetitionSelectionPanel_actionPerformed(QStringLiteral("comboBoxChanged"));
    EXPECT_EQ(platform::Children<CompetitionView>::resultTable(view), nullptr);
}
