#pragma once

#include "golf/competitions/StandardLeagueScoringSystemTableModel.h"
#include "platform/Children.h"

#include <QStyledItemDelegate>
#include <QWidget>

namespace golf {

class StandardTable;

// The points table of the league editor: the rows of a scoring system in a
// scrolled table, always with a vertical scroll bar and never a horizontal
// one.
class StandardLeagueScoringSystemTable : public QWidget
{
    Q_OBJECT
    friend struct platform::Children<StandardLeagueScoringSystemTable>;

public:
    using MyTableModel = StandardLeagueScoringSystemTableModel;

    // Bold label text, the positions left-aligned and the points centred;
    // a selected cell light yellow on black.
    class MyTableCellRenderer : public QStyledItemDelegate
    {
    public:
        static const QColor SELECTED;

        explicit MyTableCellRenderer(QObject *parent = nullptr);

        void paint(
            QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    };

    explicit StandardLeagueScoringSystemTable(GolfLeagueScoringSystemPtr system, QWidget *parent = nullptr);

    // Shows that system's rows afresh.
    void setLeagueSystem(GolfLeagueScoringSystemPtr system);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    MyTableModel *tableModel;
    StandardTable *table;
};

} // namespace golf
