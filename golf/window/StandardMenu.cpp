#include "golf/window/StandardMenu.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardMenu::StandardMenu(const QString &text, QWidget *parent)
    : QMenu(text, parent)
{
    using Skin = StandardApplicationSkin;
    setFont(Skin::MENUFONT());
    menuAction()->setFont(Skin::MENUFONT());
    // Before any other handler of the signal, and before the menu's size is
    // taken for its popup.
    connect(this, &QMenu::aboutToShow, this, &StandardMenu::takeLook);
}

void StandardMenu::takeLook()
{
    if (!styleSheet().isEmpty())
        return;
    using Skin = StandardApplicationSkin;
    // An outer line in the text-field border colour, inside it 1 pixel
    // above and below and 3 to the sides.
    setStyleSheet(
        QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; padding: 1px 3px; }"
                       "QMenu::item { padding: 3px 18px 3px 12px; }"
                       "QMenu::item:selected { background: %4; }"
                       "QMenu::item:disabled { color: %5; }"
                       "QMenu::separator { height: 1px; background: %3; margin: 3px 4px; }")
            .arg(Skin::MENUBACKGROUNDCOLOR.name(), Skin::MENUFOREGROUNDCOLOR.name(),
                Skin::TEXTFIELDBORDERCOLOR.name(), Skin::VERYLIGHTGREEN.name(), Skin::DARKGREY.name()));
}

} // namespace golf
