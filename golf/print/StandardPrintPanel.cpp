/*
 * Keeps a page picture that is rendered in setPage, so that a repaint only copies the scaled
 * image. setPage renders, scales, resizes and then asks for a repaint. pictureRect works out the
 * position from the same zoom, which keeps the painted picture and the reported rectangle in step.
 */
#include "golf/print/StandardPrintPanel.h"

#include "golf/print/PageRenderer.h"
#include "golf/print/PrintPreviewRules.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

StandardPrintPanel::StandardPrintPanel(QWidget *parent)
    : QWidget(parent)
{
    resize(1000, 1000);
}

void StandardPrintPanel::setPage(std::unique_ptr<PrintPageFrame> frame, int zoom)
{
    page = std::move(frame);
    scale = zoom;
    if (page) {
        offImg = PageRenderer::drawPagePreview(page.get());
        const QSize size = PrintPreviewRules::pictureSize(scale);
        image2 = offImg.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        // With both images cleared, pictureRect is empty and paintEvent fills just the background,
        // though the canvas still takes its size from the zoom.
        offImg = QImage();
        image2 = QImage();
    }
    resize(PrintPreviewRules::canvasSize(scale));
    update();
}

QRect StandardPrintPanel::pictureRect() const
{
    if (image2.isNull())
        return {};
    return { QPoint(PrintPreviewRules::pictureX(scale), PrintPreviewRules::PictureY), image2.size() };
}

void StandardPrintPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), StandardApplicationSkin::PRINTPREVIEWBACKGROUND);
    if (!image2.isNull())
        painter.drawImage(pictureRect().topLeft(), image2);
}

} // namespace golf

#include "moc_StandardPrintPanel.cpp"
