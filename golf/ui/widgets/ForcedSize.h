#pragma once

#include <QRect>
#include <QWidget>

namespace golf::forcedsize {

// The caller's rectangle takes the forced height, then the widget its
// position and size, so the caller may reuse the rectangle.
inline void placeWithHeight(QWidget &widget, QRect &r, int height)
{
    r.setHeight(height);
    widget.setGeometry(r);
}

inline void placeWithSize(QWidget &widget, QRect &r, int width, int height)
{
    r.setSize(QSize(width, height));
    widget.setGeometry(r);
}

} // namespace golf::forcedsize
