#include "golf/ui/widgets/StandardCheckBox.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"

namespace golf {

StandardCheckBox::StandardCheckBox(QWidget *parent)
    : StandardCheckBox(QString(), parent)
{
}

StandardCheckBox::StandardCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    look.set(*this, QPalette::WindowText, StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    look.setFont(*this, StandardApplicationSkin::LABELFONT());
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(false);
    setFixedHeight(HEIGHT);
}

void StandardCheckBox::setBounds(QRect &r)
{
    forcedsize::placeWithHeight(*this, r, HEIGHT);
}

void StandardCheckBox::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardCheckBox::setHighlighted(bool highlighted)
{
    look.set(*this, QPalette::WindowText,
        highlighted ? QColor(255, 0, 0) : StandardApplicationSkin::LABELFOREGROUNDCOLOR);
}

void StandardCheckBox::setColor(int code)
{
    if (code == StandardApplicationSkin::LABELWINNER)
        look.set(*this, QPalette::WindowText, StandardApplicationSkin::TIEWINNER);
    else if (code == StandardApplicationSkin::LABELLOSER)
        look.set(*this, QPalette::WindowText, StandardApplicationSkin::TIELOSER);
}

void StandardCheckBox::changeEvent(QEvent *event)
{
    QCheckBox::changeEvent(event);
    look.enforce(*this, *event);
}

} // namespace golf

#include "moc_StandardCheckBox.cpp"
