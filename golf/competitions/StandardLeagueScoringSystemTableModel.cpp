/*
 * Presents the lines of a league scoring system to a Qt view as rows of three columns. The model
 * keeps no copy of the lines: rowCount() and getValueAt() read the system's table at each call.
 * Lines changed elsewhere therefore need setScoringSystem() again, even with the same system,
 * before attached views learn of them.
 */
#include "golf/competitions/StandardLeagueScoringSystemTableModel.h"

namespace golf {

StandardLeagueScoringSystemTableModel::StandardLeagueScoringSystemTableModel(
    GolfLeagueScoringSystemPtr system, QObject *parent)
    : QAbstractTableModel(parent)
    , leagueScoringSystem(std::move(system))
{
}

void StandardLeagueScoringSystemTableModel::setScoringSystem(GolfLeagueScoringSystemPtr system)
{
    // The swap stands between the two reset calls so that views drop their old indexes and
    // selection and ask for the row count again.
    beginResetModel();
    leagueScoringSystem = std::move(system);
    endResetModel();
}

QString StandardLeagueScoringSystemTableModel::getColumnName(int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("From Pos");
    case 1:
        return QStringLiteral("To Pos");
    case 2:
        return QStringLiteral("Points");
    default:
        return QStringLiteral("invalid");
    }
}

QVariant StandardLeagueScoringSystemTableModel::getValueAt(int row, int column) const
{
    // With four lines, rows 0 to 3 are served; row 4, a negative row or an absent system gives an
    // empty value and never reaches at().
    if (!leagueScoringSystem || row < 0 || row >= leagueScoringSystem->getSystemTable().size())
        return QVariant();
    const GolfLeagueScoringTableLinePtr &line = leagueScoringSystem->getSystemTable().at(row);
    switch (column) {
    case 0:
        return line->getFirst();
    case 1:
        return line->getLast();
    case 2:
        return line->getPoints();
    default:
        return QStringLiteral("error");
    }
}

int StandardLeagueScoringSystemTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for the children of a cell, and a flat table has none.
    if (parent.isValid() || !leagueScoringSystem)
        return 0;
    return leagueScoringSystem->getSystemTable().size();
}

int StandardLeagueScoringSystemTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMNS;
}

QVariant StandardLeagueScoringSystemTableModel::data(const QModelIndex &index, int role) const
{
    // Other roles get an empty value, so colours, font and alignment are left to the delegate.
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return getValueAt(index.row(), index.column());
}

QVariant StandardLeagueScoringSystemTableModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return getColumnName(section);
}

Qt::ItemFlags StandardLeagueScoringSystemTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool StandardLeagueScoringSystemTableModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

} // namespace golf

#include "moc_StandardLeagueScoringSystemTableModel.cpp"
