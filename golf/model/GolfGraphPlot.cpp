/*
 * Builds a graph point that keeps its own copies of both texts.
 */
#include "golf/model/GolfGraphPlot.h"

namespace golf {

GolfGraphPlot::GolfGraphPlot(double x, double y, const QString &pointName, const QString &xTitle)
    : x(x)
    , y(y)
    , pointName(pointName)
    , xTitle(xTitle)
{
}

} // namespace golf
