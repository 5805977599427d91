#include "golf/ui/pictures/ImageTest.h"

#include "golf/ui/pictures/ImageTabbedPaneUI.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

ImageTest::ImageTest(const QImage &tab, const QImage &tabHigh, const QImage &pane, QWidget *parent)
    : QTabWidget(parent)
    , m_tabBackground(tab)
    , m_tabHighBackground(tabHigh)
    , m_paneBackground(pane)
    , look(new ImageTabbedPaneUI(this))
{
    setTabBar(look);
    setFont(StandardApplicationSkin::LABELFONT());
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
    if (m_paneBackground.width() > 0 && m_paneBackground.height() > 0) {
        QPainter painter(this);
        painter.drawTiledPixmap(rect(), QPixmap::fromImage(m_paneBackground));
    }
    QTabWidget::paintEvent(event);
}

} // namespace golf
