/*
 * Paints a record table's cell by hand: background, then one line of text, cut with an ellipsis
 * where it is too wide. The model supplies the text and alignment, the style option the font,
 * place and selected state.
 */
#include "golf/ui/widgets/StandardTableCellRenderer.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

const QColor StandardTableCellRenderer::SELECTEDTEXT(255, 255, 200);
const QColor StandardTableCellRenderer::SELECTEDBACKGROUND(0, 0, 0);

StandardTableCellRenderer::StandardTableCellRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void StandardTableCellRenderer::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QVariant aligned = index.data(Qt::TextAlignmentRole);
    // Only the horizontal part of the model's alignment counts: right with top is drawn right and
    // vertically centred. Without an alignment the text goes left.
    const Qt::Alignment horizontal = aligned.isValid()
        ? Qt::Alignment(aligned.toInt()) & Qt::AlignHorizontal_Mask
        : Qt::Alignment(Qt::AlignLeft);
    // The painter is shared with the view's other cells, so pen and font are put back by the
    // restore at the end.
    painter->save();
    painter->fillRect(
        option.rect, selected ? SELECTEDBACKGROUND : StandardApplicationSkin::TABLEBACKGROUNDCOLOR);
    painter->setPen(selected ? SELECTEDTEXT : StandardApplicationSkin::TABLEFOREGROUNDCOLOR);
    painter->setFont(option.font);
    const QRect room = option.rect.adjusted(LEFTMARGIN, 0, 0, 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(room, int(horizontal | Qt::AlignVCenter),
        painter->fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
    painter->restore();
}

} // namespace golf

#include "moc_StandardTableCellRenderer.cpp"
