#include "golf/stats/StandardGraphLineExample.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

StandardGraphLineExample::StandardGraphLineExample(const QColor &color, QWidget *parent)
    : QWidget(parent)
    , color(color)
{
}

void StandardGraphLineExample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.setPen(color);
    painter.drawLine(8, 9, 36, 9);
    painter.drawLine(8, 10, 36, 10);
    painter.setPen(StandardApplicationSkin::GRAPHPLOTOUTERCOLOR);
    painter.setBrush(color);
    painter.drawEllipse(7, 6, 6, 6);
    painter.drawEllipse(36, 6, 6, 6);
}

} // namespace golf
