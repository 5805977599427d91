#pragma once

#include "golf/model/GolfCardList.h"
#include "golf/shell/GolfFileFwd.h"

#include <QAbstractTableModel>
#include <QWidget>

namespace golf {

class StandardTable;

// The card search's result table: one row a card, the columns of
// CardViewTableRules.
class CardViewTable : public QWidget
{
    Q_OBJECT
public:
    CardViewTable(GolfFilePtr file, GolfCardListPtr cardList, QWidget *parent = nullptr);

    void setNewCardList(GolfCardListPtr cardList);
    const GolfCardListPtr &getCardList() const { return cardList; }
    StandardTable *getTable() const { return table; }
    // The card of the selected row; none without a selection.
    GolfCardPtr getSelectedCard() const;

private:
    class MyTableModel : public QAbstractTableModel
    {
    public:
        void setCardList(GolfCardListPtr list, GolfFilePtr file);
        int rowCount(const QModelIndex &parent) const override;
        int columnCount(const QModelIndex &parent) const override;
        QVariant data(const QModelIndex &index, int role) const override;
        QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    private:
        GolfCardListPtr CardList;
        GolfFilePtr currentFile;
    };

    StandardTable *table;
    MyTableModel tableModel;
    GolfFilePtr currentFile;
    GolfCardListPtr cardList;
};

} // namespace golf
