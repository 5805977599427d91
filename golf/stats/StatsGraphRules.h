#pragma once

#include "golf/model/GolfGraphLine.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

namespace golf {

// The rules of the statistics line graph, without any painting: the date
// window of a view, its calendar alignment, the value range, the mapping of
// values to pixels, the axis labels and the smoothed curves.
class StatsGraphRules
{
public:
    using Lines = QList<std::shared_ptr<GolfGraphLine>>;

    enum View { ALL = 0, LAST_YEAR = 1, LAST_QUARTER = 2, LAST_MONTH = 3 };

    static constexpr int BORDER_LEFT = 50;
    static constexpr int BORDER_RIGHT = 20;
    static constexpr int BORDER_TOP = 40;
    static constexpr int BORDER_BOTTOM = 80;
    static constexpr double ONE_YEAR_IN_MILLIS = 31536000000.0;
    static constexpr double LAST_QUARTER_IN_MILLIS = 7884000000.0;
    static constexpr double LAST_MONTH_IN_MILLIS = 2628000000.0;
    // Below this range the window is aligned to months, below the next to quarters.
    static constexpr double MONTHS_RANGE = 34689600000.0;
    static constexpr double QUARTERS_RANGE = 94608000000.0;
    // Points further from 1970 than this (about 275,000 years) are not drawn.
    static constexpr double LARGEST_DATE = 8.64e15;

    struct Window
    {
        bool empty = true;
        double startX = 0;
        double endX = 0;
        double startY = 0;
        double endY = 0;
    };

    // The window of the points for a view, before alignment: the x range of
    // the view and the y range of the points in it, hidden lines included.
    static Window rawWindow(const Lines &lines, int view, bool percentage);
    // The window as drawn: the x range aligned to the calendar and the y
    // range widened to whole numbers.
    static Window window(const Lines &lines, int view, bool percentage);
    // The calendar alignment of an x range (months, quarters or years).
    static void alignX(double &startX, double &endX);
    // The months between two x labels of an aligned range.
    static int labelStepMonths(double range);
    // The dates of the x labels of an aligned window.
    static QList<double> xLabelDates(double startX, double endX);
    static QString xLabelText(double date);
    // The values of the y labels.
    static QList<int> yLabels(const Window &window, bool percentage);

    // The points of a line that can be drawn, in list order.
    static QList<QPointF> drawablePoints(const GolfGraphLine &line);
    // Whether the graph draws markers on the line's points as its flags now
    // stand: an unsmoothed line when it shows its plots, a smoothed one only
    // when it has a single point, which would not show otherwise.
    static bool drawsMarkers(const GolfGraphLine &line);
    // Ten points for each pair, the pair's second point not among them, then
    // the mean of up to 30 samples ending at each: the curve is a trend that
    // stops a tenth of the last step short of the last point (and is empty
    // for a single point).
    static QList<QPointF> smoothed(const QList<QPointF> &points);
    // A segment as drawn: nothing wholly left of startX, cut at startX.
    static std::optional<QLineF> cutAtStart(QPointF from, QPointF to, double startX);

    static int saturate(double value);
};

// The mapping of values to pixels of a graph of w x h pixels.
class StatsGraphMapping
{
public:
    StatsGraphMapping(const StatsGraphRules::Window &window, int width, int height);

    int graphSizeX() const { return sizeX; }
    int graphSizeY() const { return sizeY; }
    QRectF plotArea() const;
    // The pixel of a value; whole numbers, unbounded.
    QPointF map(QPointF value) const;
    QPointF map(double x, double y) const { return map(QPointF(x, y)); }
    // The top left corner of a 7 x 7 marker of a point.
    QPointF markerCorner(QPointF value) const;
    // A segment in pixels clipped to the plotting area; nothing when outside.
    std::optional<QLineF> clipped(QLineF pixels) const;

private:
    StatsGraphRules::Window win;
    int height;
    int sizeX;
    int sizeY;
    double xScale;
    double yScale;
};

} // namespace golf
