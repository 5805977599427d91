/*
 * Paints a tab widget's background with a tiled image and outlines the pane, or leaves painting to
 * QTabWidget when that image is empty. Changing an image schedules a repaint.
 */
#include "golf/ui/pictures/ImageTest.h"

#include "golf/ui/pictures/ImageTabbedPaneUI.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace golf {

ImageTest::ImageTest(const QImage &tab, const QImage &tabHigh, const QImage &pane, QWidget *parent)
    : QTabWidget(parent)
    , m_tabBackground(tab)
    , m_tabHighBackground(tabHigh)
    , m_paneBackground(pane)
    , look(new ImageTabbedPaneUI(this))
{
    // Qt requires the tab bar to be replaced before the first tab is added, so it happens in the
    // constructor.
    setTabBar(look);
    setFont(StandardApplicationSkin::LABELFONT());
    // The bar draws its texts with its own font(), so it is given the font explicitly.
    look->setFont(StandardApplicationSkin::LABELFONT());
}

void ImageTest::setTabBackground(const QImage &tab, const QImage &tabHigh)
{
    m_tabBackground = tab;
    m_tabHighBackground = tabHigh;
    update();
}

void ImageTest::setPaneBackground(const QImage &pane)
{
    m_paneBackground = pane;
    update();
}

void ImageTest::paintEvent(QPaintEvent *event)
{
    // A null image has width and height 0 and ends up here.
    if (m_paneBackground.width() <= 0 || m_paneBackground.height() <= 0) {
        QTabWidget::paintEvent(event);
        return;
    }
    // The style's own pane frame would fill the pane over the tiles: only
    // its outline is drawn here.
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), QPixmap::fromImage(m_paneBackground));
    QStyleOptionTabWidgetFrame frame;
    initStyleOption(&frame);
    const QRect pane = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &frame, this);
    painter.setPen(palette().color(QPalette::Mid));
    // A 1-pixel pen covers one pixel more each way, so a 200 x 100 pane needs a 199 x 99
    // rectangle.
    painter.drawRect(pane.adjusted(0, 0, -1, -1));
}

} // namespace golf

#include "moc_ImageTest.cpp"
