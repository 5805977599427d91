/*
 * Sets up a list widget's colours and frame once, at construction; all other behaviour is
 * QListWidget's.
 */
#include "golf/ui/widgets/StandardList.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardTableCellRenderer.h"

namespace golf {

StandardList::StandardList(QWidget *parent)
    : QListWidget(parent)
{
    // This is a copy: the colours gathered in it reach the list only through setPalette below, so
    // a new one must be set before that call.
    QPalette look = palette();
    look.setColor(QPalette::Base, StandardApplicationSkin::TEXTFIELDBACKGROUNDCOLOR);
    StandardApplicationSkin::setEnabledTextColor(look, QPalette::Text, QColor(0, 0, 0));
    // The record tables' selection look, focused or not.
    look.setColor(QPalette::Highlight, StandardTableCellRenderer::SELECTEDBACKGROUND);
    look.setColor(QPalette::HighlightedText, StandardTableCellRenderer::SELECTEDTEXT);
    setPalette(look);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAutoFillBackground(true);
}

} // namespace golf

#include "moc_StandardList.cpp"
