#pragma once

#include <QRect>
#include <QSize>

namespace golf {

// Where setSkin puts the main window's parts for a frame of width W and
// height H under a banner picture B pixels high.
struct MainWindowLayout
{
    static constexpr int MinimumWidth = 1024;
    static constexpr int MinimumHeight = 700;
    // The file-details and diary panels' own fixed sizes.
    static constexpr QSize StatsPanelSize { 355, 305 };
    static constexpr QSize CalendarPanelSize { 239, 530 };

    static MainWindowLayout forFrame(QSize frame, int bannerHeight);
    // A window resized below 1024 x 700 is put back to at least that size.
    static QSize snap(QSize frame);

    QRect banner;
    QRect background;
    QRect treeScrollPane;
    QRect statsPanel;
    QRect calendarPanel;
    QRect version;
    QRect cornerImage;
};

} // namespace golf
