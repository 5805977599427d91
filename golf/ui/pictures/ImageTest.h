#pragma once

#include "platform/Children.h"

#include <QImage>
#include <QTabWidget>

namespace golf {

class ImageTabbedPaneUI;

// A tab pane painted with images: the pane image tiled over the whole
// pane, the tabs drawn by ImageTabbedPaneUI in the skin's label font.
class ImageTest : public QTabWidget
{
    Q_OBJECT

public:
    ImageTest(const QImage &tab, const QImage &tabHigh, const QImage &pane, QWidget *parent = nullptr);

    void setTabBackground(const QImage &tab, const QImage &tabHigh);
    void setPaneBackground(const QImage &pane);
    const QImage &getTabHighBackground() const { return m_tabHighBackground; }
    const QImage &getTabBackground() const { return m_tabBackground; }
    const QImage &getPaneBackground() const { return m_paneBackground; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend struct platform::Children<ImageTest>;

    QImage m_tabBackground;
    QImage m_tabHighBackground;
    QImage m_paneBackground;
    ImageTabbedPaneUI *look;
};

} // namespace golf
