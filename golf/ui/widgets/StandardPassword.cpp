/*
 * A password field that draws its own border and swaps its colours with its read-only state. The
 * colours go through look, which changeEvent calls on again after each change the widget is told
 * of. Leaving the field can end in focusLost, which owners can use to take over what was typed.
 */
#include "golf/ui/widgets/StandardPassword.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/FieldText.h"
#include "golf/ui/widgets/FocusCommit.h"
#include "golf/ui/widgets/ForcedSize.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QPainter>

namespace golf {

StandardPassword::StandardPassword(QWidget *parent)
    : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    // The built-in frame is off because paintEvent draws the border itself.
    setFrame(false);
    setAutoFillBackground(true);
    fieldtext::setSkinRoom(*this, StandardApplicationSkin::TEXTFIELDBORDERWIDTH, 1);
    setFieldBackground(StandardApplicationSkin::TEXTFIELDBACKGROUNDCOLOR);
    look.set(*this, QPalette::Text, StandardApplicationSkin::TEXTFIELDFOREGROUNDCOLOR);
    setFont(StandardApplicationSkin::TEXTFIELDFONT());
    setFixedHeight(HEIGHT);
}

void StandardPassword::setBounds(QRect &r)
{
    forcedsize::placeWithHeight(*this, r, HEIGHT);
}

void StandardPassword::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardPassword::setEditable(bool editable)
{
    // The read-only flag also picks the border colour in paintEvent, so background and border
    // change together.
    setReadOnly(!editable);
    setFieldBackground(editable ? StandardApplicationSkin::TEXTFIELDBACKGROUNDCOLOR
                                : StandardApplicationSkin::TEXTFIELDNOTEDITABLECOLOR);
}

void StandardPassword::setFieldBackground(const QColor &colour)
{
    look.set(*this, QPalette::Base, colour);
    look.set(*this, QPalette::Window, colour);
    update();
}

void StandardPassword::paintEvent(QPaintEvent *event)
{
    // The field paints first, so the border lies on top of its background.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    // While editable it reads as editable as the text fields beside it.
    painter.setPen(
        isReadOnly() ? StandardApplicationSkin::TEXTFIELDBORDERCOLOR : StandardTextField::EDITABLEBORDER);
    painter.setBrush(Qt::NoBrush);
    // The outline reaches one pixel past the size given, so without the -1 its right and bottom
    // lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StandardPassword::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    look.enforce(*this, *event);
}

void StandardPassword::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Not each loss of focus counts: the helper decides whether this one is signalled.
    if (focuscommit::commitsOnFocusOut(*this))
        emit focusLost();
}

} // namespace golf

#include "moc_StandardPassword.cpp"
