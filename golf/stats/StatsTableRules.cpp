/*
 * Answers, for one score kind, what the statistics tables and graphs show: titles, headings, cell
 * texts and the series of each graph. The answers sit in tables, and the functions turn a kind,
 * row or column into an index. Wherever a table has a level for the kind, its order is gross, net,
 * stableford, as kindIndex numbers them. A cell is read by calling the GolfPlayerStats getter
 * found in its table, while a graph is described by a StatsGraphChoice that names series without
 * reading any statistics. Rows and columns are not checked, so callers must stay within the
 * tables.
 */
#include "golf/stats/StatsTableRules.h"

namespace golf {

namespace {

using Getter = QString (GolfPlayerStats::*)() const;
using Row = StatsTableRules::Row;
using S = GolfPlayerStats::Series;

// [kind][row][column]: Par 3, Par 4, Par 5, Overall.
const std::array<std::array<std::array<Getter, 4>, 10>, 3> holeCells = { {
    { {
        { &GolfPlayerStats::getPar3sPlayedString, &GolfPlayerStats::getPar4sPlayedString,
            &GolfPlayerStats::getPar5sPlayedString, &GolfPlayerStats::getHolesPlayedString },
        { &GolfPlayerStats::getPar3BestString, &GolfPlayerStats::getPar4BestString,
            &GolfPlayerStats::getPar5BestString, &GolfPlayerStats::getBestToParString },
        { &GolfPlayerStats::getPar3WorstString, &GolfPlayerStats::getPar4WorstString,
            &GolfPlayerStats::getPar5WorstString, &GolfPlayerStats::getWorstToParString },
        { &GolfPlayerStats::getAvePar3String, &GolfPlayerStats::getAvePar4String,
            &GolfPlayerStats::getAvePar5String, &GolfPlayerStats::getAveHoleScoreString },
        { &GolfPlayerStats::getPar3EaglesString, &GolfPlayerStats::getPar4EaglesString,
            &GolfPlayerStats::getPar5EaglesString, &GolfPlayerStats::getEaglesString },
        { &GolfPlayerStats::getPar3BirdiesString, &GolfPlayerStats::getPar4BirdiesString,
            &GolfPlayerStats::getPar5BirdiesString, &GolfPlayerStats::getBirdiesString },
        { &GolfPlayerStats::getPar3ParsString, &GolfPlayerStats::getPar4ParsString,
            &GolfPlayerStats::getPar5ParsString, &GolfPlayerStats::getParsString },
        { &GolfPlayerStats::getPar3BogiesString, &GolfPlayerStats::getPar4BogiesString,
            &GolfPlayerStats::getPar5BogiesString, &GolfPlayerStats::getBogiesString },
        { &GolfPlayerStats::getPar3DBogiesString, &GolfPlayerStats::getPar4DBogiesString,
            &GolfPlayerStats::getPar5DBogiesString, &GolfPlayerStats::getDBogiesString },
        { &GolfPlayerStats::getPar3OtherString, &GolfPlayerStats::getPar4OtherString,
            &GolfPlayerStats::getPar5OtherString, &GolfPlayerStats::getOtherString },
    } },
    { {
        { &GolfPlayerStats::getPar3sPlayedString, &GolfPlayerStats::getPar4sPlayedString,
            &GolfPlayerStats::getPar5sPlayedString, &GolfPlayerStats::getHolesPlayedString },
        { &GolfPlayerStats::getPar3BestNetString, &GolfPlayerStats::getPar4BestNetString,
            &GolfPlayerStats::getPar5BestNetString, &GolfPlayerStats::getBestToParNetString },
        { &GolfPlayerStats::getPar3WorstNetString, &GolfPlayerStats::getPar4WorstNetString,
            &GolfPlayerStats::getPar5WorstNetString, &GolfPlayerStats::getWorstToParNetString },
        { &GolfPlayerStats::getAvePar3NetString, &GolfPlayerStats::getAvePar4NetString,
            &GolfPlayerStats::getAvePar5NetString, &GolfPlayerStats::getAveHoleScoreNetString },
        { &GolfPlayerStats::getPar3NetEaglesString, &GolfPlayerStats::getPar4NetEaglesString,
            &GolfPlayerStats::getPar5NetEaglesString, &GolfPlayerStats::getNetEaglesString },
        { &GolfPlayerStats::getPar3NetBirdiesString, &GolfPlayerStats::getPar4NetBirdiesString,
            &GolfPlayerStats::getPar5NetBirdiesString, &GolfPlayerStats::getNetBirdiesString },
        { &GolfPlayerStats::getPar3NetParsString, &GolfPlayerStats::getPar4NetParsString,
            &GolfPlayerStats::getPar5NetParsString, &GolfPlayerStats::getNetParsString },
        { &GolfPlayerStats::getPar3NetBogiesString, &GolfPlayerStats::getPar4NetBogiesString,
            &GolfPlayerStats::getPar5NetBogiesString, &GolfPlayerStats::getNetBogiesString },
        { &GolfPlayerStats::getPar3NetDBogiesString, &GolfPlayerStats::getPar4NetDBogiesString,
            &GolfPlayerStats::getPar5NetDBogiesString, &GolfPlayerStats::getNetDBogiesString },
        { &GolfPlayerStats::getPar3NetOtherString, &GolfPlayerStats::getPar4NetOtherString,
            &GolfPlayerStats::getPar5NetOtherString, &GolfPlayerStats::getNetOtherString },
    } },
    { {
        { &GolfPlayerStats::getStabPar3sPlayedString, &GolfPlayerStats::getStabPar4sPlayedString,
            &GolfPlayerStats::getStabPar5sPlayedString, &GolfPlayerStats::getStabHolesPlayedString },
        { &GolfPlayerStats::getStabPar3BestString, &GolfPlayerStats::getStabPar4BestString,
            &GolfPlayerStats::getStabPar5BestString, &GolfPlayerStats::getStabBestString },
        { &GolfPlayerStats::getStabPar3WorstString, &GolfPlayerStats::getStabPar4WorstString,
            &GolfPlayerStats::getStabPar5WorstString, &GolfPlayerStats::getStabWorstString },
        { &GolfPlayerStats::getStabPar3AveString, &GolfPlayerStats::getStabPar4AveString,
            &GolfPlayerStats::getStabPar5AveString, &GolfPlayerStats::getStabAvePtsString },
        { &GolfPlayerStats::getStabPar3Pts5String, &GolfPlayerStats::getStabPar4Pts5String,
            &GolfPlayerStats::getStabPar5Pts5String, &GolfPlayerStats::getStabOverPts5String },
        { &GolfPlayerStats::getStabPar3Pts4String, &GolfPlayerStats::getStabPar4Pts4String,
            &GolfPlayerStats::getStabPar5Pts4String, &GolfPlayerStats::getStabOverPts4String },
        { &GolfPlayerStats::getStabPar3Pts3String, &GolfPlayerStats::getStabPar4Pts3String,
            &GolfPlayerStats::getStabPar5Pts3String, &GolfPlayerStats::getStabOverPts3String },
        { &GolfPlayerStats::getStabPar3Pts2String, &GolfPlayerStats::getStabPar4Pts2String,
            &GolfPlayerStats::getStabPar5Pts2String, &GolfPlayerStats::getStabOverPts2String },
        { &GolfPlayerStats::getStabPar3Pts1String, &GolfPlayerStats::getStabPar4Pts1String,
            &GolfPlayerStats::getStabPar5Pts1String, &GolfPlayerStats::getStabOverPts1String },
        { &GolfPlayerStats::getStabPar3Pts0String, &GolfPlayerStats::getStabPar4Pts0String,
            &GolfPlayerStats::getStabPar5Pts0String, &GolfPlayerStats::getStabOverPts0String },
    } },
} };

// [kind][column]: Played, Best, Worst, Average, the order of roundHeading. The measures are the
// columns here, whereas in holeCells they are the rows and the columns are the pars. Gross and net
// name the same getter for the rounds played; stableford has a count of its own.
const std::array<std::array<Getter, 4>, 3> roundCells = { {
    { &GolfPlayerStats::getRoundsPlayedString, &GolfPlayerStats::getBestRoundToParString,
        &GolfPlayerStats::getWorstRoundToParString, &GolfPlayerStats::getAverageRoundToParString },
    { &GolfPlayerStats::getRoundsPlayedString, &GolfPlayerStats::getBestRoundToParNetString,
        &GolfPlayerStats::getWorstRoundToParNetString, &GolfPlayerStats::getAverageRoundToParNetString },
    { &GolfPlayerStats::getPlayedRoundStabString, &GolfPlayerStats::getBestRoundStabString,
        &GolfPlayerStats::getWorstRoundStabString, &GolfPlayerStats::getAverageRoundStabString },
} };

// Gives the index of a kind in holeCells, roundCells, the title arrays and the inner level of
// holeGraph's choices. Comparing with the names keeps the tables independent of the numbers behind
// the Kind values. Whatever is neither net nor stableford becomes 0, gross, so the result stays
// within 0 to 2. A further kind would need a branch here, an entry in each of those tables and a
// case in roundGraph; without them it would be shown as gross.
int kindIndex(StatsTableRules::Kind kind)
{
    return kind == StatsTableRules::NET ? 1 : (kind == StatsTableRules::STABLEFORD ? 2 : 0);
}

} // namespace

// The title of the hole table, which StandardStatsPanel::setFields passes to addLabel. NET has
// index 1 and so gives "Net Holes Scores".
QString StatsTableRules::holeTitle(Kind kind)
{
    // Built on the first call and kept from then on. The returned QString shares its text with the
    // entry, and a caller that changes its copy leaves the table as it was.
    static const QString titles[] = { QStringLiteral("Gross Holes Scores"),
        QStringLiteral("Net Holes Scores"), QStringLiteral("Stableford Holes Scores") };
    return titles[kindIndex(kind)];
}

// The first four rows, Played to Average, read the same for every kind. The other six count
// results against par for gross and net, but holes by points scored for stableford, so only there
// does the heading depend on the kind. The row's number is used directly as an index, which ties
// the order of these arrays to the Row values.
QString StatsTableRules::rowHeading(Kind kind, Row row)
{
    static const QString golf[] = { QStringLiteral("Played"), QStringLiteral("Best"), QStringLiteral("Worst"),
        QStringLiteral("Average"), QStringLiteral("Eagles"), QStringLiteral("Birdies"),
        QStringLiteral("Pars"), QStringLiteral("Bogies"), QStringLiteral("D Bogies"),
        QStringLiteral("Other") };
    // Falling from 5 to 0, in step with the getters from Pts5 to Pts0 in the stableford block of
    // holeCells and with the last six rows of holeGraph. A change of order has to be made in all
    // three places, or a heading would stand beside another bucket's numbers.
    static const QString points[]
        = { QStringLiteral("5 Points"), QStringLiteral("4 Points"), QStringLiteral("3 Points"),
              QStringLiteral("2 Points"), QStringLiteral("1 Points"), QStringLiteral("0 Points") };
    const int index = int(row);
    // Eagles is row 4, so subtracting it makes the points array start at 0: Eagles gives "5
    // Points", Pars gives 6 - 4 = 2 and "3 Points", and Other gives 9 - 4 = 5 and "0 Points". A
    // stableford Average, row 3, fails the test and takes the common heading below.
    if (kind == STABLEFORD && index >= int(Row::Eagles))
        return points[index - int(Row::Eagles)];
    return golf[index];
}

// The columns stand in the order of the innermost level of holeCells, which is also the order of
// the series in holeGraph. The column must be 0 to 3; StandardStatsPanel keeps to that by looping
// up to ColumnCount.
QString StatsTableRules::columnHeading(int column)
{
    static const QString headings[] = { QStringLiteral("Par 3"), QStringLiteral("Par 4"),
        QStringLiteral("Par 5"), QStringLiteral("Overall") };
    return headings[column];
}

// Picks the getter by kind, row and column and calls it on the given statistics, so the text is
// whatever GolfPlayerStats makes of the value. NET, Row::Birdies and column 1 lead to
// holeCells[1][5][1], which is getPar4NetBirdiesString.
QString StatsTableRules::holeCell(const GolfPlayerStats &stats, Kind kind, Row row, int column)
{
    // The parentheses around the member selection are needed, because a call binds more tightly
    // than .* does. The casts turn the enum and the int into array indexes; a negative column
    // would become a huge one, and operator[] does not check it.
    return (stats.*holeCells[std::size_t(kindIndex(kind))][std::size_t(row)][std::size_t(column)])();
}

// The counterpart of holeTitle for the table of whole rounds, with the same use of kindIndex:
// STABLEFORD has index 2 and gives "Stableford Round Scores".
QString StatsTableRules::roundTitle(Kind kind)
{
    static const QString titles[] = { QStringLiteral("Gross Round Scores"),
        QStringLiteral("Net Round Scores"), QStringLiteral("Stableford Round Scores") };
    return titles[kindIndex(kind)];
}

// The headings of the four measures, which need no kind because they read the same for gross, net
// and stableford. The order is that of the getters in each line of roundCells, and the column must
// be 0 to 3.
QString StatsTableRules::roundHeading(int column)
{
    static const QString headings[] = { QStringLiteral("Played"), QStringLiteral("Best"),
        QStringLiteral("Worst"), QStringLiteral("Average") };
    return headings[column];
}

// Works as holeCell does, with one level less because a round table has a single line of values
// for its kind. STABLEFORD and column 2 lead to roundCells[2][2], which is
// getWorstRoundStabString.
QString StatsTableRules::roundCell(const GolfPlayerStats &stats, Kind kind, int column)
{
    return (stats.*roundCells[std::size_t(kindIndex(kind))][std::size_t(column)])();
}

// Each choice lists four series, their four names in the same order, the start of the title, the
// title of the y axis and the percentage flag. Series and names pair up by position: Par 3, Par 4,
// Par 5, Overall. Best, Worst and Average are in shots to par or points with the flag false; the
// other rows are percentages with the flag true. Gross and net share the Played graph, as they
// share its cells. For the stableford points rows the names are just the pars, since the title
// already tells the points.
StatsGraphChoice StatsGraphChoice::holeGraph(StatsTableRules::Kind kind, Row row)
{
    // [row][kind].
    static const std::array<std::array<StatsGraphChoice, 3>, 10> choices = { {
        { {
            { { S::Par3sPlayedGraphLine, S::Par4sPlayedGraphLine, S::Par5sPlayedGraphLine,
                  S::OverPlayedGraphLine },
                { QStringLiteral("Par 3 Played"), QStringLiteral("Par 4 Played"),
                    QStringLiteral("Par 5 Played"), QStringLiteral("Overall Played") },
                QStringLiteral("Stroke Play Holes Played For "), QStringLiteral("Percentage"), true },
            { { S::Par3sPlayedGraphLine, S::Par4sPlayedGraphLine, S::Par5sPlayedGraphLine,
                  S::OverPlayedGraphLine },
                { QStringLiteral("Par 3 Played"), QStringLiteral("Par 4 Played"),
                    QStringLiteral("Par 5 Played"), QStringLiteral("Overall Played") },
                QStringLiteral("Stroke Play Holes Played For "), QStringLiteral("Percentage"), true },
            { { S::StabPar3sPlayedGraphLine, S::StabPar4sPlayedGraphLine, S::StabPar5sPlayedGraphLine,
                  S::StabOverPlayedGraphLine },
                { QStringLiteral("Par 3 Played"), QStringLiteral("Par 4 Played"),
                    QStringLiteral("Par 5 Played"), QStringLiteral("Overall Played") },
                QStringLiteral("Stableford Holes Played For "), QStringLiteral("Percentage"), true },
        } },
        { {
            { { S::Par3BestGraphLine, S::Par4BestGraphLine, S::Par5BestGraphLine, S::OverBestGraphLine },
                { QStringLiteral("Par 3 Best"), QStringLiteral("Par 4 Best"), QStringLiteral("Par 5 Best"),
                    QStringLiteral("Overall Best") },
                QStringLiteral("Best Gross Hole Score For "), QStringLiteral("Shots To Par"), false },
            { { S::Par3NetBestGraphLine, S::Par4NetBestGraphLine, S::Par5NetBestGraphLine,
                  S::OverNetBestGraphLine },
                { QStringLiteral("Par 3 Best"), QStringLiteral("Par 4 Best"), QStringLiteral("Par 5 Best"),
                    QStringLiteral("Overall Best") },
                QStringLiteral("Best Net Hole Score For "), QStringLiteral("Shots To Par"), false },
            { { S::StabPar3BestGraphLine, S::StabPar4BestGraphLine, S::StabPar5BestGraphLine,
                  S::StabOverBestGraphLine },
                { QStringLiteral("Par 3 Best"), QStringLiteral("Par 4 Best"), QStringLiteral("Par 5 Best"),
                    QStringLiteral("Overall Best") },
                QStringLiteral("Best Stableford Score For "), QStringLiteral("Points"), false },
        } },
        { {
            { { S::Par3WorstGraphLine, S::Par4WorstGraphLine, S::Par5WorstGraphLine, S::OverWorstGraphLine },
                { QStringLiteral("Par 3 Worst"), QStringLiteral("Par 4 Worst"), QStringLiteral("Par 5 Worst"),
                    QStringLiteral("Overall Worst") },
                QStringLiteral("Worst Gross Hole Score For "), QStringLiteral("Shots To Par"), false },
            { { S::Par3NetWorstGraphLine, S::Par4NetWorstGraphLine, S::Par5NetWorstGraphLine,
                  S::OverNetWorstGraphLine },
                { QStringLiteral("Par 3 Worst"), QStringLiteral("Par 4 Worst"), QStringLiteral("Par 5 Worst"),
                    QStringLiteral("Overall Worst") },
                QStringLiteral("Worst Net Hole Score For "), QStringLiteral("Shots To Par"), false },
            { { S::StabPar3WorstGraphLine, S::StabPar4WorstGraphLine, S::StabPar5WorstGraphLine,
                  S::StabOverWorstGraphLine },
                { QStringLiteral("Par 3 Worst"), QStringLiteral("Par 4 Worst"), QStringLiteral("Par 5 Worst"),
                    QStringLiteral("Overall Worst") },
                QStringLiteral("Worst Stableford Score For "), QStringLiteral("Points"), false },
        } },
        { {
            { { S::Par3AveGraphLine, S::Par4AveGraphLine, S::Par5AveGraphLine, S::OverAveGraphLine },
                { QStringLiteral("Par 3 Average"), QStringLiteral("Par 4 Average"),
                    QStringLiteral("Par 5 Average"), QStringLiteral("Overall Average") },
                QStringLiteral("Average Gross Hole Score For "), QStringLiteral("Shots To Par"), false },
            { { S::Par3NetAveGraphLine, S::Par4NetAveGraphLine, S::Par5NetAveGraphLine,
                  S::OverNetAveGraphLine },
                { QStringLiteral("Par 3 Average"), QStringLiteral("Par 4 Average"),
                    QStringLiteral("Par 5 Average"), QStringLiteral("Overall Average") },
                QStringLiteral("Average Net Hole Score For "), QStringLiteral("Shots To Par"), false },
            { { S::StabPar3AveGraphLine, S::StabPar4AveGraphLine, S::StabPar5AveGraphLine,
                  S::StabOverAveGraphLine },
                { QStringLiteral("Par 3 Average"), QStringLiteral("Par 4 Average"),
                    QStringLiteral("Par 5 Average"), QStringLiteral("Overall Average") },
                QStringLiteral("Average Stableford Score For "), QStringLiteral("Points"), false },
        } },
        { {
            { { S::Par3EaglesGraphLine, S::Par4EaglesGraphLine, S::Par5EaglesGraphLine, S::EaglesGraphLine },
                { QStringLiteral("Par 3 Eagles"), QStringLiteral("Par 4 Eagles"),
                    QStringLiteral("Par 5 Eagles"), QStringLiteral("Overall Eagles") },
                QStringLiteral("% Gross Eagles Scored For "), QStringLiteral("Percentage"), true },
            { { S::Par3NetEaglesGraphLine, S::Par4NetEaglesGraphLine, S::Par5NetEaglesGraphLine,
                  S::EaglesNetGraphLine },
                { QStringLiteral("Par 3 Eagles"), QStringLiteral("Par 4 Eagles"),
                    QStringLiteral("Par 5 Eagles"), QStringLiteral("Overall Eagles") },
                QStringLiteral("% Net Eagles Scored For "), QStringLiteral("Percentage"), true },
            { { S::StabPar3Pts5GraphLine, S::StabPar4Pts5GraphLine, S::StabPar5Pts5GraphLine,
                  S::StabOverPts5GraphLine },
                { QStringLiteral("Par 3"), QStringLiteral("Par 4"), QStringLiteral("Par 5"),
                    QStringLiteral("Overall") },
                QStringLiteral("% Stableford 5 Points Scored For "), QStringLiteral("Percentage"), true },
        } },
        { {
            { { S::Par3BirdiesGraphLine, S::Par4BirdiesGraphLine, S::Par5BirdiesGraphLine,
                  S::BirdiesGraphLine },
                { QStringLiteral("Par 3 Birdies"), QStringLiteral("Par 4 Birdies"),
                    QStringLiteral("Par 5 Birdies"), QStringLiteral("Overall Birdies") },
                QStringLiteral("% Gross Birdies Scored For "), QStringLiteral("Percentage"), true },
            { { S::Par3NetBirdiesGraphLine, S::Par4NetBirdiesGraphLine, S::Par5NetBirdiesGraphLine,
                  S::BirdiesNetGraphLine },
                { QStringLiteral("Par 3 Birdies"), QStringLiteral("Par 4 Birdies"),
                    QStringLiteral("Par 5 Birdies"), QStringLiteral("Overall Birdies") },
                QStringLiteral("% Net Birdies Scored For "), QStringLiteral("Percentage"), true },
            { { S::StabPar3Pts4GraphLine, S::StabPar4Pts4GraphLine, S::StabPar5Pts4GraphLine,
                  S::StabOverPts4GraphLine },
                { QStringLiteral("Par 3"), QStringLiteral("Par 4"), QStringLiteral("Par 5"),
                    QStringLiteral("Overall") },
                QStringLiteral("% Stableford 4 Points Scored For "), QStringLiteral("Percentage"), true },
        } },
        { {
            { { S::Par3ParsGraphLine, S::Par4ParsGraphLine, S::Par5ParsGraphLine, S::ParsGraphLine },
                { QStringLiteral("Par 3 Pars"), QStringLiteral("Par 4 Pars"), QStringLiteral("Par 5 Pars"),
                    QStringLiteral("Overall Pars") },
                QStringLiteral("% Gross Pars Scored For "), QStringLiteral("Percentage"), true },
            { { S::Par3NetParsGraphLine, S::Par4NetParsGraphLine, S::Par5NetParsGraphLine,
                  S::ParsNetGraphLine },
                { QStringLiteral("Par 3 Pars"), QStringLiteral("Par 4 Pars"), QStringLiteral("Par 5 Pars"),
                    QStringLiteral("Overall Pars") },
                QStringLiteral("% Net Pars Scored For "), QStringLiteral("Percentage"), true },
            { { S::StabPar3Pts3GraphLine, S::StabPar4Pts3GraphLine, S::StabPar5Pts3GraphLine,
                  S::StabOverPts3GraphLine },
                { QStringLiteral("Par 3"), QStringLiteral("Par 4"), QStringLiteral("Par 5"),
                    QStringLiteral("Overall") },
                QStringLiteral("% Stableford 3 Points Scored For "), QStringLiteral("Percentage"), true },
        } },
        { {
            { { S::Par3BogiesGraphLine, S::Par4BogiesGraphLine, S::Par5BogiesGraphLine, S::BogiesGraphLine },
                { QStringLiteral("Par 3 Bogies"), QStringLiteral("Par 4 Bogies"),
                    QStringLiteral("Par 5 Bogies"), QStringLiteral("Overall Bogies") },
                QStringLiteral("% Gross Bogies Scored For "), QStringLiteral("Percentage"), true },
            { { S::Par3NetBogiesGraphLine, S::Par4NetBogiesGraphLine, S::Par5NetBogiesGraphLine,
                  S::BogiesNetGraphLine },
                { QStringLiteral("Par 3 Bogies"), QStringLiteral("Par 4 Bogies"),
                    QStringLiteral("Par 5 Bogies"), QStringLiteral("Overall Bogies") },
                QStringLiteral("% Net Bogies Scored For "), QStringLiteral("Percentage"), true },
            { { S::StabPar3Pts2GraphLine, S::StabPar4Pts2GraphLine, S::StabPar5Pts2GraphLine,
                  S::StabOverPts2GraphLine },
                { QStringLiteral("Par 3"), QStringLiteral("Par 4"), QStringLiteral("Par 5"),
                    QStringLiteral("Overall") },
                QStringLiteral("% Stableford 2 Points Scored For "), QStringLiteral("Percentage"), true },
        } },
        { {
            { { S::Par3DBogiesGraphLine, S::Par4DBogiesGraphLine, S::Par5DBogiesGraphLine,
                  S::DBogiesGraphLine },
                { QStringLiteral("Par 3 Double Bogies"), QStringLiteral("Par 4 Double Bogies"),
                    QStringLiteral("Par 5 Double Bogies"), QStringLiteral("Overall Double Bogies") },
                QStringLiteral("% Gross Double Bogies Scored For "), QStringLiteral("Percentage"), true },
            { { S::Par3NetDBogiesGraphLine, S::Par4NetDBogiesGraphLine, S::Par5NetDBogiesGraphLine,
                  S::DBogiesNetGraphLine },
                { QStringLiteral("Par 3 Double Bogies"), QStringLiteral("Par 4 Double Bogies"),
                    QStringLiteral("Par 5 Double Bogies"), QStringLiteral("Overall Double Bogies") },
                QStringLiteral("% Net Double Bogies Scored For "), QStringLiteral("Percentage"), true },
            { { S::StabPar3Pts1GraphLine, S::StabPar4Pts1GraphLine, S::StabPar5Pts1GraphLine,
                  S::StabOverPts1GraphLine },
                { QStringLiteral("Par 3"), QStringLiteral("Par 4"), QStringLiteral("Par 5"),
                    QStringLiteral("Overall") },
                QStringLiteral("% Stableford 1 Points Scored For "), QStringLiteral("Percentage"), true },
        } },
        { {
            { { S::Par3OtherGraphLine, S::Par4OtherGraphLine, S::Par5OtherGraphLine, S::OtherGraphLine },
                { QStringLiteral("Par 3 Others"), QStringLiteral("Par 4 Others"),
                    QStringLiteral("Par 5 Others"), QStringLiteral("Overall Others") },
                QStringLiteral("% Gross Others Scored For "), QStringLiteral("Percentage"), true },
            { { S::Par3NetOtherGraphLine, S::Par4NetOtherGraphLine, S::Par5NetOtherGraphLine,
                  S::OtherNetGraphLine },
                { QStringLiteral("Par 3 Others"), QStringLiteral("Par 4 Others"),
                    QStringLiteral("Par 5 Others"), QStringLiteral("Overall Others") },
                QStringLiteral("% Net Others Scored For "), QStringLiteral("Percentage"), true },
            { { S::StabPar3Pts0GraphLine, S::StabPar4Pts0GraphLine, S::StabPar5Pts0GraphLine,
                  S::StabOverPts0GraphLine },
                { QStringLiteral("Par 3"), QStringLiteral("Par 4"), QStringLiteral("Par 5"),
                    QStringLiteral("Overall") },
                QStringLiteral("% Stableford 0 Points Scored For "), QStringLiteral("Percentage"), true },
        } },
    } };
    // The row comes first here, the reverse of holeCells, where the kind does; with the two
    // swapped, a row above 2 would run past the inner array. Row::Pars and STABLEFORD lead to
    // choices[6][2], the four Pts3 series titled "% Stableford 3 Points Scored For ", which agrees
    // with the heading "3 Points" of that row. The caller gets a copy and cannot alter the table.
    return choices[std::size_t(row)][std::size_t(kindIndex(kind))];
}

// One graph for a kind's whole rounds, where holeGraph has one for each row. Its four lines are
// the score, worst, best and average, rather than the pars, and they share one y axis, in shots to
// par or in points. None of the three choices is a percentage.
StatsGraphChoice StatsGraphChoice::roundGraph(StatsTableRules::Kind kind)
{
    // The names pair by position with the series in each case below, so the two orders must change
    // together. Worst stands before best here, the other way round from roundHeading and
    // roundCells, so a column number of the round table cannot serve as an index into this list.
    const QStringList names = { QStringLiteral("Score"), QStringLiteral("Worst Score"),
        QStringLiteral("Best Score"), QStringLiteral("Average Score") };
    // Switching on the index instead of the kind gives the same fallback as the tables: a value
    // that kindIndex does not know is drawn as gross.
    switch (kindIndex(kind)) {
    // Index 1 is net, with four net series and the y axis in shots to par, as for gross.
    case 1:
        return { { S::NetRoundScoreGraphLine, S::NetRoundWorstGraphLine, S::NetRoundBestGraphLine,
                     S::NetRoundAveGraphLine },
            names, QStringLiteral("Nett Round Scores For "), QStringLiteral("Shots To Par"), false };
    // Index 2 is stableford. Its y axis is in points, so its values are not comparable with the
    // shots to par of the other two.
    case 2:
        return { { S::StabRoundScoreGraphLine, S::StabRoundWorstGraphLine, S::StabRoundBestGraphLine,
                     S::StabRoundAveGraphLine },
            names, QStringLiteral("Stableford Scores For "), QStringLiteral("Points"), false };
    // Index 0, gross. As the default it also closes the switch, so every path returns a choice.
    default:
        return { { S::RoundScoreGraphLine, S::RoundWorstGraphLine, S::RoundBestGraphLine,
                     S::RoundAveGraphLine },
            names, QStringLiteral("Gross Round Scores For "), QStringLiteral("Shots To Par"), false };
    }
}

// Completes the title for one player. The titles in holeGraph and roundGraph end in "For " with
// the space, so the name can follow directly; a title added without that ending would run into the
// name.
QString StatsGraphChoice::titleFor(const GolfPlayer &player) const
{
    // Makes a new string and leaves the stored title as it is, so one choice can be used for
    // several players in turn.
    return title + player.getFullName(false);
}

} // namespace golf
