#include "golf/print/PageRenderer.h"

#include "golf/print/PrintPageFrame.h"
#include "golf/print/PrintPreviewRules.h"
#include "golf/print/PrintStyle.h"
#include "golf/print/PrintTableCell.h"
#include "golf/print/ScaledPrintPanel.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QPaintDevice>
#include <QPainter>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace golf {

namespace {

bool paintsPixels(const QPainter &painter)
{
    const int type = painter.device() ? painter.device()->devType() : 0;
    return type == QInternal::Image || type == QInternal::Pixmap;
}

void drawChildren(QPainter &painter, QWidget *component)
{
    for (QObject *child : component->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isHidden() && !widget->isWindow())
            PageRenderer::drawComponent(painter, widget, widget->pos());
    }
}

// The bottom-right corner of the children that are drawn, from (0, 0).
QSize contentSize(const QWidget *component)
{
    QSize size;
    for (const QObject *child : component->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isHidden() && !widget->isWindow())
            size = size.expandedTo(QSize(widget->geometry().right() + 1, widget->geometry().bottom() + 1));
    }
    return size;
}

// Text painted in pixels under a scale takes its glyph positions at its own
// size and rounds them to whole pixels at the scaled one (along the line
// too, when the line is turned), which breaks words apart. So the children
// of a turned or scaled panel are drawn at their own size, as on screen,
// into a picture that is then scaled down and turned whole. False when the
// painter's own transformation turns or shears, which this does not follow.
bool drawChildrenAsPicture(QPainter &painter, QWidget *component, double scale, bool turned)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return false;
    const QSize content = contentSize(component);
    if (content.isEmpty())
        return true;
    // Drawn no smaller than the device shows it.
    const double own = std::max(1.0, scale * std::max(device.m11(), device.m22()));
    QImage picture(QSize(int(std::ceil(content.width() * own)), int(std::ceil(content.height() * own))),
        QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter inner(&picture);
        inner.setRenderHints(painter.renderHints());
        inner.scale(own, own);
        drawChildren(inner, component);
    }
    const QSize shown(std::max(1, qRound(content.width() * scale * device.m11())),
        std::max(1, qRound(content.height() * scale * device.m22())));
    QImage scaled = picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPointF origin(0, 0);
    if (turned) {
        // A quarter right: content (x, y) lands at (width - scale y, scale x).
        scaled = scaled.transformed(QTransform().rotate(90));
        origin = QPointF(PrintPageFrame::MAINWIDTH - scale * content.height(), 0);
    }
    const QPointF at = device.map(origin);
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPoint(qRound(at.x()), qRound(at.y())), scaled);
    painter.restore();
    return true;
}

// A field whose text needs more than one line: the field without its text,
// then the lines in the middle of its text room.
void drawWrappedField(QPainter &painter, StandardTextField *field, const QStringList &lines, QPoint at)
{
    painter.save();
    painter.translate(at);
    {
        const QSignalBlocker quiet(field);
        const QString text = field->text();
        field->setText(QString());
        field->render(&painter, QPoint(), QRegion(),
            field->autoFillBackground() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        field->setText(text);
    }
    const QFontMetrics metrics(field->font());
    const QRect room = field->textRoom();
    const int block = metrics.height() + (int(lines.size()) - 1) * metrics.lineSpacing();
    int y = (field->height() - block) / 2;
    painter.setFont(field->font());
    painter.setPen(field->palette().color(QPalette::Text));
    const int horizontal = int(field->alignment() & Qt::AlignHorizontal_Mask);
    for (const QString &line : lines) {
        painter.drawText(QRect(room.left(), y, room.width(), metrics.height()),
            horizontal | Qt::AlignVCenter | Qt::TextSingleLine, line.trimmed());
        y += metrics.lineSpacing();
    }
    painter.restore();
}

} // namespace

QStringList PageRenderer::printedLines(const StandardTextField &field)
{
    const QFontMetrics metrics(field.font());
    const int room = field.textRoom().width();
    if (metrics.horizontalAdvance(field.text()) <= room)
        return { field.text() };
    const int capacity
        = std::max(1, (field.height() - 2 - metrics.height()) / std::max(1, metrics.lineSpacing()) + 1);
    QStringList lines = PrintTableCell::wrapped(field.text(), field.font(), room);
    if (lines.size() > capacity) {
        const QString rest = lines.mid(capacity - 1).join(QString());
        lines = lines.mid(0, capacity - 1);
        lines << metrics.elidedText(rest, Qt::ElideRight, room);
    }
    return lines;
}

void PageRenderer::drawComponent(QPainter &painter, QWidget *component, QPoint at)
{
    // Paper shows no tool tip: a field's whole text, in a smaller face where
    // its width cuts it, and wrapped where even the smallest that reads
    // cannot hold it on one line.
    if (auto *field = qobject_cast<StandardTextField *>(component)) {
        field->fitTextToRoom(SmallestFacePixels);
        if (field->echoMode() == QLineEdit::Normal) {
            const QStringList lines = printedLines(*field);
            if (lines.size() > 1) {
                drawWrappedField(painter, field, lines, at);
                return;
            }
        }
    }
    painter.save();
    painter.translate(at);
    // Only opaque widgets fill their background, as on screen.
    const QWidget::RenderFlags flags
        = component->autoFillBackground() ? QWidget::DrawWindowBackground : QWidget::RenderFlags();
    component->render(&painter, QPoint(), QRegion(), flags);
    const bool landscape = qobject_cast<LandscapePanel *>(component) != nullptr;
    const auto *scaled = qobject_cast<ScaledPrintPanel *>(component);
    const double scale = landscape ? double(LandscapePanel::ContentScale) : scaled ? scaled->getScale() : 1.0;
    // On paper the text is laid out anew for the printer; in pixels, as a
    // picture (see above).
    if ((landscape || scaled) && paintsPixels(painter)
        && drawChildrenAsPicture(painter, component, scale, landscape)) {
        painter.restore();
        return;
    }
    if (landscape) {
        painter.translate(PrintPageFrame::MAINWIDTH, 0);
        painter.scale(LandscapePanel::ContentScale, LandscapePanel::ContentScale);
        painter.rotate(90);
    }
    if (scaled)
        painter.scale(scaled->getScale(), scaled->getScale());
    drawChildren(painter, component);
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
