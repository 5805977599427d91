/*
 * Paints a read-only text that is too wide for its room with an ellipsis at the end, and leaves
 * other cases to StandardTextField.
 */
#include "golf/competitions/ReadOnlyTextField.h"

#include "golf/ui/widgets/CutTextTip.h"

#include <QPainter>

namespace golf {

bool ReadOnlyTextField::elides() const
{
    return isReadOnly() && echoMode() == Normal
        && CutTextTip::isCut(fontMetrics(), text(), textRoom().width());
}

QString ReadOnlyTextField::shownText() const
{
    return elides() ? fontMetrics().elidedText(text(), Qt::ElideRight, textRoom().width()) : text();
}

void ReadOnlyTextField::paintEvent(QPaintEvent *event)
{
    if (!elides()) {
        StandardTextField::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    painter.drawText(textRoom(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
    painter.setPen(borderColor());
    painter.setBrush(Qt::NoBrush);
    // An outline is drawn one pixel beyond the rectangle's width and height, so it is shrunk by 1
    // to keep the right and bottom border inside the field.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace golf
