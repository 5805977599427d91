/*
 * Sets up an empty label as a separator bar filled with one skin colour.
 */
#include "golf/ui/widgets/Line.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

Line::Line(QWidget *parent)
    : QLabel(parent)
{
    resize(20, 2);
    // Without this the label would not paint its Window colour.
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, StandardApplicationSkin::PANELFRAMEBACKGROUNDCOLOR);
    setPalette(look);
}

} // namespace golf

#include "moc_Line.cpp"
