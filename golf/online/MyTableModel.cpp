/*
 * Feeds a read-only table view with course search hits. setList() replaces the whole row list, and
 * the view then pulls text, alignment and colour through data(), which takes its text from
 * getValueAt() and its colour from isSelectable(). A column is known by its number alone, so the
 * name, class, value and alignment choices must agree on 0, 1 and 2.
 */
#include "golf/online/MyTableModel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

MyTableModel::MyTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void MyTableModel::setList(std::vector<CourseSearchRow> shown, GolfFilePtr file)
{
    // The rows change only between the begin and end calls, which make attached views drop their
    // indexes into the old list.
    beginResetModel();
    rows = std::move(shown);
    currentFile = std::move(file);
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, COLUMNS - 1);
}

void MyTableModel::setValueAt(const QVariant &, int, int)
{
}

bool MyTableModel::isCellEditable(int, int) const
{
    return false;
}

QString MyTableModel::getColumnName(int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Course");
    case 1:
        return QStringLiteral("Address");
    case 2:
        return QStringLiteral("Cards");
    default:
        return QStringLiteral("invalid");
    }
}

int MyTableModel::getColumnClass(int column)
{
    return column == 2 ? QMetaType::Int : QMetaType::QString;
}

QVariant MyTableModel::getValueAt(int row, int column) const
{
    // The range check comes before the cast, since a negative row would turn into a huge unsigned
    // index.
    if (row < 0 || row >= getRowCount())
        return QStringLiteral("error");
    const CourseDatabase::Hit &hit = rows[std::size_t(row)].hit;
    switch (column) {
    case 0:
        return hit.name;
    case 1:
        return hit.address ? addressText(*hit.address) : QString();
    case 2:
        return hit.cards;
    default:
        return QStringLiteral("error");
    }
}

bool MyTableModel::isSelectable(int row) const
{
    return row >= 0 && row < getRowCount() && rows[std::size_t(row)].selectable;
}

QString MyTableModel::addressText(const Address &address)
{
    // Empty lines are joined too, so "A", "", "B", "", "PC" gives two spaces after A and after B.
    return QStringList { address.getAddress(1), address.getAddress(2), address.getAddress(3),
        address.getAddress(4), address.getPC() }
        .join(u' ');
}

int MyTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: Qt may ask for the children of a valid index too, and a cell has none.
    return parent.isValid() ? 0 : getRowCount();
}

int MyTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : getColumnCount();
}

QVariant MyTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return getValueAt(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int((index.column() == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return isSelectable(index.row()) ? StandardApplicationSkin::TABLEFOREGROUNDCOLOR
                                         : StandardApplicationSkin::STANDARDGREEN;
    default:
        return {};
    }
}

QVariant MyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return getColumnName(section);
    case Qt::TextAlignmentRole:
        return int((section == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags MyTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Rows already in the file stay selectable in the view; isSelectable() is what tells them
    // apart.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace golf

#include "moc_MyTableModel.cpp"
