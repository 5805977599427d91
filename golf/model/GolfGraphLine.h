#pragma once

#include "golf/model/GolfGraphPlot.h"
#include "platform/JavaVector.h"

#include <QString>
#include <QtGlobal>

namespace golf {

// One line of a graph: its points and how it is drawn. Colours are 0xAARRGGBB
// values (the layout of QRgb), so that the model needs no GUI library.
class GolfGraphLine
{
public:
    using Color = quint32;

    GolfGraphLine(platform::JavaVectorPtr<GolfGraphPlot> points, Color lineColor, bool showPlots,
        Color innerPlotColor, Color outerPlotColor);

    const QString &getName() const { return Name; }
    void setName(const QString &name) { Name = name; }
    const platform::JavaVectorPtr<GolfGraphPlot> &getPlots() const { return Plots; }
    Color getLineColor() const { return lineColor; }
    Color getInnerPlotColor() const { return innerPlotColor; }
    Color getOuterPlotColor() const { return outerPlotColor; }
    bool getShowLine() const { return showLine; }
    void setShowLine(bool show) { showLine = show; }
    bool getShowPlots() const { return showPlots; }
    void setShowPlots(bool show) { showPlots = show; }
    bool getSmoothLine() const { return smoothLine; }
    void setSmoothLine(bool smooth) { smoothLine = smooth; }

private:
    QString Name;
    platform::JavaVectorPtr<GolfGraphPlot> Plots;
    Color lineColor;
    Color innerPlotColor;
    Color outerPlotColor;
    bool showLine = true;
    bool showPlots;
    bool smoothLine = false;
};

} // namespace golf
