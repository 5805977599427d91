/*
 * Checks the arithmetic behind a statistics graph without painting anything. Many tests turn
 * points of (milliseconds since the epoch, value) into lines, let Rules::window or
 * Rules::rawWindow derive the visible range, and compare that range or the labels made from it.
 * rawWindow gives the bare extent of a view, while window also widens it to calendar borders and
 * whole values. Other tests call alignment, cutting, smoothing or the pixel mapping directly with
 * numbers chosen by hand. Dates are mostly built in local time, so the expected month borders
 * follow the zone the tests run in.
 */
#include "golf/stats/StatsGraphRules.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace golf;
using Rules = StatsGraphRules;

double at(int year, int month, int day, int hour = 0)
{
    return double(QDateTime(QDate(year, month, day), QTime(hour, 0)).toMSecsSinceEpoch());
}

// Nothing is filtered or sorted here, so a test can pass NaN, infinity or an empty list and leave
// the handling to the rules.
std::shared_ptr<GolfGraphLine> line(const QList<QPointF> &points)
{
    auto plots = std::make_shared<platform::JavaVector<GolfGraphPlot>>();
    for (const QPointF &p : points)
        plots->add(GolfGraphPlot(p.x(), p.y(), QString(), QString()));
    return std::make_shared<GolfGraphLine>(plots, 0xff0000ffu, true, 0xffff0000u, 0xff000000u);
}

// Expects an aligned window, because the spacing of the label dates depends on the widened range
// and not on that of the points.
QStringList labelTexts(const Rules::Window &w)
{
    QStringList texts;
    for (double date : Rules::xLabelDates(w.startX, w.endX))
        texts.append(Rules::xLabelText(date));
    return texts;
}

class StatsGraphRulesTest : public ::testing::Test
{
protected:
    // The labels are compared with English month names such as "Jan 2005", so the process-wide
    // default locale is fixed before each test.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(StatsGraphRulesTest, AlignmentLooksBeforeAndLabelsAfter)
{
    // The points span 386 days, which still aligns by months and ends the window on 1 March, not 1
    // April. The aligned range is 424 days, long enough for quarterly labels.
    const Rules::Lines lines = { line({ { at(2005, 1, 15), 3 }, { at(2006, 2, 5), 4 } }) };
    const Rules::Window w = Rules::window(lines, Rules::ALL, false);
    EXPECT_EQ(w.startX, at(2005, 1, 1));
    EXPECT_EQ(w.endX, at(2006, 3, 1));
    // The next quarterly step, April 2006, would lie beyond the end on 1 March.
    EXPECT_EQ(labelTexts(w), QStringList({ "Jan 2005", "Apr 2005", "Jul 2005", "Oct 2005", "Jan 2006" }));
}

TEST_F(StatsGraphRulesTest, OneDateGivesItsMonthAndTwoLabels)
{
    // Both points share one instant, so the raw range is zero. Alignment has to open it to a full
    // month, or there would be no width to scale by; the hour, 9, is kept at both ends.
    const Rules::Lines lines = { line({ { at(2010, 6, 17, 9), 5 }, { at(2010, 6, 17, 9), 6 } }) };
    const Rules::Window w = Rules::window(lines, Rules::ALL, false);
    EXPECT_EQ(w.startX, at(2010, 6, 1, 9));
    EXPECT_EQ(w.endX, at(2010, 7, 1, 9));
    EXPECT_EQ(labelTexts(w), QStringList({ "Jun 2010", "Jul 2010" }));
}

TEST_F(StatsGraphRulesTest, RangeChoosesMonthsQuartersOrYears)
{
    struct Case
    {
        double range;
        // The month in which the aligned start falls: 15 May goes back to May by months, to April
        // by quarters and to January by years.
        int firstMonth;
        int steps; // of the aligned range
    };
    // From 15 May 2007 at noon (UTC shifts aside, the range is what counts).
    const Case cases[] = {
        { Rules::MONTHS_RANGE - 1, 5, 3 },
        { Rules::MONTHS_RANGE, 4, 3 },
        { Rules::QUARTERS_RANGE - 1, 4, 12 },
        { Rules::QUARTERS_RANGE, 1, 12 },
    };
    for (const Case &c : cases) {
        double start = double(QDateTime(QDate(2007, 5, 15), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
        double end = start + c.range;
        // Alignment works on local calendar dates, so the UTC start is read back as local time to
        // find the year and hour to expect.
        QDateTime local = QDateTime::fromMSecsSinceEpoch(qint64(start));
        const int hour = local.time().hour();
        Rules::alignX(start, end);
        const QDateTime aligned = QDateTime::fromMSecsSinceEpoch(qint64(start));
        EXPECT_EQ(aligned.date(), QDate(local.date().year(), c.firstMonth, 1)) << c.range;
        EXPECT_EQ(aligned.time().hour(), hour) << c.range;
        // The step is taken from the range after alignment. One millisecond below MONTHS_RANGE
        // aligns by months, but the widening carries the range over the limit and the labels step
        // by 3; just below QUARTERS_RANGE the same effect gives quarters with a step of 12.
        EXPECT_EQ(Rules::labelStepMonths(end - start), c.steps) << c.range;
    }
}

TEST_F(StatsGraphRulesTest, QuarterAndYearEndsMoveForward)
{
    // About 18 months align by quarters: the start falls back to January and 20 August moves on to
    // 1 October.
    double start = at(2005, 2, 10);
    double end = at(2006, 8, 20);
    Rules::alignX(start, end);
    EXPECT_EQ(start, at(2005, 1, 1));
    EXPECT_EQ(end, at(2006, 10, 1));
    // Four and a half years align by years, so 30 November 2005 moves on to 1 January 2006.
    start = at(2001, 5, 3);
    end = at(2005, 11, 30);
    Rules::alignX(start, end);
    EXPECT_EQ(start, at(2001, 1, 1));
    EXPECT_EQ(end, at(2006, 1, 1));
}

TEST_F(StatsGraphRulesTest, YRangeAndLabels)
{
    struct Case
    {
        double low;
        double high;
        double startY;
        double endY;
        QList<int> labels;
    };
    // The borders match rounding to the nearest whole number, halves upward, and then going one
    // further out. So 2.5 rounds to 3 and gives 2 and 4, and -3.5 rounds to -3 and gives -4.
    const Case cases[] = {
        { 3.4, 7.6, 2, 9, { 2, 3, 4, 5, 6, 7, 8, 9 } },
        { 20, 70, 19, 71, { 19, 24, 29, 34, 39, 44, 49, 54, 59, 64, 69 } },
        { 2.5, 2.5, 2, 4, { 2, 3, 4 } },
        { -3.5, -1.2, -4, 0, { -4, -3, -2, -1, 0 } },
        { 0.2, 15.6, -1, 17, { -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 } },
    };
    for (const Case &c : cases) {
        const Rules::Lines lines = { line({ { at(2004, 3, 1), c.low }, { at(2004, 4, 1), c.high } }) };
        const Rules::Window w = Rules::window(lines, Rules::ALL, false);
        EXPECT_EQ(w.startY, c.startY) << c.low;
        EXPECT_EQ(w.endY, c.endY) << c.high;
        // The step is a tenth of the range, truncated, but at least 1. For 19 to 71 that is
        // trunc(5.2) = 5, and the labels stop at 69 because 74 is past the end; for 2 to 9 the
        // quotient is 0, so 1 is used.
        EXPECT_EQ(Rules::yLabels(w, false), c.labels) << c.low;
    }
}

TEST_F(StatsGraphRulesTest, APrintedScoreGraphReadsEveryStroke)
{
    // Round scores of 9 to 26 widen to 8 ... 27: a range of 19 steps by
    // trunc(19 / 10) = 1, one label per stroke, however small the graph.
    const Rules::Lines lines = { line({ { at(2006, 5, 1), 9 }, { at(2006, 9, 1), 26 } }) };
    const Rules::Window w = Rules::window(lines, Rules::ALL, false);
    QList<int> strokes;
    for (int v = 8; v <= 27; ++v)
        strokes.append(v);
    EXPECT_EQ(Rules::yLabels(w, false), strokes);
}

TEST_F(StatsGraphRulesTest, MarkersAsTheFlagsStand)
{
    struct Case
    {
        bool smooth;
        bool showPlots;
        int points;
        bool markers;
    };
    const Case cases[] = {
        { false, true, 3, true },
        { false, false, 3, false },
        { true, true, 3, false },
        { true, false, 3, false },
        // A smoothed single point is drawn as its marker or not at all.
        { true, true, 1, true },
        { true, false, 1, true },
        { false, true, 1, true },
        { true, true, 0, false },
    };
    for (const Case &c : cases) {
        QList<QPointF> points;
        for (int i = 0; i < c.points; ++i)
            points.append({ at(2004, 3, 1 + i), 4.0 + i });
        auto l = line(points);
        l->setSmoothLine(c.smooth);
        l->setShowPlots(c.showPlots);
        EXPECT_EQ(Rules::drawsMarkers(*l), c.markers) << c.smooth << c.showPlots << c.points;
    }
}

TEST_F(StatsGraphRulesTest, PercentageAxisIsFixed)
{
    // Both values lie outside 0 to 100, which shows that the percentage axis ignores the data
    // instead of stretching to it.
    const Rules::Lines lines = { line({ { at(2004, 3, 1), -40 }, { at(2004, 4, 1), 250 } }) };
    const Rules::Window w = Rules::window(lines, Rules::ALL, true);
    EXPECT_EQ(w.startY, 0);
    EXPECT_EQ(w.endY, 100);
    EXPECT_EQ(Rules::yLabels(w, true), QList<int>({ 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 }));
}

TEST_F(StatsGraphRulesTest, ViewsCutBeforeTheLastPoint)
{
    const double last = at(2008, 9, 20);
    const double before = last - 100.0 * 86400000.0;
    // A point far below, just before the quarter; another much earlier and higher.
    const Rules::Lines lines = { line({ { before - 300.0 * 86400000.0, 90 }, { before, 0 }, { last, 10 } }) };
    struct Case
    {
        int view;
        double span;
    };
    // In days the spans are 365, 91.25 and about 30.4. The middle point, 100 days before the last,
    // is therefore just outside the quarter, and the first, 400 days before, is just outside the
    // year.
    const Case cases[] = { { Rules::LAST_YEAR, 31536000000.0 }, { Rules::LAST_QUARTER, 7884000000.0 },
        { Rules::LAST_MONTH, 2628000000.0 } };
    for (const Case &c : cases) {
        // The raw window is used because alignment would move both ends to month borders and hide
        // the exact span.
        const Rules::Window w = Rules::rawWindow(lines, c.view, false);
        EXPECT_EQ(w.endX, last);
        EXPECT_EQ(w.startX, last - c.span);
    }
    // Under "Last Month" only the last point and the height where the
    // entering segment crosses the window's start count.
    const Rules::Window month = Rules::rawWindow(lines, Rules::LAST_MONTH, false);
    // Linear interpolation between 0 and 10: the window starts about 69.6 of 100 days along the
    // segment, so the height is about 6.96.
    const double entering = 10.0 * (month.startX - before) / (last - before);
    EXPECT_DOUBLE_EQ(month.startY, entering);
    EXPECT_EQ(month.endY, 10);
    const Rules::Window all = Rules::rawWindow(lines, Rules::ALL, false);
    EXPECT_EQ(all.startY, 0);
    EXPECT_EQ(all.endY, 90);
}

TEST_F(StatsGraphRulesTest, HiddenLinesStillCount)
{
    auto shown = line({ { at(2003, 5, 1), 4 }, { at(2003, 5, 20), 5 } });
    auto hidden = line({ { at(2003, 2, 1), 1 }, { at(2003, 7, 3), 12 } });
    hidden->setShowLine(false);
    // The shown line alone would give May to June and 3 to 6. The hidden one stretches this to
    // February through 1 August and 0 to 13, so toggling a line does not rescale the graph.
    const Rules::Window w = Rules::window({ shown, hidden }, Rules::ALL, false);
    EXPECT_EQ(w.startX, at(2003, 2, 1));
    EXPECT_EQ(w.endX, at(2003, 8, 1));
    EXPECT_EQ(w.startY, 0);
    EXPECT_EQ(w.endY, 13);
}

TEST_F(StatsGraphRulesTest, EnteringSegmentStartsOnTheLeftBorder)
{
    // A quarter of the way from 0 to 100, the height is 10 + 10 * 0.25 = 12.5.
    const auto cut = Rules::cutAtStart({ 0, 10 }, { 100, 20 }, 25);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->p1(), QPointF(25, 12.5));
    EXPECT_EQ(cut->p2(), QPointF(100, 20));
    // A segment that ends before the border yields no line at all, while one that starts after it
    // comes back unchanged.
    EXPECT_FALSE(Rules::cutAtStart({ 0, 10 }, { 20, 20 }, 25));
    const auto inside = Rules::cutAtStart({ 30, 1 }, { 40, 2 }, 25);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->p1(), QPointF(30, 1));
}

TEST_F(StatsGraphRulesTest, SmoothingAveragesTenPointsAPairAndStopsShortOfTheLastPoint)
{
    EXPECT_TRUE(Rules::smoothed({}).isEmpty());
    // A single point has no pair to interpolate, hence no curve, which is why drawsMarkers lets
    // such a point show as a marker.
    EXPECT_TRUE(Rules::smoothed({ { 5, 7 } }).isEmpty());
    const QList<QPointF> points = { { 0, 0 }, { 10, 10 }, { 20, 10 }, { 30, 40 }, { 40, 0 } };
    const QList<QPointF> curve = Rules::smoothed(points);
    ASSERT_EQ(curve.size(), 10 * (points.size() - 1));
    // The last dense point lies nine tenths along the last pair.
    EXPECT_EQ(curve.last().x(), 39);
    // Each curve point averages the dense values up to and including its own, at most 30 of them,
    // so the first ones average fewer.
    EXPECT_EQ(curve[3], QPointF(3, 1.5)); // mean of 0, 1, 2, 3
    // Point 39 is the mean of the 30 dense values 10 ... 39.
    const auto dense = [](double x) {
        // The straight pieces between the five points, written out by hand so that the expected
        // mean does not depend on the code under test.
        return x <= 10 ? x : x <= 20 ? 10 : x <= 30 ? 10 + 3 * (x - 20) : 40 - 4 * (x - 30);
    };
    double sum = 0;
    for (int i = 10; i <= 39; ++i)
        sum += dense(i);
    // The values add up to 555, so the mean is 18.5.
    EXPECT_DOUBLE_EQ(curve.last().y(), sum / 30);
    // Two points: ten dense points from the first towards the second.
    const QList<QPointF> two = Rules::smoothed({ { 0, 9 }, { 10, 10 } });
    ASSERT_EQ(two.size(), 10);
    EXPECT_EQ(two.last().x(), 9);
    EXPECT_DOUBLE_EQ(two.last().y(), 9.45); // mean of 9.0, 9.1, ..., 9.9
}

TEST_F(StatsGraphRulesTest, MappingOfA600By400Graph)
{
    Rules::Window w;
    w.empty = false;
    // A range of 1060 over 530 pixels gives half a pixel per unit across, and 28 over 280 gives
    // ten pixels per unit upwards.
    w.startX = 1000;
    w.endX = 2060;
    w.startY = 0;
    w.endY = 28;
    const StatsGraphMapping m(w, 600, 400);
    EXPECT_EQ(m.graphSizeX(), 530);
    EXPECT_EQ(m.graphSizeY(), 280);
    EXPECT_EQ(m.plotArea(), QRectF(50, 40, 530, 280));
    EXPECT_EQ(m.map(1000, 0), QPointF(50, 320));
    EXPECT_EQ(m.map(2060, 28), QPointF(580, 40));
    // The offsets are 0.95 and 10.5 pixels. They are truncated before being applied: 320 - 10 is
    // 310, whereas truncating 309.5 would give 309.
    EXPECT_EQ(m.map(1001.9, 1.05), QPointF(50, 310)); // truncated toward zero
    // The corner lies 3 pixels left of and above the mapped point, which centres a marker 7 pixels
    // wide.
    EXPECT_EQ(m.markerCorner({ 1000, 0 }), QPointF(47, 317));
    const auto clip = m.clipped(QLineF(0, 320, 100, 320));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->p1(), QPointF(50, 320));
    EXPECT_FALSE(m.clipped(QLineF(0, 0, 40, 10)));
}

TEST_F(StatsGraphRulesTest, EmptyAndUnusablePoints)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A point is dropped if either coordinate is not finite or its date is beyond a 64-bit
    // millisecond count. An empty line and a null line pointer must be tolerated as well.
    const Rules::Lines lines
        = { line({ { nan, 1 }, { 3, inf }, { 1.0e27, 4 } }), line({}), std::shared_ptr<GolfGraphLine>() };
    // The loop relies on the view constants being consecutive from ALL to LAST_MONTH.
    for (int view = Rules::ALL; view <= Rules::LAST_MONTH; ++view) {
        const Rules::Window w = Rules::window(lines, view, false);
        EXPECT_TRUE(w.empty);
        EXPECT_TRUE(Rules::yLabels(w, false).isEmpty());
        EXPECT_EQ(Rules::yLabels(Rules::window(lines, view, true), true).size(), 11);
    }
    // Out-of-range doubles are clamped, since casting them to int directly is undefined behaviour;
    // NaN becomes 0 and fractions are cut toward zero.
    EXPECT_EQ(Rules::saturate(1.0e27), std::numeric_limits<int>::max());
    EXPECT_EQ(Rules::saturate(-1.0e28), std::numeric_limits<int>::min());
    EXPECT_EQ(Rules::saturate(nan), 0);
    EXPECT_EQ(Rules::saturate(-7.9), -7);
}

TEST_F(StatsGraphRulesTest, HugeValuesStayBounded)
{
    // Both ends clamp to the int limits, whose distance of 4294967295 does not itself fit in an
    // int, so step and loop need a wider type to end after a few labels.
    const Rules::Lines lines = { line({ { at(2001, 1, 1), -1.0e300 }, { at(2001, 2, 1), 1.0e300 } }) };
    const Rules::Window w = Rules::window(lines, Rules::ALL, false);
    const QList<int> labels = Rules::yLabels(w, false);
    EXPECT_LE(labels.size(), 22);
    EXPECT_EQ(labels.first(), std::numeric_limits<int>::min());
}

} // namespace
