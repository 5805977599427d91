/*
 * Paints the graph widget into an image and checks single pixels or whole strips of it. Each test
 * builds lines, hands them to a 600 by 400 graph and renders it through paint(); the graph's
 * window then tells where a point should have landed. The graph shares the line objects with the
 * test, so changing a flag on a line shows at the next paint without handing it over again.
 */
#include "golf/stats/StandardStatsGraph.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QDateTime>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace golf;

double day(int d)
{
    // addDays steps by calendar days in local time, so noon stays noon across a clock change.
    return double(QDateTime(QDate(2006, 3, 1), QTime(12, 0)).addDays(d).toMSecsSinceEpoch());
}

std::shared_ptr<GolfGraphLine> line(const QList<QPointF> &points, QRgb color)
{
    auto plots = std::make_shared<platform::JavaVector<GolfGraphPlot>>();
    for (const QPointF &p : points)
        plots->add(GolfGraphPlot(p.x(), p.y(), QString(), QString()));
    // The last two colours are the marker's: yellow fills it and green outlines it, which lets the
    // pixel checks tell them from the line itself.
    return std::make_shared<GolfGraphLine>(plots, color, true, qRgb(255, 255, 0), qRgb(0, 128, 0));
}

QImage paint(StandardStatsGraph &graph)
{
    QImage image(graph.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    graph.render(&image);
    return image;
}

TEST(StandardStatsGraph, PaintsBorderAndMarkers)
{
    const auto raw = line({ { day(0), 4 }, { day(40), 9 }, { day(80), 6 } }, qRgb(0, 0, 255));
    StandardStatsGraph graph("Birdies", "", "Count", { raw }, StandardStatsGraph::AUTO, 600, 400, false);
    const QImage image = paint(graph);
    const QRgb border = StandardApplicationSkin::GRAPHPLOTOUTERCOLOR.rgb();
    EXPECT_EQ(image.pixel(50, 40), border);
    EXPECT_EQ(image.pixel(50 + 530, 40 + 280), border);
    EXPECT_EQ(image.pixel(300, 40 + 280), border);
    // Built from the window the graph has just painted with, so that the test maps the point
    // exactly as the painting did.
    const StatsGraphMapping mapping(graph.getWindow(), 600, 400);
    const QPointF corner = mapping.markerCorner({ day(40), 9 });
    // Offset 3 is the centre of the 7 pixel marker; offsets 0 and 6 are its top and bottom edges.
    EXPECT_EQ(image.pixel(int(corner.x()) + 3, int(corner.y()) + 3), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(int(corner.x()) + 3, int(corner.y())), qRgb(0, 128, 0));
    EXPECT_EQ(image.pixel(int(corner.x()) + 3, int(corner.y()) + 6), qRgb(0, 128, 0));
    EXPECT_NE(image.pixel(int(corner.x()) + 3, int(corner.y()) - 2), qRgb(0, 128, 0));

    // With three points, smoothing replaces the markers by the curve, so the yellow centre has to
    // vanish.
    raw->setSmoothLine(true);
    const QImage smooth = paint(graph);
    EXPECT_NE(smooth.pixel(int(corner.x()) + 3, int(corner.y()) + 3), qRgb(255, 255, 0));
}

TEST(StandardStatsGraph, AHiddenLineKeepsWindowAndLabels)
{
    const auto low = line({ { day(0), 2 }, { day(30), 3 } }, qRgb(0, 0, 255));
    const auto high = line({ { day(5), 30 }, { day(200), 40 } }, qRgb(255, 0, 0));
    StandardStatsGraph graph("", "", "Score", { low, high }, StandardStatsGraph::AUTO, 600, 400, false);
    const QImage before = paint(graph);
    const StatsGraphRules::Window window = graph.getWindow();
    high->setShowLine(false);
    const QImage after = paint(graph);
    EXPECT_EQ(graph.getWindow().startX, window.startX);
    EXPECT_EQ(graph.getWindow().endY, window.endY);
    // The left 50 columns hold the value labels and the rows from 320 down hold the date labels.
    // Both must stay identical although the picture as a whole changes.
    EXPECT_EQ(before.copy(0, 0, 50, 400), after.copy(0, 0, 50, 400));
    EXPECT_EQ(before.copy(0, 320, 600, 80), after.copy(0, 320, 600, 80));
    EXPECT_NE(before, after);
}

TEST(StandardStatsGraph, AnEmptyGraphDrawsItsFrame)
{
    for (bool percentage : { false, true }) {
        StandardStatsGraph graph("Nothing", "", "Score", { line({}, qRgb(0, 0, 255)) },
            StandardStatsGraph::AUTO, 600, 400, percentage);
        const QImage image = paint(graph);
        EXPECT_TRUE(graph.getWindow().empty);
        EXPECT_EQ(image.pixel(50, 40), StandardApplicationSkin::GRAPHPLOTOUTERCOLOR.rgb());
        // The percentage axis keeps its ticks, at 0 and at 100.
        const QRgb tick = image.pixel(49, 320);
        EXPECT_EQ(tick == qRgb(0, 0, 0), percentage);
    }
}

} // namespace
