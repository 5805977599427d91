/*
 * Checks the texts and graph choices of the statistics tables without opening a window. One test
 * puts a single round into a file in memory, lets GolfPlayerStats compute from it and compares the
 * cells with figures worked out by hand. The graph tests need no statistics: they ask which
 * series, line names and titles belong to a kind and a row. The three kinds share one set of rows,
 * and for stableford the rows from Eagles down stand for points.
 */
#include "StatsFixtures.h"

#include "golf/stats/StatsTableRules.h"

#include <gtest/gtest.h>

namespace {

using namespace golf;
using namespace golf::statstest;
using Row = StatsTableRules::Row;
using Series = GolfPlayerStats::Series;

TEST(StatsTableRules, StablefordRowsArePointBuckets)
{
    const QStringList golfNames = { "Played", "Best", "Worst", "Average", "Eagles", "Birdies", "Pars",
        "Bogies", "D Bogies", "Other" };
    const QStringList points = { "Played", "Best", "Worst", "Average", "5 Points", "4 Points", "3 Points",
        "2 Points", "1 Points", "0 Points" };
    // A row number has two readings: row 4 is Eagles for gross and net but 5 Points for
    // stableford, and row 9 is Other or 0 Points. Both lists must follow the order of the enum.
    for (int row = 0; row < StatsTableRules::RowCount; ++row) {
        EXPECT_EQ(StatsTableRules::rowHeading(StatsTableRules::GROSS, Row(row)), golfNames[row]);
        EXPECT_EQ(StatsTableRules::rowHeading(StatsTableRules::NET, Row(row)), golfNames[row]);
        EXPECT_EQ(StatsTableRules::rowHeading(StatsTableRules::STABLEFORD, Row(row)), points[row]);
    }
    EXPECT_EQ(StatsTableRules::columnHeading(3), QStringLiteral("Overall"));
    EXPECT_EQ(StatsTableRules::holeTitle(StatsTableRules::NET), QStringLiteral("Net Holes Scores"));
    EXPECT_EQ(StatsTableRules::roundTitle(StatsTableRules::NET), QStringLiteral("Net Round Scores"));
    EXPECT_EQ(
        StatsTableRules::roundTitle(StatsTableRules::STABLEFORD), QStringLiteral("Stableford Round Scores"));
}

TEST(StatsTableRules, CellsReadTheKindsOwnStatistics)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Par 3s on holes 1 and 2, the rest par 4; a shot on holes 1 to 9.
    Holes scores = all(5);
    // The scores are 3 on hole 1, 4 on hole 2 and 5 on the other sixteen, 87 against a par of 70.
    // Gross is therefore level on hole 1 and one over elsewhere, +17 for the round.
    scores[0] = 3;
    scores[1] = 4;
    // The nine shots make net -1 on hole 1, 0 on holes 2 to 9 and +1 on holes 10 to 18, which is
    // +8 for the round.
    file.getCardList()->add(card(ann, start, parsOf(2, 0), scores, 9));
    const GolfPlayerStats stats(ann, file);
    const auto cell = [&](StatsTableRules::Kind kind, Row row, int column) {
        return StatsTableRules::holeCell(stats, kind, row, column);
    };
    constexpr auto gross = StatsTableRules::GROSS;
    constexpr auto net = StatsTableRules::NET;
    constexpr auto stableford = StatsTableRules::STABLEFORD;

    // Columns 0 to 2 are par 3, par 4 and par 5, and column 3 is overall: 2, 16, 0 and 18 holes
    // here.
    EXPECT_EQ(cell(gross, Row::Played, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(net, Row::Played, 1), QStringLiteral("16"));
    EXPECT_EQ(cell(stableford, Row::Played, 3), QStringLiteral("18"));
    // Scores to par carry a sign unless they are level; points have none. Best is the lowest score
    // for gross and net but the highest number of points for stableford.
    EXPECT_EQ(cell(gross, Row::Best, 0), QStringLiteral("0"));
    EXPECT_EQ(cell(net, Row::Best, 0), QStringLiteral("-1"));
    EXPECT_EQ(cell(stableford, Row::Best, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(gross, Row::Worst, 3), QStringLiteral("+1"));
    EXPECT_EQ(cell(net, Row::Worst, 3), QStringLiteral("+1"));
    EXPECT_EQ(cell(stableford, Row::Worst, 1), QStringLiteral("1"));
    // The two par 3s are 0 and +1 gross, so +0.5 on average; net they are -1 and 0, so -0.5; in
    // points 3 and 2, so 2.5.
    EXPECT_EQ(cell(gross, Row::Average, 0), QStringLiteral("+0.5"));
    EXPECT_EQ(cell(net, Row::Average, 0), QStringLiteral("-0.5"));
    // The course has no par 5, so this column has no holes to divide by and must still give 0.00
    // here and 0% further down.
    EXPECT_EQ(cell(gross, Row::Average, 2), QStringLiteral("0.00"));
    EXPECT_EQ(cell(stableford, Row::Average, 0), QStringLiteral("2.5"));
    EXPECT_EQ(cell(gross, Row::Bogies, 1), QStringLiteral("16(100%)"));
    // Percentages are of the holes in the same column, as whole numbers: 8 of 18 is 44.4 and shows
    // as 44, 9 of 16 is 56.25 and shows as 56.
    EXPECT_EQ(cell(net, Row::Pars, 3), QStringLiteral("8(44%)"));
    EXPECT_EQ(cell(net, Row::Birdies, 0), QStringLiteral("1(50%)"));
    EXPECT_EQ(cell(gross, Row::Other, 2), QStringLiteral("0(0%)"));
    // 3 points on hole 1; 2 points on holes 2 to 9, 1 point on 10 to 18.
    EXPECT_EQ(cell(stableford, Row::Pars, 0), QStringLiteral("1(50%)"));
    EXPECT_EQ(cell(stableford, Row::Bogies, 3), QStringLiteral("8(44%)"));
    EXPECT_EQ(cell(stableford, Row::DBogies, 1), QStringLiteral("9(56%)"));
    EXPECT_EQ(cell(stableford, Row::Eagles, 3), QStringLiteral("0(0%)"));

    EXPECT_EQ(StatsTableRules::roundCell(stats, gross, 0), QStringLiteral("1"));
    EXPECT_EQ(StatsTableRules::roundCell(stats, gross, 1), QStringLiteral("+17"));
    EXPECT_EQ(StatsTableRules::roundCell(stats, net, 2), QStringLiteral("+8"));
    EXPECT_EQ(StatsTableRules::roundCell(stats, net, 3), QStringLiteral("+8.0"));
    // 3 points once, 2 points eight times and 1 point nine times make 28. With a single round the
    // average is that same number, shown with one decimal.
    EXPECT_EQ(StatsTableRules::roundCell(stats, stableford, 1), QStringLiteral("28"));
    EXPECT_EQ(StatsTableRules::roundCell(stats, stableford, 3), QStringLiteral("28.0"));
}

TEST(StatsGraphChoice, HoleGraphsFollowTheRowAndKind)
{
    const auto played = StatsGraphChoice::holeGraph(StatsTableRules::NET, Row::Played);
    const auto grossPlayed = StatsGraphChoice::holeGraph(StatsTableRules::GROSS, Row::Played);
    // The number of holes played does not depend on the way of scoring, so gross and net must
    // choose the same series.
    EXPECT_EQ(played.series, grossPlayed.series);
    EXPECT_EQ(played.title, QStringLiteral("Stroke Play Holes Played For "));
    EXPECT_EQ(played.series[3], Series::OverPlayedGraphLine);
    EXPECT_TRUE(played.percentage);
    EXPECT_EQ(played.yTitle, QStringLiteral("Percentage"));

    const auto netBest = StatsGraphChoice::holeGraph(StatsTableRules::NET, Row::Best);
    EXPECT_EQ(netBest.series,
        (std::array { Series::Par3NetBestGraphLine, Series::Par4NetBestGraphLine,
            Series::Par5NetBestGraphLine, Series::OverNetBestGraphLine }));
    EXPECT_EQ(netBest.lineNames, QStringList({ "Par 3 Best", "Par 4 Best", "Par 5 Best", "Overall Best" }));
    EXPECT_EQ(netBest.title, QStringLiteral("Best Net Hole Score For "));
    EXPECT_EQ(netBest.yTitle, QStringLiteral("Shots To Par"));
    EXPECT_FALSE(netBest.percentage);

    const auto stabAverage = StatsGraphChoice::holeGraph(StatsTableRules::STABLEFORD, Row::Average);
    EXPECT_EQ(stabAverage.yTitle, QStringLiteral("Points"));
    EXPECT_EQ(stabAverage.title, QStringLiteral("Average Stableford Score For "));
    EXPECT_EQ(stabAverage.lineNames[3], QStringLiteral("Overall Average"));

    // For stableford the Other row means 0 points. The points stand in the title, so the line
    // names give only the par.
    const auto stabOther = StatsGraphChoice::holeGraph(StatsTableRules::STABLEFORD, Row::Other);
    EXPECT_EQ(stabOther.lineNames, QStringList({ "Par 3", "Par 4", "Par 5", "Overall" }));
    EXPECT_EQ(stabOther.series,
        (std::array { Series::StabPar3Pts0GraphLine, Series::StabPar4Pts0GraphLine,
            Series::StabPar5Pts0GraphLine, Series::StabOverPts0GraphLine }));
    EXPECT_EQ(stabOther.title, QStringLiteral("% Stableford 0 Points Scored For "));
    EXPECT_TRUE(stabOther.percentage);

    const auto netDoubles = StatsGraphChoice::holeGraph(StatsTableRules::NET, Row::DBogies);
    // Graph texts write Double Bogies in full, where the table's row heading is D Bogies.
    EXPECT_EQ(netDoubles.lineNames[0], QStringLiteral("Par 3 Double Bogies"));
    EXPECT_EQ(netDoubles.series[3], Series::DBogiesNetGraphLine);
    EXPECT_EQ(netDoubles.title, QStringLiteral("% Net Double Bogies Scored For "));
    EXPECT_EQ(StatsGraphChoice::holeGraph(StatsTableRules::GROSS, Row::Other).lineNames[3],
        QStringLiteral("Overall Others"));
    const auto grossEagles = StatsGraphChoice::holeGraph(StatsTableRules::GROSS, Row::Eagles);
    // The stored title ends in a space after For, so titleFor can put the player's name straight
    // behind it.
    EXPECT_EQ(grossEagles.titleFor(*player(QStringLiteral("Ann"), QStringLiteral("Archer"))),
        QStringLiteral("% Gross Eagles Scored For Ann Archer"));
    EXPECT_EQ(grossEagles.series[0], Series::Par3EaglesGraphLine);
}

TEST(StatsGraphChoice, RoundGraphs)
{
    const auto net = StatsGraphChoice::roundGraph(StatsTableRules::NET);
    EXPECT_EQ(net.title, QStringLiteral("Nett Round Scores For "));
    // Series and line names belong together by index: the score itself, then worst, best and
    // average, with worst before best.
    EXPECT_EQ(net.series,
        (std::array { Series::NetRoundScoreGraphLine, Series::NetRoundWorstGraphLine,
            Series::NetRoundBestGraphLine, Series::NetRoundAveGraphLine }));
    EXPECT_EQ(net.lineNames, QStringList({ "Score", "Worst Score", "Best Score", "Average Score" }));
    EXPECT_EQ(net.yTitle, QStringLiteral("Shots To Par"));
    EXPECT_FALSE(net.percentage);
    const auto stableford = StatsGraphChoice::roundGraph(StatsTableRules::STABLEFORD);
    EXPECT_EQ(stableford.title, QStringLiteral("Stableford Scores For "));
    EXPECT_EQ(stableford.yTitle, QStringLiteral("Points"));
    EXPECT_EQ(stableford.series[0], Series::StabRoundScoreGraphLine);
    EXPECT_EQ(StatsGraphChoice::roundGraph(StatsTableRules::GROSS).title,
        QStringLiteral("Gross Round Scores For "));
}

} // namespace
