/*
 * Paints a player's photo, or a substitute picture, in a fixed frame. The photo is fetched at each
 * paint, so a change to the shared player shows at the next repaint.
 */
#include "golf/screens/players/StandardPlayerPicture.h"

#include "golf/ui/pictures/PictureImages.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

StandardPlayerPicture::StandardPlayerPicture(QWidget *parent)
    : QWidget(parent)
{
    resize(WIDTH, HEIGHT);
}

void StandardPlayerPicture::changePlayer(GolfPlayerPtr player)
{
    Player = std::move(player);
    update();
}

void StandardPlayerPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box(1, 1, 54, 65);
    const QImage photo = Player ? PictureImages::getPhoto(*Player) : QImage();
    // No player and no photo both end up as a null image and take the substitute.
    const QImage &shown = photo.isNull() ? StandardApplicationSkin::PLAYERUNKNOWN() : photo;
    if (!shown.isNull())
        painter.drawImage(box, shown.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.setPen(Qt::black);
    // A one-pixel outline of 54 x 65 covers 55 x 66 pixels, exactly the widget's size.
    painter.drawRect(0, 0, 54, 65);
}

} // namespace golf

#include "moc_StandardPlayerPicture.cpp"
