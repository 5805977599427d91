/*
 * Paints a legend's sample of one graph line, reading the line object afresh on each paint.
 * Nothing here asks for a repaint, so whoever changes the line's colour or flags has to update the
 * widget.
 */
#include "golf/stats/StandardGraphLineExample.h"

#include "golf/stats/StatsGraphRules.h"

#include <QPainter>

namespace golf {

StandardGraphLineExample::StandardGraphLineExample(std::shared_ptr<const GolfGraphLine> line, QWidget *parent)
    : QWidget(parent)
    , line(std::move(line))
{
}

QColor StandardGraphLineExample::getColor() const
{
    return line ? QColor::fromRgba(line->getLineColor()) : QColor(Qt::black);
}

bool StandardGraphLineExample::showsMarkers() const
{
    return line && StatsGraphRules::drawsMarkers(*line);
}

void StandardGraphLineExample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.setPen(getColor());
    painter.drawLine(8, 9, 36, 9);
    painter.drawLine(8, 10, 36, 10);
    // A null line counts as having no markers, so this return also keeps the dereferences below
    // away from a null pointer.
    if (!showsMarkers())
        return;
    painter.setPen(QColor::fromRgba(line->getOuterPlotColor()));
    painter.setBrush(QColor::fromRgba(line->getInnerPlotColor()));
    painter.drawEllipse(7, 6, 6, 6);
    painter.drawEllipse(36, 6, 6, 6);
}

} // namespace golf

#include "moc_StandardGraphLineExample.cpp"
