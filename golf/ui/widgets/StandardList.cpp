#include "golf/ui/widgets/StandardList.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardList::StandardList(QWidget *parent)
    : QListWidget(parent)
{
    QPalette look = palette();
    look.setColor(QPalette::Base, StandardApplicationSkin::TEXTFIELDBACKGROUNDCOLOR);
    StandardApplicationSkin::setEnabledTextColor(look, QPalette::Text, QColor(0, 0, 0));
    setPalette(look);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAutoFillBackground(true);
}

} // namespace golf
