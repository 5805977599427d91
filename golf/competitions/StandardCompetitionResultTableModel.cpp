/*
 * Turns a competition into table cells in one of three shapes: a league table, overall standings
 * with a column per round, or a single round's result. setCompetition and setDisplayRound pick the
 * source list inside a model reset, and isLeagueTable then tells the other methods which list to
 * read. columnNames is the one place that fixes the columns: the count, the widths and the "Total"
 * position follow from it, while leagueCell relies on its fixed league order.
 */
#include "golf/competitions/StandardCompetitionResultTableModel.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerLeagueResultList.h"
#include "golf/model/GolfPlayerLeagueRoundResultList.h"
#include "platform/JavaText.h"

#include <algorithm>

namespace golf {

namespace {

// The league table's place columns after "Pos" and "Name".
const QStringList leaguePlaceColumns { QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
    QStringLiteral("4th"), QStringLiteral("5th"), QStringLiteral("6-10"), QStringLiteral("Other"),
    QStringLiteral("Pts") };

// A tied third place reads "3=", an untied one "3".
QString resultModelPosition(int pos, bool tied)
{
    return QString::number(pos) + (tied ? QStringLiteral("=") : QString());
}

QString resultModelName(const GolfPlayerPtr &player)
{
    if (!player)
        return QStringLiteral(" ");
    return player->getFirstName() + QLatin1Char(' ') + player->getSurname();
}

} // namespace

StandardCompetitionResultTableModel::StandardCompetitionResultTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void StandardCompetitionResultTableModel::setCompetition(GolfCompetitionPtr c)
{
    beginResetModel();
    // Both lists are dropped first, so at most one is set afterwards and none without a
    // competition.
    results.reset();
    LeagueResults.reset();
    competition = std::move(c);
    displayRound = 0;
    if (competition) {
        // The league list adds the standings of every round itself.
        if (competition->getLeagueCumulative() == GolfCompetition::LEAGUE) {
            LeagueResults = std::make_unique<GolfPlayerLeagueResultList>(*competition);
            LeagueResults->getResults();
        } else {
            results = competition->getResultsList();
        }
    }
    endResetModel();
}

// Checks everything before the reset begins, so a refused round leaves the list and displayRound
// alone. Going back to the overall view takes a call of setCompetition, as round 0 is refused.
bool StandardCompetitionResultTableModel::setDisplayRound(int round)
{
    if (!competition || round < 1 || round > competition->getNoRounds())
        return false;
    beginResetModel();
    displayRound = round;
    LeagueResults.reset();
    results = competition->getRoundResultsList(round);
    endResetModel();
    return true;
}

bool StandardCompetitionResultTableModel::isLeagueTable() const
{
    return displayRound == 0 && LeagueResults != nullptr;
}

// Three rounds give Pos, Name, R1, R2, R3 and Total overall, but just Pos, Name and Total when one
// round is shown.
QStringList StandardCompetitionResultTableModel::columnNames() const
{
    QStringList names { QStringLiteral("Pos"), QStringLiteral("Name") };
    if (isLeagueTable())
        return names + leaguePlaceColumns;
    if (displayRound == 0 && competition) {
        for (int round = 1; round <= competition->getNoRounds(); ++round)
            names << QStringLiteral("R%1").arg(round);
    }
    names << QStringLiteral("Total");
    return names;
}

std::vector<int> StandardCompetitionResultTableModel::columnWidths() const
{
    const int columns = int(columnNames().size());
    const int numbers = columns - 2;
    // The name takes what the numbers leave: the ten league columns give 550 - 30 - 40 * 8 = 200.
    // From 13 number columns on, nothing is left, the minimum of 15 applies and the sum exceeds
    // 550.
    const int name = std::max(COLUMNSWIDTH - POSWIDTH - NUMBERWIDTH * numbers, MINCOLUMNWIDTH);
    std::vector<int> widths(std::size_t(columns), NUMBERWIDTH);
    widths[0] = POSWIDTH;
    widths[1] = name;
    return widths;
}

int StandardCompetitionResultTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    if (parent.isValid())
        return 0;
    if (isLeagueTable())
        return LeagueResults->getResultRows() ? LeagueResults->getResultRows()->size() : 0;
    return results ? results->size() : 0;
}

int StandardCompetitionResultTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columnNames().size());
}

QString StandardCompetitionResultTableModel::cell(int row, int column) const
{
    // The range check also guards the lists: without one rowCount is 0, so no row gets past this
    // line to a null pointer.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QString();
    if (isLeagueTable())
        return leagueCell(*LeagueResults->getResultRows()->get(row), column);
    return resultCell(*results->get(row), column);
}

// Needs a competition, which is there whenever a result row exists, and a card, which resultCell
// checks.
QString StandardCompetitionResultTableModel::cardValue(const GolfCard &card) const
{
    return QString::number(competition->getType() == GolfCompetition::STABLEFORD
            ? card.getHoles()->getStableford()
            : card.getHoles()->getNetScore());
}

QString StandardCompetitionResultTableModel::total(const GolfPlayerResult &result) const
{
    return QString::number(competition->getType() == GolfCompetition::STABLEFORD
            ? result.getStablefordTotalScore()
            : result.getNetTotalScore());
}

QString StandardCompetitionResultTableModel::resultCell(const GolfPlayerResult &result, int column) const
{
    if (column == 0)
        return resultModelPosition(result.getPos(), result.isTied());
    if (column == 1)
        return resultModelName(result.getPlayer());
    // The last column is tested before the round cards. In a single round's view column 2 is the
    // last and shows the total; overall, column 2 is R1, so column - 1 is the round number.
    if (column == columnCount() - 1)
        return total(result);
    const GolfCardPtr card = result.getRoundCard(column - 1);
    // A round without a card shows a dash, which keeps it apart from a score of 0.
    return card ? cardValue(*card) : QStringLiteral("-");
}

// The case numbers follow the order of leaguePlaceColumns, two columns on from its start, and must
// change with it. The default serves columns 2 to 6, so column 4 asks for place 3, "3rd".
QString StandardCompetitionResultTableModel::leagueCell(
    const GolfPlayerLeagueRoundResult &line, int column) const
{
    switch (column) {
    case 0:
        return resultModelPosition(line.getPos(), line.isTied());
    case 1:
        return resultModelName(line.getPlayer());
    case 7: {
        int sixToTen = 0;
        for (int place = 6; place <= 10; ++place)
            sixToTen += line.getResultsInPlace(place);
        return QString::number(sixToTen);
    }
    case 8:
        return QString::number(line.getResultsInPlaceGreater(10));
    case 9:
        return pointsText(line.getOverallPointsTotal());
    default:
        return QString::number(line.getResultsInPlace(column - 1));
    }
}

QString StandardCompetitionResultTableModel::pointsText(float total)
{
    return GolfPlayerLeagueResultList::pointsText(total);
}

QVariant StandardCompetitionResultTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == 1 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    // An empty value for other roles leaves fonts and colours to the view and its delegate.
    return {};
}

QVariant StandardCompetitionResultTableModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return columnNames().at(section);
    // The heading uses the same alignment rule as data, so it lines up with its column.
    if (role == Qt::TextAlignmentRole)
        return int((section == 1 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    return {};
}

} // namespace golf

#include "moc_StandardCompetitionResultTableModel.cpp"
