/*
 * Draws a read-only heading cell with its own black outline. The constructor turns off the frame,
 * focus and editing, then hands font and colours to the look member. Later style or palette
 * changes arrive through changeEvent, which passes them to look so the cell keeps its appearance.
 */
#include "golf/screens/courses/StandardCardTitleTextfield.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"

#include <QPainter>

namespace golf {

using Skin = StandardApplicationSkin;

StandardCardTitleTextfield::StandardCardTitleTextfield(QWidget *parent)
    : StandardCardTitleTextfield(QString(), parent)
{
}

StandardCardTitleTextfield::StandardCardTitleTextfield(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setFrame(false);
    setReadOnly(true);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    // The headings' text may run up to the toolkit's own margin inside the
    // line drawn over the edge.
    setContentsMargins(0, 1, 0, 1);
    setTextMargins(0, 0, 0, 0);
    // Headings are not stops of the Tab key.
    setFocusPolicy(Qt::NoFocus);
    look.setFont(*this, Skin::LABELFONT());
    setColors(Skin::WHITE, Skin::BLACK);
    setFixedHeight(HEIGHT);
}

void StandardCardTitleTextfield::setBounds(QRect &r)
{
    forcedsize::placeWithHeight(*this, r, HEIGHT);
}

void StandardCardTitleTextfield::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardCardTitleTextfield::setColors(const QColor &background, const QColor &text)
{
    look.set(*this, QPalette::Base, background);
    look.set(*this, QPalette::Window, background);
    look.set(*this, QPalette::Text, text);
    update();
}

void StandardCardTitleTextfield::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Skin::BLACK);
    painter.setBrush(Qt::NoBrush);
    // The pen draws one pixel beyond the given width and height, so both shrink by one: a 30 x 17
    // cell passes 29 x 16 and the line fills columns 0 to 29 and rows 0 to 16.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StandardCardTitleTextfield::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    look.enforce(*this, *event);
}

} // namespace golf

#include "moc_StandardCardTitleTextfield.cpp"
