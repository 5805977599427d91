/*
 * Paints the cells of the search's hit table. For each cell, paint asks the model whether the row
 * can be selected, gets the matching colours from getTableCellRendererComponent and draws the
 * background, then the text.
 */
#include "golf/online/MyTableCellRenderer.h"

#include "golf/online/MyTableModel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

MyTableCellRenderer::MyTableCellRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

MyTableCellRenderer::Look MyTableCellRenderer::getTableCellRendererComponent(bool present, bool selected)
{
    using Skin = StandardApplicationSkin;
    // Tested before the selection, so a row that cannot be selected keeps its green text even when
    // the view marks it selected.
    if (present)
        return { Skin::STANDARDGREEN, Skin::TABLEBACKGROUNDCOLOR };
    if (selected)
        return { QColor(255, 255, 200), QColor(0, 0, 0) };
    return { Skin::TABLEFOREGROUNDCOLOR, Skin::TABLEBACKGROUNDCOLOR };
}

void MyTableCellRenderer::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const MyTableModel *>(index.model());
    // With a model of another type the cast gives null and the row is drawn as an ordinary one.
    const bool present = model && !model->isSelectable(index.row());
    const Look look = getTableCellRendererComponent(present, option.state.testFlag(QStyle::State_Selected));
    const Qt::Alignment horizontal = index.column() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    // The view shares its painter between cells, so pen and font are put back afterwards.
    painter->save();
    painter->fillRect(option.rect, look.background);
    painter->setPen(look.text);
    painter->setFont(option.font);
    // The margin comes off the width first, so the text is shortened to the room really left.
    const QRect room = option.rect.adjusted(LEFTMARGIN, 0, 0, 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(room, int(horizontal | Qt::AlignVCenter),
        painter->fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
    painter->restore();
}

} // namespace golf

#include "moc_MyTableCellRenderer.cpp"
