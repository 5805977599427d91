#pragma once

#include "golf/print/PrintPageFrame.h"
#include "platform/Children.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace golf {

// The preview's canvas: one page frame drawn off-screen at 100 % (710 x
// 1040 units, the frame at (30, 30)), scaled smoothly to the zoom and drawn
// centred in the 710-unit width, 10 below the top. Its size follows the
// page picture so that the scroll pane scrolls over the whole page.
class StandardPrintPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int IMAGEWIDTH = 710;
    static constexpr int IMAGEHEIGHT = 1040;

    explicit StandardPrintPanel(QWidget *parent = nullptr);

    // Shows a frame (none: an empty canvas) at the zoom in percent.
    void setPage(std::unique_ptr<PrintPageFrame> frame, int zoom);

    int getScale() const { return scale; }
    // Where the page picture lies; empty without a page.
    QRect pictureRect() const;
    const QImage &picture() const { return image2; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend struct platform::Children<StandardPrintPanel>;

    std::unique_ptr<PrintPageFrame> page;
    QImage offImg;
    QImage image2;
    int scale = 50;
};

} // namespace golf
