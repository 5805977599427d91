/*
 * Shows a league system's points rows in a table that cannot be edited. The widget builds the
 * model, hands it to the view and gives the view its own delegate, so a cell's value goes from the
 * scoring system through the model's data() to paint(). A new system enters through
 * setLeagueSystem(), which touches the model alone; the view follows by the model's reset signals.
 */
#include "golf/competitions/StandardLeagueScoringSystemTable.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QHeaderView>
#include <QPainter>

namespace golf {

const QColor StandardLeagueScoringSystemTable::MyTableCellRenderer::SELECTED(255, 255, 200);

StandardLeagueScoringSystemTable::MyTableCellRenderer::MyTableCellRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void StandardLeagueScoringSystemTable::MyTableCellRenderer::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The view paints its cells with one painter, so the pen and font set here must be put back
    // for the next cell.
    painter->save();
    painter->fillRect(
        option.rect, selected ? QColor(Qt::black) : StandardApplicationSkin::TABLEBACKGROUNDCOLOR);
    painter->setPen(selected ? SELECTED : StandardApplicationSkin::TABLEFOREGROUNDCOLOR);
    painter->setFont(StandardApplicationSkin::LABELFONT());
    const Qt::Alignment across = index.column() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    // Two pixels stay free on either side: a cell 100 wide gets its text in 96.
    painter->drawText(
        option.rect.adjusted(2, 0, -2, 0), across | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

// The view takes the model in its constructor, so tableModel must stay declared before table in
// the class.
StandardLeagueScoringSystemTable::StandardLeagueScoringSystemTable(
    GolfLeagueScoringSystemPtr system, QWidget *parent)
    : QWidget(parent)
    , tableModel(new MyTableModel(std::move(system), this))
    , table(new StandardTable(tableModel, this))
{
    table->setItemDelegate(new MyTableCellRenderer(table));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void StandardLeagueScoringSystemTable::setLeagueSystem(GolfLeagueScoringSystemPtr system)
{
    tableModel->setScoringSystem(std::move(system));
}

void StandardLeagueScoringSystemTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the view, so it is fitted to the widget by hand at each resize.
    table->setGeometry(rect());
}

} // namespace golf

#include "moc_StandardLeagueScoringSystemTable.cpp"
