/*
 * A small button whose owner can hold it in the pressed look.
 */
#include "golf/ui/widgets/StandardSmallButton.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardSmallButton::StandardSmallButton(QWidget *parent)
    : StandardSmallButton(QString(), parent)
{
}

StandardSmallButton::StandardSmallButton(const QString &text, QWidget *parent)
    : StandardButton(text, StandardApplicationSkin::BUTTONSMALLFONT(), HEIGHT, parent)
{
    setContentsMargins(2, 2, 2, 2);
}

void StandardSmallButton::setSelectedAttribs(bool isSelected)
{
    selected = isSelected;
    // looksPressed reads the flag, so a change needs a repaint to be seen.
    update();
}

} // namespace golf

#include "moc_StandardSmallButton.cpp"
