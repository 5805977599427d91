#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace golf {

// The sizing rule of every dialog: the content block (the unnamed widgets'
// rectangles) moves so that it starts 20 pixels in from the left and 20 below
// the banner, and the dialog keeps 26 more pixels on the right and 50 below.
class StandardDialogLayout
{
public:
    StandardDialogLayout(const QList<QRect> &content, int bannerHeight);

    // What to add to every content widget's position.
    QPoint shift() const { return offset; }
    QSize dialogSize() const { return size; }
    // The Print and Help buttons' rectangles before the small button forces
    // their height.
    QRect printButton() const { return QRect(size.width() - 140, 10, 50, 60); }
    QRect helpButton() const { return QRect(size.width() - 80, 10, 50, 60); }

private:
    QPoint offset;
    QSize size;
};

} // namespace golf
