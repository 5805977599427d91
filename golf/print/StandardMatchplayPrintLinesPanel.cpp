/*
 * Paints a connector as three filled strips one pixel thick, with the flag from the constructor
 * choosing which way it steps; the column only sets the preferred size.
 */
#include "golf/print/StandardMatchplayPrintLinesPanel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

StandardMatchplayPrintLinesPanel::StandardMatchplayPrintLinesPanel(
    int drawColumn, bool fromTop, QWidget *parent)
    : QWidget(parent)
    , column(drawColumn)
    , top(fromTop)
{
    // A column outside 1 to 4 gives an invalid size, and the widget then keeps its default one.
    const QSize size = sizeHint();
    if (size.isValid())
        resize(size);
}

QSize StandardMatchplayPrintLinesPanel::sizeHint() const
{
    switch (column) {
    case 1:
        return { 28, 13 };
    case 2:
        return { 28, 40 };
    case 3:
        return { 28, 101 };
    case 4:
        return { 28, 225 };
    default:
        return {};
    }
}

void StandardMatchplayPrintLinesPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor colour = StandardApplicationSkin::PANELFRAMEBACKGROUNDCOLOR;
    const int w = width();
    const int h = height();
    const int half = w / 2;
    if (top) {
        painter.fillRect(0, 0, half, 1, colour);
        // The height h - 1 ends this strip on row h - 2, level with the lower stroke: at 28 by 13
        // it covers x 14, y 0 to 11.
        painter.fillRect(half, 0, 1, h - 1, colour);
        painter.fillRect(half, h - 2, half, 1, colour);
    } else {
        painter.fillRect(0, h - 2, half, 1, colour);
        painter.fillRect(half, 0, 1, h - 1, colour);
        painter.fillRect(half, 0, half, 1, colour);
    }
}

} // namespace golf

#include "moc_StandardMatchplayPrintLinesPanel.cpp"
