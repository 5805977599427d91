/*
 * Converts a picture to a QImage once, when it is changed, and paints from that copy, so a repaint
 * converts nothing.
 */
#include "golf/ui/pictures/StandardPicture.h"

#include "golf/ui/pictures/PictureBoxRules.h"
#include "golf/ui/pictures/PictureImages.h"

#include <QPainter>

namespace golf {

const QColor StandardPicture::GROUND(200, 200, 200);

StandardPicture::StandardPicture(const QSize &size, QWidget *parent)
    : QWidget(parent)
    , size(size)
{
    setFixedSize(size);
}

void StandardPicture::changeImage(GolfPicturePtr picture)
{
    image = std::move(picture);
    shown = image ? PictureImages::getImage(*image) : QImage();
    update();
}

void StandardPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The member named size hides QWidget's function, hence the qualified call.
    const QSize box = QWidget::size();
    painter.fillRect(rect(), GROUND);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    if (!shown.isNull()) {
        painter.drawImage(PictureBoxRules::imageRect(box, shown.size()).topLeft(), shown);
        painter.drawRect(PictureBoxRules::imageFrame(box, shown.size()));
    }
    // Drawn last, so the box frame stays on top of a picture that reaches the edge.
    painter.drawRect(PictureBoxRules::boxFrame(box));
}

} // namespace golf

#include "moc_StandardPicture.cpp"
