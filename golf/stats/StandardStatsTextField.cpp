/*
 * Draws a fixed-size table cell as a QLineEdit whose colours and font go through `look`. The
 * constructor and setEditable set the colours there, and changeEvent lets `look` act on each
 * change after QLineEdit has handled it. The border is painted by the cell itself, so the line
 * edit's own frame is off.
 */
#include "golf/stats/StandardStatsTextField.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"

#include <QPainter>

namespace golf {

StandardStatsTextField::StandardStatsTextField(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setAutoFillBackground(true);
    // The line, then an empty margin of 1 above and below, 3 at the sides.
    setContentsMargins(1, 1, 1, 1);
    setTextMargins(3, 1, 3, 1);
    look.set(*this, QPalette::Base, StandardApplicationSkin::TEXTFIELDBACKGROUNDCOLOR);
    look.set(*this, QPalette::Window, StandardApplicationSkin::TEXTFIELDBACKGROUNDCOLOR);
    look.set(*this, QPalette::Text, StandardApplicationSkin::TEXTFIELDFOREGROUNDCOLOR);
    look.setFont(*this, StandardApplicationSkin::STATSTEXTFIELDFONT());
    setFixedSize(WIDTH, HEIGHT);
}

void StandardStatsTextField::setBounds(QRect &r)
{
    forcedsize::placeWithSize(*this, r, WIDTH, HEIGHT);
}

void StandardStatsTextField::setBounds(int x, int y, int width, int height)
{
    // The size written back into this local rectangle is dropped; the caller sees no change.
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardStatsTextField::setEditable(bool editable)
{
    setReadOnly(!editable);
    const QColor &background = editable ? StandardApplicationSkin::TEXTFIELDBACKGROUNDCOLOR
                                        : StandardApplicationSkin::TEXTFIELDNOTEDITABLECOLOR;
    // Base and Window get the same colour, so the cell is even whichever role fills a part.
    look.set(*this, QPalette::Base, background);
    look.set(*this, QPalette::Window, background);
    update();
}

void StandardStatsTextField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(StandardApplicationSkin::TEXTFIELDBORDERCOLOR);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's size, so 69 x 19 puts the line on the
    // outermost pixels of 70 x 20.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StandardStatsTextField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    look.enforce(*this, *event);
}

} // namespace golf

#include "moc_StandardStatsTextField.cpp"
