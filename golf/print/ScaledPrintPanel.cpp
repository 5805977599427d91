/*
 * Reparents a content widget and takes its scaled size at construction; a later change to the
 * content's size needs another call of fitContent.
 */
#include "golf/print/ScaledPrintPanel.h"

#include <cmath>

namespace golf {

ScaledPrintPanel::ScaledPrintPanel(QWidget *content, double scale, QWidget *parent)
    : QWidget(parent)
    , content(content)
    , scale(scale)
{
    content->setParent(this);
    content->move(0, 0);
    fitContent();
}

void ScaledPrintPanel::fitContent()
{
    resize(int(std::ceil(content->width() * scale)), int(std::ceil(content->height() * scale)));
}

} // namespace golf

#include "moc_ScaledPrintPanel.cpp"
