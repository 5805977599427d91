#include "patcher/WindowPlacement.h"

#include <algorithm>

namespace patcher {

QPoint WindowPlacement::topLeft(const QSize &screen, const QSize &window)
{
    const int width = std::min(window.width(), screen.width());
    const int height = std::min(window.height(), screen.height());
    // Integer division rounds toward zero, as the placement asks.
    return QPoint((screen.width() - width) / 2, (screen.height() - height) / 2);
}

} // namespace patcher
