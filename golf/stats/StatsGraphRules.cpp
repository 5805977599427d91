/*
 * Turns the points of graph lines into what a statistics graph draws. window is the main path:
 * rawWindow finds the date and value range, alignX widens the dates to calendar limits, and the
 * values are widened to whole numbers. The axis labels are then derived from the finished window,
 * and StatsGraphMapping scales values into the area inside the borders. Dates are doubles holding
 * milliseconds since 1970, and calendar steps are made in local time.
 */
#include "golf/stats/StatsGraphRules.h"

#include "platform/JavaText.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace golf {

namespace {

// Rejects NaN and infinite values, and bounds the date so that the later conversion to qint64
// cannot overflow. The y value has no bound here, which is why yLabels saturates.
bool drawable(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= StatsGraphRules::LARGEST_DATE;
}

QDateTime dateOf(double millis)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(millis));
}

double millisOf(QDate date, QTime time)
{
    return double(QDateTime(date, time).toMSecsSinceEpoch());
}

// True for January, April, July and October: month 4 gives 3 % 3 = 0.
bool quarterMonth(int month)
{
    return (month - 1) % 3 == 0;
}

} // namespace

QList<QPointF> StatsGraphRules::drawablePoints(const GolfGraphLine &line)
{
    QList<QPointF> points;
    const auto &plots = line.getPlots();
    if (!plots)
        return points;
    for (int i = 0; i < plots->size(); ++i) {
        const GolfGraphPlot &plot = plots->at(i);
        if (drawable(plot.getX(), plot.getY()))
            points.append(QPointF(plot.getX(), plot.getY()));
    }
    return points;
}

bool StatsGraphRules::drawsMarkers(const GolfGraphLine &line)
{
    if (line.getSmoothLine())
        return drawablePoints(line).size() == 1;
    return line.getShowPlots();
}

StatsGraphRules::Window StatsGraphRules::rawWindow(const Lines &lines, int view, bool percentage)
{
    Window window;
    bool any = false;
    double lowX = 0;
    double highX = 0;
    for (const auto &line : lines) {
        if (!line)
            continue;
        for (const QPointF &point : drawablePoints(*line)) {
            lowX = any ? std::min(lowX, point.x()) : point.x();
            highX = any ? std::max(highX, point.x()) : point.x();
            any = true;
        }
    }
    // Percentages keep 0 to 100 even when there is no point to draw.
    if (percentage) {
        window.startY = 0;
        window.endY = 100;
    }
    if (!any)
        return window;
    window.empty = false;
    window.endX = highX;
    // The views count back from the newest point of all the lines, not from today.
    switch (view) {
    case LAST_YEAR:
        window.startX = highX - ONE_YEAR_IN_MILLIS;
        break;
    case LAST_QUARTER:
        window.startX = highX - LAST_QUARTER_IN_MILLIS;
        break;
    case LAST_MONTH:
        window.startX = highX - LAST_MONTH_IN_MILLIS;
        break;
    default:
        window.startX = lowX;
        break;
    }
    if (percentage)
        return window;
    // The newest point lies at endX and so inside every view, which means take runs at least once
    // and both limits are set.
    bool anyY = false;
    auto take = [&](double y) {
        window.startY = anyY ? std::min(window.startY, y) : y;
        window.endY = anyY ? std::max(window.endY, y) : y;
        anyY = true;
    };
    for (const auto &line : lines) {
        if (!line)
            continue;
        const QList<QPointF> points = drawablePoints(*line);
        for (int i = 0; i < points.size(); ++i) {
            const QPointF &point = points[i];
            if (point.x() >= window.startX && point.x() <= window.endX)
                take(point.y());
            // A line entering from the left is drawn from startX on, so its height there counts
            // too, although its earlier point does not.
            if (i > 0 && points[i - 1].x() < window.startX && point.x() > window.startX) {
                if (auto cut = cutAtStart(points[i - 1], point, window.startX))
                    take(cut->y1());
            }
        }
    }
    return window;
}

// The unit is chosen from the range before either end moves. A range of 464 days, from 14 May 2003
// to 20 August 2004, is aligned to quarters: the start goes back to 1 April 2003, the end on to 1
// September and then 1 October 2004. Each end keeps its time of day.
void StatsGraphRules::alignX(double &startX, double &endX)
{
    const double range = endX - startX;
    const QDateTime start = dateOf(startX);
    const QDateTime end = dateOf(endX);
    QDate from = start.date();
    QDate to = end.date();
    if (range < MONTHS_RANGE) {
        from = QDate(from.year(), from.month(), 1);
        to = QDate(to.year(), to.month(), 1).addMonths(1);
    } else if (range < QUARTERS_RANGE) {
        from = QDate(from.year(), from.month(), 1);
        while (!quarterMonth(from.month()))
            from = from.addMonths(-1);
        to = QDate(to.year(), to.month(), 1).addMonths(1);
        while (!quarterMonth(to.month()))
            to = to.addMonths(1);
    } else {
        from = QDate(from.year(), 1, 1);
        to = QDate(to.year() + 1, 1, 1);
    }
    startX = millisOf(from, start.time());
    endX = millisOf(to, end.time());
}

int StatsGraphRules::labelStepMonths(double range)
{
    if (range < MONTHS_RANGE)
        return 1;
    if (range < QUARTERS_RANGE)
        return 3;
    return 12;
}

QList<double> StatsGraphRules::xLabelDates(double startX, double endX)
{
    QList<double> dates;
    const int step = labelStepMonths(endX - startX);
    const QDateTime start = dateOf(startX);
    for (int i = 0;; ++i) {
        // Each date is counted from the start rather than from the label before, so short months
        // cannot shift the later ones.
        const double date = millisOf(start.date().addMonths(i * step), start.time());
        // The allowance of 100 seconds lets a label fall on the end itself; the count stops a
        // range too long to label.
        if (!(date < endX + 100000.0) || i > 1000)
            break;
        dates.append(date);
    }
    return dates;
}

QString StatsGraphRules::xLabelText(double date)
{
    return platform::formatDate(qint64(date), QStringLiteral("MMM yyyy"));
}

StatsGraphRules::Window StatsGraphRules::window(const Lines &lines, int view, bool percentage)
{
    Window window = rawWindow(lines, view, percentage);
    if (window.empty)
        return window;
    alignX(window.startX, window.endX);
    if (!percentage) {
        // Rounded to the nearest whole number and then moved out by one: 71.4 to 78.6 becomes 70
        // to 80. A flat line at 72 gets 71 to 73, so the scale has a range to divide by.
        window.startY = std::floor(window.startY + 0.5) - 1;
        window.endY = std::floor(window.endY + 0.5) + 1;
    }
    return window;
}

QList<int> StatsGraphRules::yLabels(const Window &window, bool percentage)
{
    QList<int> labels;
    if (percentage) {
        for (int v = 0; v <= 100; v += 10)
            labels.append(v);
        return labels;
    }
    if (window.empty)
        return labels;
    const double lo = std::floor(window.startY + 0.5);
    const double hi = std::floor(window.endY + 0.5);
    // A range of 45 gives a step of 4; ranges below 10 would give 0 and never advance, hence the
    // 1.
    double step = std::trunc((window.endY - window.startY) / 10);
    if (step == 0)
        step = 1;
    // At most 21 labels (a range just under 20 in ones); the bound guards
    // values too large to step through.
    for (double v = lo; v <= hi && labels.size() < 22; v += step)
        labels.append(saturate(v));
    return labels;
}

QList<QPointF> StatsGraphRules::smoothed(const QList<QPointF> &points)
{
    QList<QPointF> dense;
    for (int j = 1; j < points.size(); ++j) {
        const QPointF from = points[j - 1];
        const QPointF delta = points[j] - from;
        for (int k = 0; k < 10; ++k)
            dense.append(from + delta * k / 10.0);
    }
    QList<QPointF> curve;
    curve.reserve(dense.size());
    double sum = 0;
    for (int i = 0; i < dense.size(); ++i) {
        // A running sum saves adding 30 samples each time. For two points with y 0 and 10 the
        // samples are 0 to 9, and the curve ends at 45 / 10 = 4.5.
        sum += dense[i].y();
        if (i >= 30)
            sum -= dense[i - 30].y();
        const int samples = std::min(i + 1, 30);
        curve.append(QPointF(dense[i].x(), sum / samples));
    }
    return curve;
}

std::optional<QLineF> StatsGraphRules::cutAtStart(QPointF from, QPointF to, double startX)
{
    if (to.x() < startX)
        return std::nullopt;
    if (from.x() < startX) {
        // Here to.x() is at least startX and from.x() is below it, so the divisor is positive.
        // From (0, 70) to (10, 80) cut at 4 gives y = 74.
        const double y = from.y() + (to.y() - from.y()) * (startX - from.x()) / (to.x() - from.x());
        from = QPointF(startX, y);
    }
    return QLineF(from, to);
}

int StatsGraphRules::saturate(double value)
{
    // Converting a NaN or an out-of-range double to int is undefined, so those cases are settled
    // before the cast.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// A window without extent gets scale 0, which avoids a division by zero and puts its values on the
// left or bottom edge.
StatsGraphMapping::StatsGraphMapping(const StatsGraphRules::Window &window, int width, int height)
    : win(window)
    , height(height)
    , sizeX(width - StatsGraphRules::BORDER_LEFT - StatsGraphRules::BORDER_RIGHT)
    , sizeY(height - StatsGraphRules::BORDER_TOP - StatsGraphRules::BORDER_BOTTOM)
    , xScale(window.endX > window.startX ? sizeX / (window.endX - window.startX) : 0)
    , yScale(window.endY > window.startY ? sizeY / (window.endY - window.startY) : 0)
{
}

QRectF StatsGraphMapping::plotArea() const
{
    return QRectF(StatsGraphRules::BORDER_LEFT, StatsGraphRules::BORDER_TOP, sizeX, sizeY);
}

// Pixels count downwards, so y is taken from the bottom border: at height 300, startY lands on 220
// and endY on 40.
QPointF StatsGraphMapping::map(QPointF value) const
{
    const double x = std::trunc((value.x() - win.startX) * xScale);
    const double y = std::trunc((value.y() - win.startY) * yScale);
    return QPointF(StatsGraphRules::BORDER_LEFT + x, (height - StatsGraphRules::BORDER_BOTTOM) - y);
}

QPointF StatsGraphMapping::markerCorner(QPointF value) const
{
    // The half marker, 3.5, is applied before truncating: a point 100 pixels in gives 96, not
    // 96.5.
    const double x = std::trunc((value.x() - win.startX) * xScale - 3.5);
    const double y = std::trunc((value.y() - win.startY) * yScale + 3.5);
    return QPointF(StatsGraphRules::BORDER_LEFT + x, (height - StatsGraphRules::BORDER_BOTTOM) - y);
}

std::optional<QLineF> StatsGraphMapping::clipped(QLineF pixels) const
{
    // Liang-Barsky against the plotting area.
    const QRectF area = plotArea();
    const double dx = pixels.dx();
    const double dy = pixels.dy();
    double t0 = 0;
    double t1 = 1;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { pixels.x1() - area.left(), area.right() - pixels.x1(), pixels.y1() - area.top(),
        area.bottom() - pixels.y1() };
    // Each side bounds the part of the segment that is inside: negative p raises the entry t0,
    // positive p lowers the exit t1. From x 0 to 100 with the left side at 50, t0 is 0.5. A
    // segment parallel to a side is judged by q alone.
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1 || !std::isfinite(t0) || !std::isfinite(t1))
        return std::nullopt;
    return QLineF(pixels.pointAt(t0), pixels.pointAt(t1));
}

} // namespace golf
