#include "golf/window/StandardMenuItem.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardMenuItem::StandardMenuItem(const QString &text, QObject *parent)
    : QAction(text, parent)
{
    setFont(StandardApplicationSkin::MENUFONT());
}

} // namespace golf
