/*
 * Keeps its own pixmap and paints it unscaled from the top left corner, in place of QLabel's
 * drawing.
 */
#include "golf/ui/widgets/StandardIcon.h"

#include <QPainter>

namespace golf {

StandardIcon::StandardIcon(const QPixmap &icon, const QString &toolTip, QWidget *parent)
    : QLabel(parent)
    , icon(icon)
{
    setToolTip(toolTip);
    setPixmap(icon);
    resize(icon.size());
}

void StandardIcon::setIcon(const QPixmap &shown)
{
    icon = shown;
    setPixmap(icon);
    // A null pixmap has size 0 x 0, so the label shrinks to nothing.
    resize(icon.size());
    update();
}

void StandardIcon::paintEvent(QPaintEvent *)
{
    if (icon.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, icon);
}

} // namespace golf

#include "moc_StandardIcon.cpp"
