/*
 * Draws a small score card cell: a line edit with a black outline and a score marker laid over it.
 * The colour setters store their state and applyColours derives the palette from it, so colours
 * are to be changed through them. Focus events select the old value of an editable cell on entry
 * and report entry and exit as signals.
 */
#include "golf/screens/courses/StandardCardNumberTextfield.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/FieldText.h"
#include "golf/ui/widgets/FocusCommit.h"
#include "golf/ui/widgets/ForcedSize.h"

#include <QMouseEvent>
#include <QPainter>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;

// Returns a reference, so the null image used for NONE is static and outlives the call.
const QImage &markerImage(CardMarkerRules::Marker marker)
{
    static const QImage none;
    switch (marker) {
    case CardMarkerRules::EAGLE:
        return Skin::EAGLEIMAGE();
    case CardMarkerRules::BIRDIE:
        return Skin::BIRDIEIMAGE();
    case CardMarkerRules::PAR:
        return Skin::PARIMAGE();
    case CardMarkerRules::BOGEY:
        return Skin::BOGEYIMAGE();
    case CardMarkerRules::DBOGEY:
        return Skin::DBOGEYIMAGE();
    case CardMarkerRules::OTHER:
        return Skin::OTHERIMAGE();
    case CardMarkerRules::NONE:
        break;
    }
    return none;
}

} // namespace

const QColor StandardCardNumberTextfield::GREYEDBACKGROUND(230, 230, 230);
const QColor StandardCardNumberTextfield::GREYEDTEXT(190, 190, 190);

StandardCardNumberTextfield::StandardCardNumberTextfield(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    // The line, then the inner margin.
    fieldtext::setSkinRoom(*this, 1, 0);
    look.setFont(*this, Skin::CARDNUMBERFONT());
    setFixedHeight(HEIGHT);
    // Also gives the cell its first colours, through applyColours.
    setEditable(true);
}

void StandardCardNumberTextfield::setBounds(QRect &r)
{
    forcedsize::placeWithHeight(*this, r, HEIGHT);
}

void StandardCardNumberTextfield::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardCardNumberTextfield::setEditable(bool editable)
{
    setReadOnly(!editable);
    applyColours();
}

void StandardCardNumberTextfield::setType(Marker marker)
{
    if (type == marker)
        return;
    type = marker;
    update();
}

// An empty optional goes back to white. While the cell is greyed the colour is stored but not
// shown until setGreyed(false).
void StandardCardNumberTextfield::setBackColor(std::optional<QColor> colour)
{
    backColor = std::move(colour);
    applyColours();
}

void StandardCardNumberTextfield::setForeColor(std::optional<QColor> colour)
{
    foreColor = std::move(colour);
    applyColours();
}

void StandardCardNumberTextfield::setGreyed(bool isGreyed)
{
    greyed = isGreyed;
    applyColours();
}

QColor StandardCardNumberTextfield::shownBackground() const
{
    if (greyed)
        return GREYEDBACKGROUND;
    return backColor.value_or(Skin::WHITE);
}

QColor StandardCardNumberTextfield::shownText() const
{
    if (greyed)
        return GREYEDTEXT;
    return foreColor.value_or(Skin::BLACK);
}

void StandardCardNumberTextfield::applyColours()
{
    // Base colours the text area and Window the auto-filled background, so both take the same
    // colour to look like one surface.
    look.set(*this, QPalette::Base, shownBackground());
    look.set(*this, QPalette::Window, shownBackground());
    look.set(*this, QPalette::Text, shownText());
    update();
}

void StandardCardNumberTextfield::paintEvent(QPaintEvent *event)
{
    // The line edit paints first, so outline and marker lie over the number rather than under it.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Skin::BLACK);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QImage &marker = markerImage(type);
    // NONE gives a null image and draws nothing; other markers are drawn unscaled from the top
    // left corner.
    if (!marker.isNull())
        painter.drawImage(QPoint(0, 0), marker);
}

void StandardCardNumberTextfield::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    look.enforce(*this, *event);
}

void StandardCardNumberTextfield::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A read-only cell is not selected but still reports focusGained.
    if (!isReadOnly()) {
        selectAll();
        // The press that gave the focus would put the cursor at the pointer
        // and drop the selection, so typing would add to the old value.
        selectOnPress = event->reason() == Qt::MouseFocusReason;
    }
    emit focusGained();
}

void StandardCardNumberTextfield::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, as it places the cursor and clears the selection. One press uses
    // up the flag, so a later click in the focused cell places the cursor normally.
    QLineEdit::mousePressEvent(event);
    if (selectOnPress) {
        selectOnPress = false;
        selectAll();
    }
}

void StandardCardNumberTextfield::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Not every loss of focus is reported: commitsOnFocusOut decides, and focusLost is not emitted
    // when it returns false.
    if (focuscommit::commitsOnFocusOut(*this))
        emit focusLost();
}

} // namespace golf

#include "moc_StandardCardNumberTextfield.cpp"
