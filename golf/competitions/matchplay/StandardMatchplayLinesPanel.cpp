/*
 * Paints the connector between two rounds: a vertical line down the middle with an arm to the left
 * edge at one end and an arm to the right at the other.
 */
#include "golf/competitions/matchplay/StandardMatchplayLinesPanel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

StandardMatchplayLinesPanel::StandardMatchplayLinesPanel(int c, bool t, QWidget *parent)
    : QWidget(parent)
    , column(c)
    , top(t)
{
    resize(23, column == 1 ? 20 : 57);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StandardMatchplayLinesPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(StandardApplicationSkin::PANELFRAMEBACKGROUNDCOLOR, 1));
    const int w = width();
    const int h = height();
    const int mid = w / 2;
    painter.drawLine(mid, 0, mid, h - 1);
    // At a width of 23 the middle is 11: a top piece enters at the upper left, runs down and
    // leaves at the lower right.
    if (top) {
        painter.drawLine(0, 0, mid, 0);
        painter.drawLine(mid, h - 2, w - 1, h - 2);
    } else {
        painter.drawLine(0, h - 2, mid, h - 2);
        painter.drawLine(mid, 0, w - 1, 0);
    }
}

} // namespace golf

#include "moc_StandardMatchplayLinesPanel.cpp"
