/*
 * Paints a toggle button from images it holds, picking one at each repaint from the owner's
 * selected flag and the press and mouse state kept by ImageButtonBase. setSelected stores the flag
 * and asks for a repaint; nothing here flips it on a click, so the owner has to.
 */
#include "golf/ui/widgets/StandardGeneralIconButton.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"

#include <QPainter>

namespace golf {

StandardGeneralIconButton::StandardGeneralIconButton(DialogMode mode, const QImage &selectedImage,
    const QImage &selectedOverImage, const QImage &notSelectedImage, const QImage &notSelectedOverImage,
    const QString &toolTip, QWidget *parent)
    : ImageButtonBase(QString(), parent)
    , mode(mode)
    , selectedImage(selectedImage)
    , selectedOverImage(selectedOverImage)
    , notSelectedImage(notSelectedImage)
    , notSelectedOverImage(notSelectedOverImage)
{
    setToolTip(toolTip);
    look.set(*this, QPalette::Button, StandardApplicationSkin::WHITE);
    look.set(*this, QPalette::Window, StandardApplicationSkin::WHITE);
    setFixedSize(WIDTH, HEIGHT);
}

void StandardGeneralIconButton::setBounds(QRect &r)
{
    forcedsize::placeWithSize(*this, r, WIDTH, HEIGHT);
}

void StandardGeneralIconButton::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardGeneralIconButton::setSelected(bool isSelected)
{
    selected = isSelected;
    update();
}

void StandardGeneralIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fill comes first, so clear parts of an image show the Button colour set in the
    // constructor.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // Selected is tested before the mouse, so a selected button keeps this face while hovered.
    if (selected || isClicked())
        drawFace(painter, selectedImage);
    else if (isMouseOver())
        drawFace(painter, notSelectedOverImage);
    else
        drawFace(painter, notSelectedImage);
}

} // namespace golf

#include "moc_StandardGeneralIconButton.cpp"
