/*
 * Paints a push button of fixed height from a face image and a text colour chosen by its state.
 * The public constructors lead to the protected one, which loads the images, locks the background
 * colours and fixes the height that setBounds later forces on rectangles. Each paint picks the
 * face, text colour and fallback fill first, then draws the text and the focus frame over the
 * face.
 */
#include "golf/ui/widgets/StandardButton.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"

#include <QPainter>

namespace golf {

StandardButton::StandardButton(QWidget *parent)
    : StandardButton(QString(), parent)
{
}

StandardButton::StandardButton(const QString &text, QWidget *parent)
    : StandardButton(text, StandardApplicationSkin::BUTTONFONT(), HEIGHT, parent)
{
}

// The normal, mouse-over and greyed faces share one image, so with images loaded those states
// differ by text colour alone.
StandardButton::StandardButton(const QString &text, const QFont &font, int height, QWidget *parent)
    : ImageButtonBase(text, parent)
    , forcedHeight(height)
    , normalImage(StandardApplicationSkin::BUTTONICON())
    , mouseOverImage(StandardApplicationSkin::BUTTONICON())
    , clickedImage(StandardApplicationSkin::BUTTONCLICKED())
    , greyedImage(StandardApplicationSkin::BUTTONICON())
{
    setFont(font);
    look.set(*this, QPalette::Button, StandardApplicationSkin::WHITE);
    look.set(*this, QPalette::Window, StandardApplicationSkin::WHITE);
    setFixedHeight(forcedHeight);
}

// The caller's rectangle is changed too: at the default height, 80 x 40 becomes 80 x 25.
void StandardButton::setBounds(QRect &r)
{
    forcedsize::placeWithHeight(*this, r, forcedHeight);
}

void StandardButton::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardButton::paintEvent(QPaintEvent *)
{
    // Nothing behind the face: the art's transparent corners show the panel
    // the button stands on, whatever its colour.
    QPainter painter(this);

    const QImage *face = &normalImage;
    QColor text(255, 255, 255);
    // Without its image a face is a plain fill that keeps the text legible.
    QColor plainFace = StandardApplicationSkin::STANDARDGREEN;
    // The order ranks the states: disabled beats pressed, and pressed beats mouse-over.
    if (!isEnabled()) {
        face = &greyedImage;
        text = QColor(128, 128, 128);
        plainFace = StandardApplicationSkin::LIGHTGREY;
    } else if (looksPressed()) {
        face = &clickedImage;
        plainFace = StandardApplicationSkin::DARKGREEN;
    } else if (isMouseOver()) {
        face = &mouseOverImage;
        text = QColor(255, 255, 0);
    }
    if (face->isNull())
        painter.fillRect(rect(), plainFace);
    else
        drawFace(painter, *face);

    painter.setFont(font());
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter, QPushButton::text());
    if (hasFocus()) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        // drawRect reaches one pixel past the rectangle's size, hence -4 against 3: on an 80 x 25
        // button the frame runs from 3 to 76 across and 3 to 21 down, leaving three pixels free on
        // each side.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace golf

#include "moc_StandardButton.cpp"
