#include "golf/print/PageRenderer.h"

#include "golf/print/PrintPageFrame.h"
#include "golf/print/PrintPreviewRules.h"
#include "golf/print/PrintStyle.h"
#include "golf/print/ScaledPrintPanel.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QPainter>
#include <QWidget>

namespace golf {

void PageRenderer::drawComponent(QPainter &painter, QWidget *component, QPoint at)
{
    // Paper shows no tool tip: a field's whole text, in a smaller face where
    // its width cuts it.
    if (auto *field = qobject_cast<StandardTextField *>(component))
        field->fitTextToRoom();
    painter.save();
    painter.translate(at);
    // Only opaque widgets fill their background, as on screen.
    const QWidget::RenderFlags flags
        = component->autoFillBackground() ? QWidget::DrawWindowBackground : QWidget::RenderFlags();
    component->render(&painter, QPoint(), QRegion(), flags);
    if (qobject_cast<LandscapePanel *>(component)) {
        painter.translate(PrintPageFrame::MAINWIDTH, 0);
        painter.scale(LandscapePanel::ContentScale, LandscapePanel::ContentScale);
        painter.rotate(90);
    }
    if (const auto *scaled = qobject_cast<ScaledPrintPanel *>(component))
        painter.scale(scaled->getScale(), scaled->getScale());
    for (QObject *child : component->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isHidden() && !widget->isWindow())
            drawComponent(painter, widget, widget->pos());
    }
    painter.restore();
}

QPicture PageRenderer::record(QWidget *frame)
{
    QPicture picture;
    QPainter painter(&picture);
    drawComponent(painter, frame, QPoint());
    painter.end();
    return picture;
}

QImage PageRenderer::drawPagePreview(QWidget *frame)
{
    QImage image(PrintPreviewRules::ImageWidth, PrintPreviewRules::ImageHeight, QImage::Format_RGB32);
    image.fill(PrintStyle::pageColour());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (frame)
        drawComponent(painter, frame, QPoint(30, 30));
    return image;
}

} // namespace golf
