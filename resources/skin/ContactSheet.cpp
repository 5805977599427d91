/*
 * Lays the skin pictures out on one sheet, in list order, eight to a row. Each picture is read
 * from the folder rather than drawn again, so the sheet shows what the files really hold, and one
 * that can't be read keeps its cell with a note in the label. Within a cell the order matters:
 * checkerboard, picture, label, then frame.
 */
#include "ContactSheet.h"

#include "ArtKit.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace golf::art {

QImage ContactSheet::build(const QList<SkinImage> &images, const QString &folder)
{
    const int columns = 8;
    const int cellW = 200, cellH = 150, labelH = 30;
    // Rounds up so that a part-filled last row gets its space: 9 images give (9 + 7) / 8 = 2 rows.
    const int rows = int((images.size() + columns - 1) / columns);
    QImage sheet(columns * cellW, rows * (cellH + labelH), QImage::Format_RGB32);
    sheet.fill(QColor(205, 205, 205));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(ArtKit::font(10, false));
    for (int i = 0; i < images.size(); ++i) {
        const SkinImage &item = images[i];
        const QRect cell((i % columns) * cellW, (i / columns) * (cellH + labelH), cellW, cellH + labelH);
        QImageReader reader(QDir(folder).filePath(item.fileName));
        const QImage picture = reader.read();
        // A checkerboard shows where a picture is see-through.
        for (int y = cell.top() + 4; y < cell.top() + cellH - 4; y += 8)
            for (int x = cell.left() + 4; x < cell.right() - 4; x += 8)
                if (((x - cell.left()) / 8 + (y - cell.top()) / 8) % 2)
                    p.fillRect(QRect(x, y, 8, 8), QColor(190, 190, 190));
        QString label = item.fileName;
        if (picture.isNull()) {
            label += QStringLiteral(" MISSING");
        } else {
            const QSize room(cellW - 12, cellH - 12);
            QSize shown = picture.size();
            // Pictures are only ever shrunk here. A 1432 x 71 banner is fitted into 188 x 138 and
            // comes out at 188 x 9.
            const bool scaled = shown.width() > room.width() || shown.height() > room.height();
            if (scaled)
                shown.scale(room, Qt::KeepAspectRatio);
            // Small pictures are shown at their real size and, beside it, magnified without smoothing.
            const int zoom = scaled
                ? 1
                : std::min({ 4, (room.width() - 8 - shown.width()) / std::max(1, shown.width()),
                    room.height() / std::max(1, shown.height()) });
            // An 18 x 18 icon gets zoom 4, so the copy takes 72 + 8 pixels and the pair starts 51
            // in. A 70 x 25 button gets zoom 1 and no copy.
            const int zoomW = zoom >= 2 ? shown.width() * zoom + 8 : 0;
            const int left = cell.left() + (cellW - shown.width() - zoomW) / 2;
            p.drawImage(QRect(left, cell.top() + (cellH - shown.height()) / 2, shown.width(), shown.height()),
                picture);
            if (zoom >= 2) {
                // Hard pixel edges are wanted for the magnified copy; smoothing goes back on
                // afterwards for later pictures that are shrunk.
                p.setRenderHint(QPainter::SmoothPixmapTransform, false);
                const QSize big = shown * zoom;
                p.drawImage(QRect(left + shown.width() + 8, cell.top() + (cellH - big.height()) / 2,
                                big.width(), big.height()),
                    picture);
                p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            }
            // Gives the size of the file's picture, not the size shown.
            label += QStringLiteral("\n%1 x %2 %3%4")
                         .arg(picture.width())
                         .arg(picture.height())
                         .arg(QString::fromLatin1(reader.format()))
                         .arg(scaled         ? QStringLiteral(" (shown smaller)")
                                 : zoom >= 2 ? QStringLiteral(" (and x%1)").arg(zoom)
                                             : QString());
        }
        p.setPen(Qt::black);
        p.drawText(QRect(cell.left() + 2, cell.top() + cellH, cellW - 4, labelH),
            Qt::AlignHCenter | Qt::AlignTop, label);
        p.setPen(QColor(160, 160, 160));
        // An outline one pixel wide reaches a pixel beyond its rectangle, so the rectangle is made
        // smaller to stay inside the cell.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    // Ends painting before the sheet is returned, as the painter object still exists at that
    // point.
    p.end();
    return sheet;
}

} // namespace golf::art
