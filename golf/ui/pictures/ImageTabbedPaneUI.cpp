#include "golf/ui/pictures/ImageTabbedPaneUI.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

ImageTabbedPaneUI::ImageTabbedPaneUI(QWidget *parent)
    : QTabBar(parent)
    , m_image(StandardApplicationSkin::BUTTONICON())
    , h_image(StandardApplicationSkin::BUTTONCLICKED())
{
    setDrawBase(false);
}

const QImage &ImageTabbedPaneUI::faceOf(int index) const
{
    const bool onTop = shape() == QTabBar::RoundedNorth || shape() == QTabBar::TriangularNorth;
    return onTop && index == currentIndex() ? h_image : m_image;
}

void ImageTabbedPaneUI::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        painter.fillRect(tab, palette().color(QPalette::Button));
        const QImage &face = faceOf(i);
        if (!face.isNull())
            painter.drawImage(tab.adjusted(1, 1, -1, -1), face);
        painter.setFont(font());
        // White on the button faces, as on the skin's buttons; without a face
        // the label colour keeps the text readable.
        painter.setPen(
            face.isNull() ? StandardApplicationSkin::LABELFOREGROUNDCOLOR : StandardApplicationSkin::WHITE);
        painter.drawText(tab, Qt::AlignCenter, tabText(i));
    }
}

} // namespace golf
