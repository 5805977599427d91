/*
 * Adapts a set of callbacks to Qt's table model, so that one class can serve different tables. The
 * model stores no cell texts: each request from the view goes to the current Source, and colours
 * and the heading font come from the skin.
 */
#include "golf/screens/players/PlayerTableModel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QBrush>
#include <QFont>

namespace golf {

namespace {

QFont headingFont()
{
    QFont font = StandardApplicationSkin::LABELFONT();
    font.setBold(true);
    font.setPixelSize(11);
    return font;
}

} // namespace

PlayerTableModel::PlayerTableModel(Source source, QObject *parent)
    : QAbstractTableModel(parent)
    , source(std::move(source))
{
}

void PlayerTableModel::setSource(Source newSource)
{
    // The source must change between these two calls, which make attached views drop what they
    // know of the old rows and columns.
    beginResetModel();
    source = std::move(newSource);
    endResetModel();
}

int PlayerTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children. A source without a
    // rows function counts as empty.
    return parent.isValid() || !source.rows ? 0 : source.rows();
}

int PlayerTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : source.columns;
}

QVariant PlayerTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // The callback is not checked first: a source that reports rows must also supply value and
        // alignment, since calling an empty std::function throws.
        return source.value(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant(source.alignment(index.column()));
    case Qt::ForegroundRole:
        return QBrush(StandardApplicationSkin::TABLEFOREGROUNDCOLOR);
    case Qt::BackgroundRole:
        return QBrush(StandardApplicationSkin::TABLEBACKGROUNDCOLOR);
    default:
        return QVariant();
    }
}

QVariant PlayerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return source.heading(section);
    case Qt::TextAlignmentRole:
        // Uses the column's own alignment, so a heading lines up with the cells under it.
        return QVariant(source.alignment(section));
    case Qt::FontRole:
        return headingFont();
    case Qt::ForegroundRole:
        return QBrush(StandardApplicationSkin::TABLEHEADERFOREGROUNDCOLOR);
    case Qt::BackgroundRole:
        return QBrush(StandardApplicationSkin::TABLEHEADERBACKGROUNDCOLOR);
    default:
        return QVariant();
    }
}

} // namespace golf

#include "moc_PlayerTableModel.cpp"
