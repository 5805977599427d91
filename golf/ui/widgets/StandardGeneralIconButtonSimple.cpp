/*
 * Paints one image inside a coloured frame that tells the button's state. The frame depends on the
 * owner's selected flag and on the press and mouse state from ImageButtonBase, all read afresh at
 * each repaint.
 */
#include "golf/ui/widgets/StandardGeneralIconButtonSimple.h"

#include "golf/ui/widgets/ForcedSize.h"

#include <QPainter>

namespace golf {

StandardGeneralIconButtonSimple::StandardGeneralIconButtonSimple(
    const QImage &normalImage, const QImage &greyImage, const QString &toolTip, QWidget *parent)
    : ImageButtonBase(QString(), parent)
    , normalImage(normalImage)
    , greyImage(greyImage)
{
    setToolTip(toolTip);
    setFixedSize(WIDTH, HEIGHT);
}

void StandardGeneralIconButtonSimple::setBounds(QRect &r)
{
    forcedsize::placeWithSize(*this, r, WIDTH, HEIGHT);
}

void StandardGeneralIconButtonSimple::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardGeneralIconButtonSimple::setSelected(bool isSelected)
{
    selected = isSelected;
    update();
}

void StandardGeneralIconButtonSimple::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!isEnabled()) {
        if (!greyImage.isNull())
            painter.drawImage(1, 1, greyImage);
        // Leaving here means a disabled button has no frame, even while selected.
        return;
    }
    if (!normalImage.isNull())
        painter.drawImage(1, 1, normalImage);
    painter.setBrush(Qt::NoBrush);
    // Press and hover win over selected; the inner yellow line is what tells them apart.
    if (isClicked() || isMouseOver()) {
        painter.setPen(QColor(255, 0, 0));
        painter.drawRect(0, 0, width() - 1, height() - 1);
        painter.setPen(QColor(255, 255, 0));
        // A one-pixel outline covers one pixel more than the size given: 20 - 3 = 17 from 1 ends
        // at 18, just inside the red line at 19.
        painter.drawRect(1, 1, width() - 3, height() - 3);
    } else if (selected) {
        painter.setPen(QColor(255, 0, 0));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

} // namespace golf

#include "moc_StandardGeneralIconButtonSimple.cpp"
