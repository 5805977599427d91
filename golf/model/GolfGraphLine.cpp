/*
 * Builds a graph line around a shared vector of points, which is not copied; name, line visibility
 * and smoothing keep their defaults until set.
 */
#include "golf/model/GolfGraphLine.h"

#include <utility>

namespace golf {

GolfGraphLine::GolfGraphLine(platform::JavaVectorPtr<GolfGraphPlot> points, Color lineColor, bool showPlots,
    Color innerPlotColor, Color outerPlotColor)
    : Plots(std::move(points))
    , lineColor(lineColor)
    , innerPlotColor(innerPlotColor)
    , outerPlotColor(outerPlotColor)
    , showPlots(showPlots)
{
}

} // namespace golf
