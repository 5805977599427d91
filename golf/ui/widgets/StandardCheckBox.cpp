/*
 * A check box that reads left to right, with the box before its text, and takes its text colour
 * from a result code.
 */
#include "golf/ui/widgets/StandardCheckBox.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardCheckBox::StandardCheckBox(QWidget *parent)
    : StandardCheckBox(QString(), parent)
{
}

StandardCheckBox::StandardCheckBox(const QString &text, QWidget *parent)
    : SkinLabelWidget(parent)
{
    setText(text);
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(false);
}

void StandardCheckBox::setColor(int code)
{
    // A code that matches neither branch keeps the colour already there; it does not reset it.
    if (code == StandardApplicationSkin::LABELWINNER)
        look.set(*this, QPalette::WindowText, StandardApplicationSkin::TIEWINNER);
    else if (code == StandardApplicationSkin::LABELLOSER)
        look.set(*this, QPalette::WindowText, StandardApplicationSkin::TIELOSER);
}

} // namespace golf

#include "moc_StandardCheckBox.cpp"
