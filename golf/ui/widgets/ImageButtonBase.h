#pragma once

#include "golf/ui/widgets/LockedLook.h"

#include <QPushButton>

namespace golf {

// What the skin's image buttons share: the mouseOver and clicked flags that
// the mouse drives (entering sets mouseOver, leaving clears it, pressing sets
// clicked and clears mouseOver, releasing clears clicked; each repaints) and
// a background that cannot be changed from outside.
class ImageButtonBase : public QPushButton
{
    Q_OBJECT
public:
    bool isMouseOver() const { return mouseOver; }
    bool isClicked() const { return clicked; }

protected:
    explicit ImageButtonBase(const QString &text, QWidget *parent);

    void this_mouseEntered();
    void this_mouseExited();
    void this_mousePressed();
    void this_mouseReleased();

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Draws `image` scaled to the whole button; an empty image draws nothing.
    void drawFace(QPainter &painter, const QImage &image) const;

    LockedLook look { { QPalette::Button, QPalette::Window }, LockedLook::Font::Free };

private:
    bool mouseOver = false;
    bool clicked = false;
};

} // namespace golf
