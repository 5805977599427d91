/*
 * Shows a list of cards as table rows through a small Qt model. The widget and the model hold the
 * same list, so a row number is also the card's index in it; setNewCardList replaces both
 * together. Cell texts, headings, widths and alignment come from CardViewTableRules.
 */
#include "golf/screens/cards/CardViewTable.h"

#include "golf/screens/cards/CardViewTableRules.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QHeaderView>
#include <QScrollBar>

namespace golf {

// The swap is enclosed in a model reset, so that views drop their old rows and selection and do
// not ask for rows of a shorter list.
void CardViewTable::MyTableModel::setCardList(GolfCardListPtr list, GolfFilePtr file)
{
    beginResetModel();
    CardList = std::move(list);
    currentFile = std::move(file);
    endResetModel();
}

int CardViewTable::MyTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a cell, and cells of a flat table have no children.
    return parent.isValid() || !CardList ? 0 : int(CardList->items().size());
}

int CardViewTable::MyTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : CardViewTableRules::COLUMNS;
}

QVariant CardViewTable::MyTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !CardList || !currentFile)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return CardViewTableRules::leftAligned(index.column()) ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                               : int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    // The row is not checked here; it must come from an index within rowCount.
    const GolfCard &card = *CardList->items()[std::size_t(index.row())];
    return CardViewTableRules::value(card, *currentFile, index.column());
}

QVariant CardViewTable::MyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return CardViewTableRules::heading(section);
}

CardViewTable::CardViewTable(GolfFilePtr file, GolfCardListPtr list, QWidget *parent)
    : QWidget(parent)
    , table(new StandardTable(this))
    , currentFile(std::move(file))
{
    // The model has to be attached before the widths are set, since the columns come from it. Its
    // column count does not depend on a list, so this works while it is still empty.
    table->setModel(&tableModel);
    table->setRecordLook();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int column = 0; column < CardViewTableRules::COLUMNS; ++column)
        table->setColumnWidth(column, CardViewTableRules::columnWidth(column));
    QPalette ground = table->palette();
    ground.setColor(QPalette::Window, QColor(0, 94, 34));
    table->setPalette(ground);
    setNewCardList(std::move(list));
}

void CardViewTable::setNewCardList(GolfCardListPtr list)
{
    cardList = std::move(list);
    tableModel.setCardList(cardList, currentFile);
    table->setGeometry(0, 0, width(), height());
}

GolfCardPtr CardViewTable::getSelectedCard() const
{
    // Qt reports a row here when all its columns are selected.
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty() || !cardList)
        return nullptr;
    const int row = rows.front().row();
    if (row < 0 || row >= int(cardList->items().size()))
        return nullptr;
    return cardList->items()[std::size_t(row)];
}

} // namespace golf

#include "moc_CardViewTable.cpp"
