// The standings table over small competitions built in the test: cells,
// columns, widths, views and titles.

#include "CompetitionFixtures.h"
#include "golf/competitions/StandardCompetitionBasic.h"
#include "golf/competitions/StandardCompetitionResultTable.h"
#include "golf/competitions/StandardCompetitionResultTableModel.h"
#include "golf/competitions/StandardCompetitionRoundBasic.h"
#include "golf/model/GolfPlayerLeagueResultList.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/competitions/StandardCompetitionResultTableChildren.h"
#include "tests/golf/competitions/StandardCompetitionRoundBasicChildren.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>

using namespace golf;

namespace standingstest {

// Four competitors over three rounds, ties allowed: Ashe all fours, Bell
// and Cole one five a round, Dunn two threes a round and no card in round 2.
GolfCompetitionPtr medal(int type)
{
    GolfCompetitionPtr c
        = fixtures::competition(type, { .name = QStringLiteral("Summer Medal"), .rounds = 3 });
    // Ties are allowed for first, second and the other places, so that Bell and Cole, level in
    // every round, share a place instead of being separated.
    c->setTieFirstPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    c->setTieSecondPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    c->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    const GolfPlayerPtr ashe = fixtures::addPlayer(*c, QStringLiteral("Ashe"));
    const GolfPlayerPtr bell = fixtures::addPlayer(*c, QStringLiteral("Bell"));
    const GolfPlayerPtr cole = fixtures::addPlayer(*c, QStringLiteral("Cole"));
    const GolfPlayerPtr dunn = fixtures::addPlayer(*c, QStringLiteral("Dunn"));
    for (int round = 1; round <= 3; ++round) {
        fixtures::addCard(*c, ashe, round, fixtures::allFours());
        fixtures::addCard(*c, bell, round, fixtures::fours({ { 1, 5 } }));
        fixtures::addCard(*c, cole, round, fixtures::fours({ { 2, 5 } }));
        // Two threes make 70, the best round of all, but the gap in round 2 puts Dunn behind the
        // others overall.
        if (round != 2)
            fixtures::addCard(*c, dunn, round, fixtures::fours({ { 1, 3 }, { 2, 3 } }));
    }
    // The cards go in for all three rounds, but only round 1 counts as complete. The view test
    // relies on this for its Yes and No.
    c->setCompleteRounds(1);
    return c;
}

// Reads every cell through cell(), row by row, so that whole rows can be compared as lists of
// text.
QList<QStringList> rowsOf(const StandardCompetitionResultTableModel &model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.cell(row, column);
        rows << cells;
    }
    return rows;
}

// Finds a row by the exact text of column 1, for rows whose order is not part of the check. An
// unknown name gives an empty list, so callers that go on to index the row check its size first.
QStringList rowOf(const QList<QStringList> &rows, const QString &name)
{
    for (const QStringList &row : rows) {
        if (row.value(1) == name)
            return row;
    }
    return {};
}

// Fours on every hole, then the first holes one stroke more (or hole 1
// fewer) to make the total.
fixtures::Strokes strokesFor(int total)
{
    // 71 gives a 3 on hole 1 and 78 gives fives on holes 1 to 6. Below 72 the loop does not run,
    // as its limit is negative. The total has to lie between 69 and 90: less leaves hole 1 without
    // a stroke, and more runs past hole 18.
    fixtures::Strokes strokes = fixtures::allFours();
    if (total < 72)
        strokes[0] = 4 - (72 - total);
    for (int hole = 0; hole < total - 72; ++hole)
        strokes[std::size_t(hole)] = 5;
    return strokes;
}

int sum(const std::vector<int> &widths)
{
    // No widths give 0.
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace standingstest

TEST(CompetitionStandings, OverallCellsShowSharedPlacesMissingCardsAndTheTotalOfTheOthers)
{
    struct Case
    {
        int type;
        QStringList ashe, bell, cole, dunn;
    };
    // Bell's single five makes 73 strokes, or 35 points where all fours make 36. Dunn's threes
    // make 70, or 38 points. A round without a card shows "-" and adds nothing, so Dunn totals 140
    // strokes or 76 points and still comes last. After two players in second place the next place
    // is 4.
    const Case cases[] = {
        { GolfCompetition::STROKE_PLAY, { "1", "Ann Ashe", "72", "72", "72", "216" },
            { "2=", "Ann Bell", "73", "73", "73", "219" }, { "2=", "Ann Cole", "73", "73", "73", "219" },
            { "4", "Ann Dunn", "70", "-", "70", "140" } },
        { GolfCompetition::STABLEFORD, { "1", "Ann Ashe", "36", "36", "36", "108" },
            { "2=", "Ann Bell", "35", "35", "35", "105" }, { "2=", "Ann Cole", "35", "35", "35", "105" },
            { "4", "Ann Dunn", "38", "-", "38", "76" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        StandardCompetitionResultTableModel model;
        model.setCompetition(standingstest::medal(c.type));
        EXPECT_EQ(model.columnNames(), QStringList({ "Pos", "Name", "R1", "R2", "R3", "Total" }));
        const QList<QStringList> rows = standingstest::rowsOf(model);
        // Fatal, because the fixed positions 0 and 3 are read next.
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(rows.at(0), c.ashe);
        EXPECT_EQ(rows.at(3), c.dunn);
        // Bell and Cole are level, so either may come first; they are looked up by name and not by
        // position.
        EXPECT_EQ(standingstest::rowOf(rows, "Ann Bell"), c.bell);
        EXPECT_EQ(standingstest::rowOf(rows, "Ann Cole"), c.cole);
    }
}

TEST(CompetitionStandings, RoundViewsShowThatRoundOnlyAndRefuseRoundsNotThere)
{
    StandardCompetitionResultTableModel model;
    model.setCompetition(standingstest::medal(GolfCompetition::STROKE_PLAY));
    // The competition has rounds 1 to 3. Even 0 is refused here, although getDisplayRound()
    // returns it for the overall view. A refused call leaves the view as it was.
    for (const int refused : { 0, 4, -1 }) {
        EXPECT_FALSE(model.setDisplayRound(refused)) << refused;
        EXPECT_EQ(model.getDisplayRound(), 0);
    }
    ASSERT_TRUE(model.setDisplayRound(3));
    EXPECT_EQ(model.columnNames(), QStringList({ "Pos", "Name", "Total" }));
    const QList<QStringList> rows = standingstest::rowsOf(model);
    ASSERT_GE(rows.size(), 3);
    // Places come from round 3 alone: Dunn leads with 70, though last overall for want of a card
    // in round 2.
    EXPECT_EQ(rows.at(0), QStringList({ "1", "Ann Dunn", "70" }));
    EXPECT_EQ(rows.at(1), QStringList({ "2", "Ann Ashe", "72" }));
    // Bell and Cole both have 73 in this round and share third place.
    EXPECT_EQ(standingstest::rowOf(rows, "Ann Bell").value(0), QStringLiteral("3="));
}

TEST(CompetitionStandings, ALeagueCountsPlacesAndPointsAsTheEngineTable)
{
    // Eight players over three rounds; Vale wins rounds 1 and 2 and is
    // seventh in round 3.
    GolfCompetitionPtr c = fixtures::competition(
        GolfCompetition::STROKE_PLAY, { .name = QStringLiteral("Winter League"), .rounds = 3 });
    // Set before the model gets the competition, as it decides which columns there are: counts of
    // places instead of a score for each round.
    c->setLeagueCumulative(GolfCompetition::LEAGUE);
    const GolfPlayerPtr vale = fixtures::addPlayer(*c, QStringLiteral("Vale"));
    std::vector<GolfPlayerPtr> others;
    // The order matters: the totals below are given by position, from Ames at 0 to Gray at 6.
    for (const char *name : { "Ames", "Bird", "Carr", "Dean", "Eden", "Ford", "Gray" })
        others.push_back(fixtures::addPlayer(*c, QString::fromLatin1(name)));
    for (int round = 1; round <= 3; ++round) {
        // Rounds 1 and 2: Vale 71, the others 73 to 79; round 3: the first
        // six 72 to 77, Vale 78, Gray 80.
        fixtures::addCard(*c, vale, round, standingstest::strokesFor(round < 3 ? 71 : 78));
        for (int i = 0; i < int(others.size()); ++i) {
            // Gray, at index 6, gets 80 in round 3. Carrying on the series would give 78 and a tie
            // with Vale.
            const int total = round < 3 ? 73 + i : (i < 6 ? 72 + i : 80);
            fixtures::addCard(*c, others[std::size_t(i)], round, standingstest::strokesFor(total));
        }
    }
    StandardCompetitionResultTableModel model;
    model.setCompetition(c);
    EXPECT_EQ(model.columnNames(),
        QStringList({ "Pos", "Name", "1st", "2nd", "3rd", "4th", "5th", "6-10", "Other", "Pts" }));
    const QList<QStringList> rows = standingstest::rowsOf(model);
    ASSERT_EQ(rows.size(), 8);
    const QStringList valeRow = standingstest::rowOf(rows, "Ann Vale");
    // Also catches a name that was not found, for which rowOf() gives an empty list.
    ASSERT_EQ(valeRow.size(), 10);
    // mid(2, 7) leaves out position, name and points. Two wins stand under "1st" and the seventh
    // place under "6-10".
    EXPECT_EQ(valeRow.mid(2, 7), QStringList({ "2", "0", "0", "0", "0", "1", "0" }));

    // Built from the same competition apart from the model, so that the two tables can be compared
    // row by row.
    GolfPlayerLeagueResultList engine(*c);
    const QList<QStringList> table = engine.resultTable();
    // Both tables are indexed with the same i below.
    ASSERT_EQ(table.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // section() drops the first name, so "Ann Vale" becomes "Vale". Searching for the surname
        // leaves the engine free to write the full name in its own way.
        EXPECT_TRUE(table.at(i).value(1).contains(rows.at(i).value(1).section(QLatin1Char(' '), 1)))
            << qPrintable(table.at(i).join(QLatin1Char('|'))) << " against "
            << qPrintable(rows.at(i).join(QLatin1Char('|')));
        // The texts are compared, not the numbers, so the number of decimals has to agree too.
        EXPECT_EQ(rows.at(i).last(), table.at(i).last()) << "the same points";
        EXPECT_TRUE(rows.at(i).last().contains(QLatin1Char('.')));
    }
    EXPECT_EQ(valeRow.last(), QStringLiteral("22.0"));
}

TEST(CompetitionStandings, LeaguePointsShowTwoDecimalsWhereTheyAreNotWhole)
{
    StandardCompetitionResultTableModel model;
    model.setCompetition(fixtures::leagueWithAThirdPoint());
    const QStringList bell = standingstest::rowOf(standingstest::rowsOf(model), "Ann Bell");
    // Position, name, seven place columns and points make ten; an empty row would mean that Bell
    // was not found.
    ASSERT_EQ(bell.size(), 10);
    EXPECT_EQ(bell.last(), QStringLiteral("30.33"));

    // Points are rounded to two decimals, then a last zero is dropped as long as one decimal
    // remains: 6.5 stays "6.5" and 22 becomes "22.0". 29.999998 rounds up to "30.0". The float
    // nearest to 100.005 lies just below it, so it rounds down to "100.0" and not up to 100.01.
    const struct Case
    {
        float total;
        const char *shown;
    } cases[] = {
        { 30.333332f, "30.33" },
        { 30.666668f, "30.67" },
        { 22.0f, "22.0" },
        { 0.0f, "0.0" },
        { 6.5f, "6.5" },
        { 12.25f, "12.25" },
        { 29.999998f, "30.0" },
        { 100.005f, "100.0" },
    };
    // pointsText() is called on the class, so these cases need neither a competition nor a model.
    for (const Case &c : cases)
        EXPECT_EQ(StandardCompetitionResultTableModel::pointsText(c.total), QString::fromUtf8(c.shown))
            << c.total;
}

TEST(CompetitionStandings, ColumnWidthsTotal550InEveryView)
{
    struct Case
    {
        int rounds;
        GolfCompetition::LeagueCumulative league;
        int round;
        int nameWidth;
    };
    // The name takes what the others leave, and they average 40 each. Three rounds overall: 550 -
    // 30 for the position - 4 columns of 40 = 360. A single round has just the total beside it:
    // 550 - 30 - 40 = 480. The league view has eight more columns: 550 - 30 - 320 = 200.
    const Case cases[] = {
        { 3, GolfCompetition::CUMULATIVE, 0, 360 },
        { 3, GolfCompetition::CUMULATIVE, 2, 480 },
        { 3, GolfCompetition::LEAGUE, 0, 200 },
        { 3, GolfCompetition::LEAGUE, 1, 480 },
        { 1, GolfCompetition::CUMULATIVE, 0, 440 },
    };
    for (const Case &c : cases) {
        // Marks a failing case by its numbers: three rounds and round 2 with a league value of 0
        // would read 302.
        SCOPED_TRACE(c.rounds * 100 + c.league * 10 + c.round);
        GolfCompetitionPtr competition
            = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = c.rounds });
        competition->setLeagueCumulative(c.league);
        StandardCompetitionResultTableModel model;
        model.setCompetition(competition);
        // Round 0 stands for the overall view, which a new model already shows and which
        // setDisplayRound() refuses.
        if (c.round > 0) {
            ASSERT_TRUE(model.setDisplayRound(c.round));
        }
        const std::vector<int> widths = model.columnWidths();
        EXPECT_EQ(standingstest::sum(widths), 550);
        EXPECT_EQ(widths.at(0), 30);
        EXPECT_EQ(widths.at(1), c.nameWidth);
        EXPECT_EQ(model.rowCount(), 0) << "no competitors, only the headings";
        // One width for each column, whichever view is set.
        EXPECT_EQ(int(widths.size()), model.columnCount());
    }
    // Twelve rounds leave the name its least width.
    StandardCompetitionResultTableModel many;
    many.setCompetition(fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 12 }));
    // Thirteen columns of 40 and the position use up all 550, so the sum would leave nothing for
    // the name and the minimum has to step in.
    EXPECT_EQ(many.columnWidths().at(1), StandardCompetitionResultTableModel::MINCOLUMNWIDTH);
}

TEST(CompetitionStandings, TheViewButtonsSwitchDetailsTitlesAndTheTable)
{
    GolfCompetitionPtr c = standingstest::medal(GolfCompetition::STROKE_PLAY);
    StandardCompetitionResultTable table(c);
    // isVisible() is true only when the parents are shown too, so the checks on the panels need
    // the table on screen.
    table.show();
    EXPECT_EQ(table.getTitle(), QStringLiteral("Summer Medal - Overall Standings"));
    // Fatal, because the buttons are indexed next. The list starts at 0, so [1] is the button of
    // round 2.
    ASSERT_EQ(table.getRoundButtons().size(), 3u);
    EXPECT_EQ(table.getRoundButtons()[1]->text(), QStringLiteral("Round 2"));
    EXPECT_EQ(table.getRoundButtons()[1]->geometry(), QRect(0, 40, 60, 20));
    EXPECT_TRUE(platform::Children<StandardCompetitionResultTable>::overallComp(table)->isSelectedAttribs());
    EXPECT_EQ(table.getTotalWidth(), StandardCompetitionResultTable::TABLEWIDTH);
    // Five rows, the heading and four competitors, at the default row height, plus 5 pixels.
    EXPECT_EQ(table.getTotalHeight(),
        platform::Children<StandardCompetitionResultTable>::table(table)
                    ->verticalHeader()
                    ->defaultSectionSize()
                * 5
            + 5);
    // Section 1 is the name column; 360 is the model's width for three rounds overall.
    EXPECT_EQ(
        platform::Children<StandardCompetitionResultTable>::table(table)->horizontalHeader()->sectionSize(1),
        360);

    // One click has to change everything at once: the round shown, the title, the detail panel,
    // the marked button and the column widths.
    table.getRoundButtons()[1]->click();
    EXPECT_EQ(table.getDisplayRound(), 2);
    EXPECT_EQ(table.getTitle(), QStringLiteral("Summer Medal - Round 2 Standings"));
    EXPECT_TRUE(platform::Children<StandardCompetitionResultTable>::roundPanel(table)->isVisible());
    EXPECT_FALSE(platform::Children<StandardCompetitionResultTable>::overallPanel(table)->isVisible());
    EXPECT_TRUE(table.getRoundButtons()[1]->isSelectedAttribs());
    EXPECT_FALSE(platform::Children<StandardCompetitionResultTable>::overallComp(table)->isSelectedAttribs());
    EXPECT_EQ(platform::Children<StandardCompetitionRoundBasic>::round(
                  *platform::Children<StandardCompetitionResultTable>::roundPanel(table))
                  ->text(),
        QStringLiteral("2"));
    // medal() completes round 1 only, so round 2 reads No.
    EXPECT_EQ(platform::Children<StandardCompetitionRoundBasic>::complete(
                  *platform::Children<StandardCompetitionResultTable>::roundPanel(table))
                  ->text(),
        QStringLiteral("No"))
        << "above the completed rounds";
    EXPECT_EQ(platform::Children<StandardCompetitionRoundBasic>::compName(
                  *platform::Children<StandardCompetitionResultTable>::roundPanel(table))
                  ->text(),
        QStringLiteral("Summer Medal"));
    EXPECT_EQ(platform::Children<StandardCompetitionRoundBasic>::venue(
                  *platform::Children<StandardCompetitionResultTable>::roundPanel(table))
                  ->text(),
        QStringLiteral("Ashby"));
    EXPECT_EQ(platform::Children<StandardCompetitionRoundBasic>::holes(
                  *platform::Children<StandardCompetitionResultTable>::roundPanel(table))
                  ->text(),
        QStringLiteral("18"));
    EXPECT_EQ(platform::Children<StandardCompetitionRoundBasic>::type(
                  *platform::Children<StandardCompetitionResultTable>::roundPanel(table))
                  ->text(),
        QStringLiteral("Stroke Play Competition"));
    // The round view has fewer columns, so the name column grows from 360 to 480.
    EXPECT_EQ(
        platform::Children<StandardCompetitionResultTable>::table(table)->horizontalHeader()->sectionSize(1),
        480);
    // There is no round 4; the refused call must leave round 2 on show.
    EXPECT_FALSE(table.setDisplayRound(4));
    EXPECT_EQ(table.getDisplayRound(), 2);
    // Called on the panel itself, not through the table, to see the Yes of a completed round.
    EXPECT_TRUE(platform::Children<StandardCompetitionResultTable>::roundPanel(table)->setRound(1));
    EXPECT_EQ(platform::Children<StandardCompetitionRoundBasic>::complete(
                  *platform::Children<StandardCompetitionResultTable>::roundPanel(table))
                  ->text(),
        QStringLiteral("Yes"));

    // The way back undoes each change of the round view: panels, marked button and display round.
    platform::Children<StandardCompetitionResultTable>::overallComp(table)->click();
    EXPECT_EQ(table.getDisplayRound(), 0);
    EXPECT_FALSE(platform::Children<StandardCompetitionResultTable>::roundPanel(table)->isVisible());
    EXPECT_TRUE(platform::Children<StandardCompetitionResultTable>::overallPanel(table)->isVisible());
    EXPECT_TRUE(platform::Children<StandardCompetitionResultTable>::overallComp(table)->isSelectedAttribs());
    EXPECT_FALSE(table.getRoundButtons()[1]->isSelectedAttribs());

    c->setClosed(true);
    // The same competition is set again after closing it, so that the table takes up the change.
    // The title then ends in Result, not Standings.
    table.setCompetition(c);
    EXPECT_EQ(table.getTitle(), QStringLiteral("Summer Medal - Overall Result"));
    // Fewer rounds leave fewer buttons.
    table.setCompetition(
        fixtures::competition(GolfCompetition::STABLEFORD, { .name = QStringLiteral("Short"), .rounds = 1 }));
    // The table is used again for another competition, and the buttons of rounds 2 and 3 must not
    // be left over.
    EXPECT_EQ(table.getRoundButtons().size(), 1u);
}

TEST(CompetitionStandings, EveryViewButtonTakesTabAndTheFocusMovesWithUpAndDown)
{
    StandardCompetitionResultTable table(standingstest::medal(GolfCompetition::STROKE_PLAY));
    table.show();
    // Focus works only in an active window, so the test waits until the table is on screen before
    // it activates it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    table.activateWindow();
    platform::Children<StandardCompetitionResultTable>::overallComp(table)->setFocus();
    QApplication::processEvents();
    // Lists the buttons that Tab can reach, judged by their focus policy, with Overall first and
    // then the rounds. It is read anew on each call, so a policy that changes with the selection
    // would show up.
    const auto onTabChain = [&table] {
        std::vector<QString> texts;
        std::vector<StandardSmallButton *> group {
            platform::Children<StandardCompetitionResultTable>::overallComp(table)
        };
        // begin() and end() come from two separate calls, so this relies on getRoundButtons()
        // returning a reference to one and the same container.
        group.insert(group.end(), table.getRoundButtons().begin(), table.getRoundButtons().end());
        for (StandardSmallButton *button : group) {
            if (button->focusPolicy() & Qt::TabFocus)
                texts.push_back(button->text());
        }
        return texts;
    };
    // qobject_cast gives null both when nothing has the focus and when another kind of widget has
    // it; either way the text is empty.
    const auto focused = [] {
        auto *button = qobject_cast<StandardSmallButton *>(QApplication::focusWidget());
        return button ? button->text() : QString();
    };
    const std::vector<QString> all { QStringLiteral("Overall"), QStringLiteral("Round 1"),
        QStringLiteral("Round 2"), QStringLiteral("Round 3") };
    EXPECT_EQ(onTabChain(), all);

    // A round chosen by the program takes the focus from Overall.
    ASSERT_TRUE(table.setDisplayRound(2));
    EXPECT_EQ(focused(), QStringLiteral("Round 2"));
    EXPECT_EQ(onTabChain(), all);

    // Each row holds a key and the state expected after it, carrying on from the row before. Down
    // at round 3 and Up at Overall are pressed twice to show that the focus stops at the ends and
    // does not wrap round. The view changes together with the focus.
    const struct
    {
        Qt::Key key;
        int round;
        const char *focus;
    } steps[] = { { Qt::Key_Down, 3, "Round 3" }, { Qt::Key_Down, 3, "Round 3" },
        { Qt::Key_Up, 2, "Round 2" }, { Qt::Key_Up, 1, "Round 1" }, { Qt::Key_Up, 0, "Overall" },
        { Qt::Key_Up, 0, "Overall" }, { Qt::Key_Down, 1, "Round 1" } };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.focus);
        // keyClick() needs a widget to send the key to, so the test stops here if the focus was
        // lost.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The focus widget is fetched again for each step, because the step before may have moved
        // the focus to another button.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(table.getDisplayRound(), step.round);
        EXPECT_EQ(focused(), QString::fromLatin1(step.focus));
        // The selected button must not become the only one that Tab reaches, as in a group with a
        // single tab stop.
        EXPECT_EQ(onTabChain(), all);
    }
}
