#pragma once

#include "golf/stats/StatsGraphRules.h"
#include "golf/ui/dialogs/StandardFramePanel.h"

#include <QString>

class QPainter;

namespace golf {

// The line graph of dated values: the lines it is given, drawn against a
// calendar x axis in the window of its view. Everything is worked out again
// on each paint; the owner switches the view and the lines' flags and asks
// for a repaint.
class StandardStatsGraph : public StandardFramePanel
{
    Q_OBJECT
public:
    static constexpr int ALL = StatsGraphRules::ALL;
    static constexpr int LAST_YEAR = StatsGraphRules::LAST_YEAR;
    static constexpr int LAST_QUARTER = StatsGraphRules::LAST_QUARTER;
    static constexpr int LAST_MONTH = StatsGraphRules::LAST_MONTH;
    static constexpr int AUTO = 0;

    StandardStatsGraph(const QString &title, const QString &xTitle, const QString &yTitle,
        const StatsGraphRules::Lines &lines, int xLabelPlacement, int sizeX, int sizeY, bool percentage,
        QWidget *parent = nullptr);

    int getView() const { return view; }
    void setView(int v);
    const QString &getTitle() const { return title; }
    const QString &getYTitle() const { return yTitle; }
    bool isPercentage() const { return percentage; }
    const StatsGraphRules::Lines &getGraphLines() const { return GraphLines; }
    // What the plot shows when none of its lines has a point in the view:
    // why there is nothing to draw. Empty by default.
    void setEmptyText(const QString &text) { emptyText = text; }
    const QString &getEmptyText() const { return emptyText; }

    // The window of the last paint.
    const StatsGraphRules::Window &getWindow() const { return window; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void graphPaint(QPainter &painter);
    void paintYLabels(QPainter &painter, const StatsGraphMapping &mapping);
    void paintXLabels(QPainter &painter, const StatsGraphMapping &mapping);
    void paintLine(QPainter &painter, const StatsGraphMapping &mapping, const GolfGraphLine &line);
    void paintSegment(QPainter &painter, const StatsGraphMapping &mapping, QPointF from, QPointF to);

    QString title;
    QString xTitle;
    QString yTitle;
    StatsGraphRules::Lines GraphLines;
    int xLabelPlacement;
    int sizeX;
    int sizeY;
    bool percentage;
    int view = ALL;
    StatsGraphRules::Window window;
    QString emptyText;
};

} // namespace golf
