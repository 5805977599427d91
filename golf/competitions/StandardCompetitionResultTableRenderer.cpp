/*
 * Paints each cell by itself, without the style's drawing, which is why no selection or focus mark
 * appears. cellFont is public so that the table and its heading can use the same font.
 */
#include "golf/competitions/StandardCompetitionResultTableRenderer.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

const QColor StandardCompetitionResultTableRenderer::ODDROWBACKGROUND(238, 238, 238);

StandardCompetitionResultTableRenderer::StandardCompetitionResultTableRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QFont StandardCompetitionResultTableRenderer::cellFont()
{
    QFont font = StandardApplicationSkin::LABELFONT();
    font.setBold(true);
    font.setPixelSize(11);
    return font;
}

void StandardCompetitionResultTableRenderer::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Rows count from 0, so the first row has the table's colour and the second the grey.
    const bool odd = index.row() % 2 == 1;
    // Column 1 is the name, as in the model; the model's alignment role is not read here.
    const Qt::Alignment horizontal = index.column() == 1 ? Qt::AlignLeft : Qt::AlignHCenter;
    painter->save();
    painter->fillRect(option.rect, odd ? ODDROWBACKGROUND : StandardApplicationSkin::TABLEBACKGROUNDCOLOR);
    painter->setPen(StandardApplicationSkin::TABLEFOREGROUNDCOLOR);
    // Set before the text is shortened, because fontMetrics measures with the painter's current
    // font.
    painter->setFont(cellFont());
    const QRect room = option.rect.adjusted(LEFTMARGIN, 0, 0, 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(room, int(horizontal | Qt::AlignVCenter),
        painter->fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
    painter->restore();
}

} // namespace golf

#include "moc_StandardCompetitionResultTableRenderer.cpp"
