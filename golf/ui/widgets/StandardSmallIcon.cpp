/*
 * A label that shows one of three skin icons, chosen once at construction.
 */
#include "golf/ui/widgets/StandardSmallIcon.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

StandardSmallIcon::StandardSmallIcon(int kind, QWidget *parent)
    : QLabel(parent)
{
    if (kind == BAR)
        setPixmap(StandardApplicationSkin::FACILBARICON());
    else if (kind == FOOD)
        setPixmap(StandardApplicationSkin::FACILFOODICON());
    else if (kind == CHANGE)
        setPixmap(StandardApplicationSkin::FACILCHANGEICON());
    // The size is set for an unknown kind too, which leaves a blank label.
    resize(WIDTH, HEIGHT);
}

} // namespace golf

#include "moc_StandardSmallIcon.cpp"
