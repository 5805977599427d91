#pragma once

#include <QString>

namespace golf {

// One point of a graph: its position, a name shown at the point and the
// title of its place on the x axis.
class GolfGraphPlot
{
public:
    GolfGraphPlot(double x, double y, const QString &pointName, const QString &xTitle);

    double getX() const { return x; }
    double getY() const { return y; }
    const QString &getPointName() const { return pointName; }
    const QString &getXTitle() const { return xTitle; }

private:
    double x;
    double y;
    QString pointName;
    QString xTitle;
};

} // namespace golf
