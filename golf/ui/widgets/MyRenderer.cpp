/*
 * Paints list rows in the skin's tee colours, with the row number as index into its colour arrays,
 * and leaves other rows to the Qt delegate.
 */
#include "golf/ui/widgets/MyRenderer.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

MyRenderer::MyRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void MyRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int i = index.row();
    // This check keeps the array index in range; it also catches the row -1 of an invalid index.
    if (i < 0 || i >= StandardApplicationSkin::TEECOLOURS) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The view uses the same painter for other rows, so pen and font must be put back.
    painter->save();
    painter->fillRect(option.rect, StandardApplicationSkin::cardBackGround[i]);
    painter->setPen(StandardApplicationSkin::cardForeGround[i]);
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
        index.data(Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace golf

#include "moc_MyRenderer.cpp"
