/*
 * Draws a fixed-size arrow button from the skin's images; the side is chosen once at construction,
 * the state at each paint.
 */
#include "golf/window/StandardDiaryButton.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QPainter>

namespace golf {

using Skin = StandardApplicationSkin;

StandardDiaryButton::StandardDiaryButton(bool left, QWidget *parent)
    : ImageButtonBase(QString(), parent)
    , left(left)
{
    setFixedSize(WIDTH, HEIGHT);
}

// The order of the tests is the precedence: disabled beats everything, and pressed comes before
// mouse over because the pointer is normally over a button while pressing it.
void StandardDiaryButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!isEnabled())
        drawFace(painter, left ? Skin::DIARYBUTTONLEFTGREYED() : Skin::DIARYBUTTONRIGHTGREYED());
    else if (isClicked())
        drawFace(painter, left ? Skin::DIARYBUTTONLEFTCLICKED() : Skin::DIARYBUTTONRIGHTCLICKED());
    else if (isMouseOver())
        drawFace(painter, left ? Skin::DIARYBUTTONLEFTOVER() : Skin::DIARYBUTTONRIGHTOVER());
    else
        drawFace(painter, left ? Skin::DIARYBUTTONLEFTICON() : Skin::DIARYBUTTONRIGHTICON());
}

} // namespace golf

#include "moc_StandardDiaryButton.cpp"
