#include "golf/print/PrintTableCell.h"

#include "golf/print/PrintStyle.h"

#include <QFontMetrics>
#include <QPainter>

namespace golf {

PrintTableCell::PrintTableCell(const QString &text, Qt::Alignment alignment, QWidget *parent)
    : QLabel(parent)
    , background(PrintStyle::pageColour())
    , border(PrintStyle::tableLineColour())
{
    setTextFormat(Qt::PlainText);
    setText(text);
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

void PrintTableCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background);
    painter.setPen(border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(PrintStyle::titleColour());
    painter.setFont(font());
    const int side = Inset + Padding;
    const QRect inside = rect().adjusted(side, Inset, -side, -Inset);
    const QString shown = text().startsWith(QLatin1Char(' ')) ? text().mid(1) : text();
    painter.drawText(inside, int(alignment()) | Qt::TextSingleLine, shortened(shown, font(), inside.width()));
}

} // namespace golf
