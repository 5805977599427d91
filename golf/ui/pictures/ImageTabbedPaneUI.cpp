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
        // The selected tab stands taller than the others, its text in the
        // buttons' highlight yellow.
        const bool selected = i == currentIndex();
        const QRect tab = selected ? tabRect(i) : tabRect(i).adjusted(0, 3, 0, 0);
        painter.fillRect(tabRect(i), palette().color(QPalette::Window));
        painter.fillRect(tab, palette().color(QPalette::Button));
        const QImage &face = faceOf(i);
        if (!face.isNull())
            painter.drawImage(tab.adjusted(1, 1, -1, -1), face);
        painter.setFont(font());
        // White on the button faces, as on the skin's buttons; without a face
        // the label colour keeps the text readable.
        const QColor onFace = selected ? QColor(255, 255, 0) : StandardApplicationSkin::WHITE;
        painter.setPen(face.isNull() ? StandardApplicationSkin::LABELFOREGROUNDCOLOR : onFace);
        painter.drawText(tab, Qt::AlignCenter, tabText(i));
    }
}

} // namespace golf

#include "moc_ImageTabbedPaneUI.cpp"
