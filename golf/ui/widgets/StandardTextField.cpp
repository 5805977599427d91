/*
 * A line edit that draws its own border and, while read-only and unfocused, its own shortened
 * text. textRoom is the shared measure: elides, shownText, fitTextToRoom, the tool tip and the
 * painting all take the text's width from it, so they agree on what is cut. Colours go through the
 * look member, which changeEvent asks to enforce them after each change.
 */
#include "golf/ui/widgets/StandardTextField.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/CutTextTip.h"
#include "golf/ui/widgets/FieldText.h"
#include "golf/ui/widgets/FocusCommit.h"
#include "golf/ui/widgets/ForcedSize.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace golf {

const QColor StandardTextField::EDITABLEBORDER(150, 150, 255);
const QColor StandardTextField::READONLYBORDER(0, 0, 0);

StandardTextField::StandardTextField(QWidget *parent)
    : StandardTextField(QString(), parent)
{
}

StandardTextField::StandardTextField(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    // The native frame is off because paintEvent draws the border.
    setFrame(false);
    setAutoFillBackground(true);
    // One pixel of border, then the inner margin.
    fieldtext::setSkinRoom(*this, 1, 1);
    fieldtext::showStartWhenSet(*this);
    look.set(*this, QPalette::Base, StandardApplicationSkin::WHITE);
    look.set(*this, QPalette::Window, StandardApplicationSkin::WHITE);
    look.set(*this, QPalette::Text, StandardApplicationSkin::TEXTFIELDFOREGROUNDCOLOR);
    setFont(StandardApplicationSkin::TEXTFIELDFONT());
    setFixedHeight(HEIGHT);
}

void StandardTextField::setBounds(QRect &r)
{
    forcedsize::placeWithHeight(*this, r, HEIGHT);
}

void StandardTextField::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

// Sets both backgrounds back to white, which ends a heading's background; a heading's text colour
// stays. The repaint is needed for the border too, whose colour follows the read-only state.
void StandardTextField::setEditable(bool editable)
{
    setReadOnly(!editable);
    look.set(*this, QPalette::Base, StandardApplicationSkin::WHITE);
    look.set(*this, QPalette::Window, StandardApplicationSkin::WHITE);
    update();
}

void StandardTextField::setHeadingColours(const QColor &background, const QColor &text)
{
    look.set(*this, QPalette::Base, background);
    look.set(*this, QPalette::Window, background);
    look.set(*this, QPalette::Text, text);
    update();
}

QColor StandardTextField::borderColor() const
{
    return isReadOnly() ? READONLYBORDER : EDITABLEBORDER;
}

// Starts from the style's contents rectangle, takes off the text margins, then 2 more pixels at
// each side, the horizontal margin QLineEdit keeps inside them.
QRect StandardTextField::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(2, 0, -2, 0);
}

// With the focus the field must scroll, so that the user can reach the whole text, and in a
// password mode the plain text must not be painted.
bool StandardTextField::elides() const
{
    return isReadOnly() && !hasFocus() && echoMode() == Normal
        && CutTextTip::isCut(fontMetrics(), text(), textRoom().width());
}

QString StandardTextField::shownText() const
{
    return elides() ? fontMetrics().elidedText(text(), Qt::ElideRight, textRoom().width()) : text();
}

// Leaves the font alone when the text already fits. A text cut at 11 and 10 pixels but not at 9
// ends at 9; one still cut at the smallest size stays cut. A font sized in points has a pixel size
// of -1, so the loop does not run for it.
void StandardTextField::fitTextToRoom(int smallest)
{
    if (echoMode() != Normal)
        return;
    QFont face = font();
    const int room = textRoom().width();
    while (face.pixelSize() > smallest && CutTextTip::isCut(QFontMetrics(face), text(), room))
        face.setPixelSize(face.pixelSize() - 1);
    if (face != font())
        setFont(face);
}

bool StandardTextField::event(QEvent *event)
{
    // The echo mode check keeps a hidden password out of the tool tip.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && echoMode() == Normal) {
        if (CutTextTip::show(*static_cast<QHelpEvent *>(event), *this, fontMetrics(), text(), textRoom()))
            return true;
    }
    return QLineEdit::event(event);
}

void StandardTextField::paintEvent(QPaintEvent *event)
{
    if (!elides()) {
        QLineEdit::paintEvent(event);
    } else {
        // This painter ends with its block, before the border's painter begins: a widget takes
        // only one active painter at a time.
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
        painter.setFont(font());
        painter.drawText(textRoom(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), shownText());
    }
    QPainter painter(this);
    painter.setPen(borderColor());
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1: a
    // field 100 by 20 is drawn as 99 by 19 and fills pixels 0 to 99 and 0 to 19. It is drawn last
    // so that neither way of painting the text covers it.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StandardTextField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    look.enforce(*this, *event);
}

void StandardTextField::focusOutEvent(QFocusEvent *event)
{
    // The base class handles the loss of focus first, so receivers of focusLost find the field
    // already in its unfocused state.
    QLineEdit::focusOutEvent(event);
    if (focuscommit::commitsOnFocusOut(*this))
        emit focusLost();
}

} // namespace golf

#include "moc_StandardTextField.cpp"
