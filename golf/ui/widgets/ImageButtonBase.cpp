/*
 * Turns mouse events into two flags, mouse-over and clicked, which a subclass can read when it
 * paints; each handler that sets them also asks for a repaint. Events go to QPushButton first and
 * then update the flags. Change events end in the locked look, which puts the button's own colours
 * back.
 */
#include "golf/ui/widgets/ImageButtonBase.h"

#include <QMouseEvent>
#include <QPainter>

namespace golf {

ImageButtonBase::ImageButtonBase(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAttribute(Qt::WA_Hover);
}

void ImageButtonBase::this_mouseEntered()
{
    mouseOver = true;
    update();
}

void ImageButtonBase::this_mouseExited()
{
    mouseOver = false;
    update();
}

void ImageButtonBase::this_mousePressed()
{
    clicked = true;
    // Releasing does not set this flag again, so the mouse-over look stays off after a click until
    // the next enter event.
    mouseOver = false;
    update();
}

void ImageButtonBase::this_mouseReleased()
{
    clicked = false;
    update();
}

void ImageButtonBase::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    this_mouseEntered();
}

void ImageButtonBase::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    this_mouseExited();
}

void ImageButtonBase::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    // Other mouse buttons leave the flags as they are.
    if (event->button() == Qt::LeftButton)
        this_mousePressed();
}

void ImageButtonBase::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        this_mouseReleased();
}

void ImageButtonBase::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    look.enforce(*this, *event);
}

void ImageButtonBase::drawFace(QPainter &painter, const QImage &image) const
{
    if (image.isNull() || width() <= 0 || height() <= 0)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
}

} // namespace golf

#include "moc_ImageButtonBase.cpp"
