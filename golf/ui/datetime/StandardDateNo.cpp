/*
 * Paints a day cell in layers: the label draws its background and calendar picture, then the
 * border and number go on top. The look setters meet in one helper, which recolours, sets border
 * and font and picks the picture again from the selected and entries flags. Mouse events only
 * become signals; the cell never changes its own look in answer to them.
 */
#include "golf/ui/datetime/StandardDateNo.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QMouseEvent>
#include <QPainter>

namespace golf {

StandardDateNo::StandardDateNo(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    // Without this the palette's window colour, which tells the states apart, would not be filled
    // in.
    setAutoFillBackground(true);
    setNotSelected();
}

void StandardDateNo::setText(const QString &number)
{
    // Kept out of the label's own text, because a QLabel shows either text or a pixmap and setting
    // one clears the other.
    text = number;
    update();
}

void StandardDateNo::setSelectedHover()
{
    // Null keeps the present background and the selected flag is untouched, so a hover ends only
    // when one of the plain setters is called.
    setLook(nullptr, true, StandardApplicationSkin::DATESELECTEDFONT());
}

void StandardDateNo::setSelected()
{
    // Set before the look, since the picture is chosen from this flag.
    selected = true;
    setLook(&StandardApplicationSkin::DATESELECTED, true, StandardApplicationSkin::DATESELECTEDFONT());
}

void StandardDateNo::setNotSelectedHover()
{
    setLook(nullptr, true, StandardApplicationSkin::DATESELECTEDFONT());
}

void StandardDateNo::setNotSelectedDiaryItems()
{
    selected = false;
    setLook(&StandardApplicationSkin::DBOGEY, false, StandardApplicationSkin::DATENOTSELECTEDFONT());
}

void StandardDateNo::setNotSelected()
{
    selected = false;
    setLook(&StandardApplicationSkin::DATENOTSELECTED, false, StandardApplicationSkin::DATENOTSELECTEDFONT());
}

void StandardDateNo::setHasEntries(bool entries)
{
    hasEntries = entries;
    showPicture();
}

void StandardDateNo::setLook(const QColor *background, bool withBorder, const QFont &font)
{
    if (background) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, *background);
        setPalette(colours);
    }
    border = withBorder;
    setFont(font);
    showPicture();
    update();
}

void StandardDateNo::showPicture()
{
    // Selected wins over entries, so a chosen day with entries shows the selected picture.
    setPixmap(selected   ? StandardApplicationSkin::CALENDARSELECTED()
            : hasEntries ? StandardApplicationSkin::CALENDARENTIRES()
                         : StandardApplicationSkin::CALENDARBASIC());
}

void StandardDateNo::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    if (border) {
        painter.setPen(Qt::black);
        // One less each way, as a one-pixel outline is drawn on the far edge itself.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    painter.setFont(font());
    painter.setPen(StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    // Centred on x = 15 with the baseline at y = 14: a number 12 pixels wide starts at 9.
    painter.drawText(15 - painter.fontMetrics().horizontalAdvance(text) / 2, 14, text);
}

void StandardDateNo::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Letting go outside the cell is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void StandardDateNo::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void StandardDateNo::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit mouseExited();
}

} // namespace golf

#include "moc_StandardDateNo.cpp"
