/*
 * Draws one table cell and decides how its text fits: whole, wrapped over several lines or cut
 * with an ellipsis. paintEvent asks shownLines for the lines, which measures the text against the
 * cell's present size and uses wrapped and shortened to break or cut it. The static helpers need
 * no widget, so a table can work out its row heights with the same rules before a cell exists.
 */
#include "golf/print/PrintTableCell.h"

#include "golf/print/PrintStyle.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace golf {

PrintTableCell::PrintTableCell(const QString &text, Qt::Alignment alignment, QWidget *parent)
    : QLabel(parent)
    , background(PrintStyle::pageColour())
    , border(PrintStyle::tableLineColour())
{
    // Plain text keeps a value with markup characters, such as "<b>", from being read as rich
    // text.
    setTextFormat(Qt::PlainText);
    setText(text);
    // Only the horizontal part of the caller's alignment counts; the vertical part is replaced by
    // centring.
    setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    setWordWrap(false);
    setFont(PrintStyle::labelFont());
}

void PrintTableCell::setBackground(bool shaded)
{
    background = shaded ? PrintStyle::tableTone() : PrintStyle::pageColour();
    update();
}

void PrintTableCell::setColours(const QColor &fill, const QColor &line)
{
    background = fill;
    border = line;
    update();
}

QString PrintTableCell::shortened(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The leading space is padding: a text that fits without it gives that
    // up rather than its end.
    const QString unpadded = text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
    if (metrics.horizontalAdvance(unpadded) <= width)
        return unpadded;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QStringList PrintTableCell::wrapped(const QString &text, const QFont &font, int width)
{
    // Lines break after a space, or else after the '@', '.', '-' or '/' of
    // an address or a joined name; a piece wider than a line on its own
    // breaks between characters.
    const QFontMetrics metrics(font);
    // At least one unit of room, so a zero or negative width still gives lines, one character each
    // at worst.
    const int room = std::max(1, width);
    // Measured without the spaces at the ends: the space a line breaks after must not push its
    // last word to the next line.
    const auto fits = [&](const QString &line) { return metrics.horizontalAdvance(line.trimmed()) <= room; };
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        piece += c;
        if (c == QLatin1Char(' ') || c == QLatin1Char('@') || c == QLatin1Char('.') || c == QLatin1Char('-')
            || c == QLatin1Char('/')) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    QStringList lines;
    QString line;
    for (const QString &next : pieces) {
        // With room for five equally wide characters, "ab cdefghi" gives "ab ", "cdefg" and "hi":
        // the long piece starts a line of its own and is split there, and its remainder stays open
        // for the next piece.
        if (fits(line + next)) {
            line += next;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        for (const QChar c : next) {
            // The test for an empty line lets a character wider than the room stand alone instead
            // of adding a blank line before it.
            if (!line.isEmpty() && !fits(line + c)) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    }
    // An empty text still gives one empty line, so callers can count on at least one.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

int PrintTableCell::extraHeight(const QFont &font, int lines)
{
    return std::max(0, lines - 1) * QFontMetrics(font).lineSpacing();
}

// Depends on the cell's width and height, so the geometry has to be set before the result means
// anything.
QStringList PrintTableCell::shownLines() const
{
    const QString shown = text().startsWith(QLatin1Char(' ')) ? text().mid(1) : text();
    const int room = textWidth();
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(shown) <= room)
        return { shown };
    // The first line takes the font's height and each further one a line spacing. With both at 16,
    // a cell 20 high gives (20 - 2 - 16) / 16 + 1 = 1 line and one 36 high gives 2.
    const int capacity
        = std::max(1, (height() - 2 * Inset - metrics.height()) / std::max(1, metrics.lineSpacing()) + 1);
    QStringList lines = wrapped(shown, font(), room);
    if (capacity == 1 || lines.size() <= 1)
        return { shortened(shown, font(), room) };
    if (lines.size() > capacity) {
        // The lines that find no place are joined again and cut as one, so the last line is filled
        // as far as it goes before the ellipsis. With 4 lines and room for 2, the first stays and
        // the other 3 are joined.
        const QString rest = lines.mid(capacity - 1).join(QString());
        lines = lines.mid(0, capacity - 1);
        lines << metrics.elidedText(rest, Qt::ElideRight, room);
    }
    return lines;
}

void PrintTableCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background);
    painter.setPen(border);
    // A one-unit pen draws the right and bottom edges one unit outside the rectangle's size, so
    // without the -1 they would fall outside the cell.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(PrintStyle::titleColour());
    painter.setFont(font());
    const int side = Inset + Padding;
    const QRect inside = rect().adjusted(side, Inset, -side, -Inset);
    const QStringList lines = shownLines();
    // The lines stand as a block in the middle of the cell.
    const int step = fontMetrics().lineSpacing();
    const int block = fontMetrics().height() + (int(lines.size()) - 1) * step;
    int y = inside.top() + (inside.height() - block) / 2;
    const int horizontal = int(alignment() & Qt::AlignHorizontal_Mask);
    for (const QString &line : lines) {
        const QRect band(inside.left(), y, inside.width(), fontMetrics().height());
        // Wrapped lines keep the space they broke after; drawn with it, centred and right-aligned
        // lines would sit off their place.
        painter.drawText(band, horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
            lines.size() > 1 ? line.trimmed() : line);
        y += step;
    }
}

} // namespace golf

#include "moc_PrintTableCell.cpp"
