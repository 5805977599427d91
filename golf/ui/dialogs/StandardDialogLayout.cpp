#include "golf/ui/dialogs/StandardDialogLayout.h"

#include <algorithm>

namespace golf {

StandardDialogLayout::StandardDialogLayout(const QList<QRect> &content, int bannerHeight)
{
    int minX = 10000;
    int minY = 10000;
    int maxRight = 0;
    int maxBottom = 0;
    for (const QRect &r : content) {
        minX = std::min(minX, r.x());
        minY = std::min(minY, r.y());
        maxRight = std::max(maxRight, r.x() + r.width());
        maxBottom = std::max(maxBottom, r.y() + r.height());
    }
    // With no content the block has no corner: the dialog is just its margins.
    if (content.isEmpty())
        minX = minY = maxRight = maxBottom = 0;
    offset = QPoint(20 - minX, 20 + bannerHeight - minY);
    size = QSize(maxRight - minX + 46, maxBottom - minY + 70 + bannerHeight);
}

} // namespace golf
