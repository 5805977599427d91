#pragma once

#include <QImage>
#include <QTabBar>

namespace golf {

// The tabs of an ImageTest: each tab face is the skin's button image scaled
// into the tab; the selected tab of a pane with its tabs on top shows the
// pressed button image.
class ImageTabbedPaneUI : public QTabBar
{
    Q_OBJECT

public:
    explicit ImageTabbedPaneUI(QWidget *parent = nullptr);

    // The face a tab is drawn with.
    const QImage &faceOf(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    QImage h_image;
};

} // namespace golf
