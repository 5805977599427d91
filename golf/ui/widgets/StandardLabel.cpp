#include "golf/ui/widgets/StandardLabel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"

namespace golf {

StandardLabel::StandardLabel(QWidget *parent)
    : StandardLabel(QString(), parent)
{
}

StandardLabel::StandardLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    // Record texts show as written: the format is set before any text.
    setTextFormat(Qt::PlainText);
    setText(text);
    look.set(*this, QPalette::WindowText, StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    look.setFont(*this, StandardApplicationSkin::LABELFONT());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFixedHeight(HEIGHT);
}

void StandardLabel::setBounds(QRect &r)
{
    forcedsize::placeWithHeight(*this, r, HEIGHT);
}

void StandardLabel::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardLabel::setHighlighted(bool highlighted)
{
    look.set(*this, QPalette::WindowText,
        highlighted ? QColor(255, 0, 0) : StandardApplicationSkin::LABELFOREGROUNDCOLOR);
}

void StandardLabel::setColor(int code)
{
    switch (code) {
    case StandardApplicationSkin::LABELWINNER:
        look.set(*this, QPalette::WindowText, StandardApplicationSkin::TIEWINNER);
        break;
    case StandardApplicationSkin::LABELLOSER:
        look.set(*this, QPalette::WindowText, StandardApplicationSkin::TIELOSER);
        break;
    case StandardApplicationSkin::LABELWINNERSECOND:
        look.set(*this, QPalette::WindowText, StandardApplicationSkin::TIESECONARDY);
        break;
    default:
        break;
    }
}

void StandardLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    look.enforce(*this, *event);
}

} // namespace golf

#include "moc_StandardLabel.cpp"
