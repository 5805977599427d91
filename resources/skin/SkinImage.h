#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

namespace golf::art {

// One file of the skin: its name (the extension gives the format), its size, what it shows,
// the colour it is usually shown on (edge pixels of a see-through GIF are blended over it) and
// the drawing code that paints it on a transparent canvas of that size.
struct SkinImage
{
    QString fileName;
    QSize size;
    QString shows;
    QColor matte;
    std::function<void(QPainter &, const QSize &)> draw;

    // The painted picture, antialiased.
    QImage render() const;
};

} // namespace golf::art
