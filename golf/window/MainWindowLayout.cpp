/*
 * Plain arithmetic turns a frame size and a banner height into the rectangles of the window's
 * parts; no widget is touched.
 */
#include "golf/window/MainWindowLayout.h"

#include <algorithm>

namespace golf {

MainWindowLayout MainWindowLayout::forFrame(QSize frame, int b)
{
    const int w = frame.width();
    const int h = frame.height();
    MainWindowLayout layout;
    layout.banner = QRect(0, 0, 1432, 71);
    layout.background = QRect(0, 72, 2000, 1500);
    // The tree ends at w - 634 and the diary at w - 385, each 10 pixels short of the panel to its
    // right.
    layout.treeScrollPane = QRect(10, b + 12, w - 644, h - 218 + b);
    layout.statsPanel = QRect(QPoint(w - 375, b + 12), StatsPanelSize);
    layout.calendarPanel = QRect(QPoint(w - 624, b + 12), CalendarPanelSize);
    layout.version = QRect(w - 200, h - 80, 170, 20);
    layout.cornerImage = QRect(w - 280, h - 250, 279, 200);
    return layout;
}

QSize MainWindowLayout::snap(QSize frame)
{
    // Each side is raised on its own: 900 x 800 becomes 1024 x 800.
    return { std::max(frame.width(), MinimumWidth), std::max(frame.height(), MinimumHeight) };
}

} // namespace golf
