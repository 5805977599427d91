/*
 * Draws a titled line graph anew on each paint event. graphPaint first works out the window of the
 * current view and a pixel mapping for it, then paints titles, axis labels, the plot's frame and
 * the lines, so that the data lies over the grid. The label and line painters read the window
 * field instead of receiving it, so it must be set before they run. Both grid lines and data lines
 * end in paintSegment, which draws in the pen colour its caller has set.
 */
#include "golf/stats/StandardStatsGraph.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

namespace {

const QColor labelColor(0, 0, 0);
const QColor gridColor(200, 200, 200);

QColor colorOf(GolfGraphLine::Color rgb)
{
    return QColor::fromRgba(rgb);
}

QPoint pixel(QPointF p)
{
    return QPoint(StatsGraphRules::saturate(p.x()), StatsGraphRules::saturate(p.y()));
}

} // namespace

StandardStatsGraph::StandardStatsGraph(const QString &title, const QString &xTitle, const QString &yTitle,
    const StatsGraphRules::Lines &lines, int xLabelPlacement, int sizeX, int sizeY, bool percentage,
    QWidget *parent)
    : StandardFramePanel(parent)
    , title(title)
    , xTitle(xTitle)
    , yTitle(yTitle)
    , GraphLines(lines)
    , xLabelPlacement(xLabelPlacement)
    , sizeX(sizeX)
    , sizeY(sizeY)
    , percentage(percentage)
{
    setFixedSize(sizeX, sizeY);
}

// Only stores the view and schedules a repaint; getWindow keeps returning the previous window
// until that paint has run.
void StandardStatsGraph::setView(int v)
{
    view = v;
    update();
}

void StandardStatsGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect picture(2, 2, sizeX - 5, sizeY - 5);
    const QPixmap &background = StandardApplicationSkin::GRAPHBACKGROUND();
    if (!background.isNull())
        painter.drawTiledPixmap(picture, background);
    graphPaint(painter);
}

void StandardStatsGraph::graphPaint(QPainter &painter)
{
    const int w = width();
    const int h = height();
    painter.setPen(StandardApplicationSkin::PANELFRAMEBACKGROUNDCOLOR);
    painter.drawRect(0, 0, sizeX - 2, sizeY - 2);

    window = StatsGraphRules::window(GraphLines, view, percentage);
    const StatsGraphMapping mapping(window, w, h);
    const int graphSizeX = mapping.graphSizeX();
    const int graphSizeY = mapping.graphSizeY();

    painter.setFont(font());
    painter.setPen(labelColor);
    // Centres the title by allowing 4 pixels per character to each side: ten characters start 40
    // pixels left of the plot's middle.
    painter.drawText(graphSizeX / 2 + 50 - 4 * int(xTitle.size()), graphSizeY + 85, xTitle);

    QFont yFont = font();
    yFont.setPointSize(12);
    painter.save();
    painter.setFont(yFont);
    // Moving the origin to the plot's middle height and turning by -90 degrees makes the title
    // read upwards, centred on that point. The restore below drops the rotation and the 12-point
    // font again.
    painter.translate(25, 40 + graphSizeY / 2);
    painter.rotate(-90);
    const int yWidth = painter.fontMetrics().horizontalAdvance(yTitle);
    painter.drawText(-yWidth / 2, 0, yTitle);
    painter.restore();

    paintYLabels(painter, mapping);
    if (xLabelPlacement == AUTO)
        paintXLabels(painter, mapping);

    painter.setFont(StandardApplicationSkin::GRAPHTITLEFONT());
    painter.setPen(labelColor);
    const int titleWidth = painter.fontMetrics().horizontalAdvance(title);
    painter.drawText(50 + graphSizeX / 2 - titleWidth / 2, 27, title);

    painter.setPen(StandardApplicationSkin::GRAPHPLOTOUTERCOLOR);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(50, 40, graphSizeX, graphSizeY);

    // With no points in the view, the message fills the plot less a 10-pixel margin, and no line
    // is painted.
    if (window.empty) {
        painter.setFont(font());
        painter.setPen(labelColor);
        painter.drawText(
            QRect(60, 50, graphSizeX - 20, graphSizeY - 20), Qt::AlignCenter | Qt::TextWordWrap, emptyText);
        return;
    }
    for (const auto &line : GraphLines) {
        if (line)
            paintLine(painter, mapping, *line);
    }
}

void StandardStatsGraph::paintYLabels(QPainter &painter, const StatsGraphMapping &mapping)
{
    const QList<int> labels = StatsGraphRules::yLabels(window, percentage);
    if (labels.isEmpty())
        return;
    // A percentage graph without points still reads 0 ... 100.
    StatsGraphRules::Window axis = window;
    // The range 0 to 1 only gives the mapping an x extent to work with; the labels below use
    // nothing but the y it returns.
    if (axis.empty) {
        axis.startX = 0;
        axis.endX = 1;
    }
    const StatsGraphMapping yMapping(axis, width(), height());
    for (int v : labels) {
        const int y = pixel(yMapping.map(0, v)).y();
        // Grid lines span the window's dates, so an empty window gets numbers and ticks without
        // them.
        if (!window.empty) {
            painter.setPen(gridColor);
            paintSegment(painter, mapping, QPointF(window.startX, v), QPointF(window.endX, v));
        }
        painter.setPen(labelColor);
        const QString text = QString::number(v);
        const int textWidth = painter.fontMetrics().horizontalAdvance(text);
        // Right-aligned 4 pixels short of the plot's left edge: a text 30 pixels wide starts at 50
        // - 4 - 30 = 16.
        painter.drawText(50 - 4 - textWidth, y + 4, text);
        painter.drawLine(49, y, 50, y);
    }
}

void StandardStatsGraph::paintXLabels(QPainter &painter, const StatsGraphMapping &mapping)
{
    if (window.empty)
        return;
    painter.setPen(labelColor);
    const QFontMetrics titleMetrics(StandardApplicationSkin::GRAPHTITLEFONT());
    const int axisY = height() - StatsGraphRules::BORDER_BOTTOM;
    for (double date : StatsGraphRules::xLabelDates(window.startX, window.endX)) {
        const int x = pixel(mapping.map(date, window.startY)).x();
        const QString text = StatsGraphRules::xLabelText(date);
        const int labelWidth = titleMetrics.horizontalAdvance(text);
        painter.save();
        // The text is turned about a point on the axis; the 4 extra pixels shift its baseline so
        // that the tick falls near the middle of the letters.
        painter.translate(x + 4, axisY);
        painter.rotate(-90);
        // Reading upwards from labelWidth - 15 pixels below the axis.
        painter.drawText(-(labelWidth - 15), 0, text);
        painter.restore();
        painter.drawLine(x, axisY, x, axisY + 1);
    }
}

void StandardStatsGraph::paintLine(
    QPainter &painter, const StatsGraphMapping &mapping, const GolfGraphLine &line)
{
    if (!line.getShowLine())
        return;
    const QList<QPointF> points = StatsGraphRules::drawablePoints(line);
    painter.setPen(colorOf(line.getLineColor()));
    // A smoothed curve returns before the marker code, so markers appear on raw lines. A lone
    // point cannot form a curve and goes on to the marker check even when smoothing is on.
    if (line.getSmoothLine() && points.size() > 1) {
        // The curve is computed from all drawable points and cut to the window afterwards, so
        // changing the view does not reshape it.
        const QList<QPointF> curve = StatsGraphRules::smoothed(points);
        for (int i = 1; i < curve.size(); ++i)
            paintSegment(painter, mapping, curve[i - 1], curve[i]);
        return;
    }
    for (int i = 1; i < points.size(); ++i)
        paintSegment(painter, mapping, points[i - 1], points[i]);
    if (!StatsGraphRules::drawsMarkers(line))
        return;
    painter.setPen(colorOf(line.getOuterPlotColor()));
    painter.setBrush(colorOf(line.getInnerPlotColor()));
    for (const QPointF &point : points) {
        if (point.x() < window.startX)
            continue;
        const QPointF corner = mapping.markerCorner(point);
        // The 7-pixel margin keeps a 6-pixel marker that hangs partly over the widget's edge: a
        // corner at x = -5 still leaves a visible piece.
        if (!QRectF(rect()).adjusted(-7, -7, 7, 7).contains(corner))
            continue;
        painter.drawEllipse(QRect(pixel(corner), QSize(6, 6)));
    }
    painter.setBrush(Qt::NoBrush);
}

// Cuts the segment at the window's start in graph values, then clips it in pixels; if either step
// leaves nothing, nothing is drawn.
void StandardStatsGraph::paintSegment(
    QPainter &painter, const StatsGraphMapping &mapping, QPointF from, QPointF to)
{
    const auto cut = StatsGraphRules::cutAtStart(from, to, window.startX);
    if (!cut)
        return;
    const auto shown = mapping.clipped(QLineF(mapping.map(cut->p1()), mapping.map(cut->p2())));
    if (!shown)
        return;
    QPen pen = painter.pen();
    // The caller's pen is put back after drawing, so the width of 2 does not spread to the axis
    // ticks and marker outlines.
    const QPen thin = pen;
    pen.setWidth(2);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.drawLine(pixel(shown->p1()), pixel(shown->p2()));
    painter.setPen(thin);
}

} // namespace golf

#include "moc_StandardStatsGraph.cpp"
