/*
 * A right-aligned label that shows its text literally and takes its text colour from a result
 * code. Both constructors end in the one that sets format, text and alignment.
 */
#include "golf/ui/widgets/StandardLabel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardLabel::StandardLabel(QWidget *parent)
    : StandardLabel(QString(), parent)
{
}

StandardLabel::StandardLabel(const QString &text, QWidget *parent)
    : SkinLabelWidget(parent)
{
    // Record texts show as written: the format is set before any text.
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
    // An unknown code keeps the current colour, so a label once coloured stays so until another
    // known code or other call changes it.
    default:
        break;
    }
}

} // namespace golf

#include "moc_StandardLabel.cpp"
