#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace golf {

// Where a question opens: centred over the window that asks, as the
// toolkit's own option dialogs open, and kept on that window's screen.
class DialogPlacement
{
public:
    DialogPlacement() = delete;

    // The top-left corner of a window of outer size `dialog` centred over
    // `asker` (an outer rectangle), moved back inside `screen` where it
    // would stand over an edge. With no asker it is centred on the screen.
    static QPoint centredOver(const QRect &asker, QSize dialog, const QRect &screen);

    // Moves `dialog` (built and sized, not yet shown) over the window of
    // `asker`; with no asker, over the active window, else the screen.
    static void centreOver(QWidget &dialog, const QWidget *asker);
};

} // namespace golf
