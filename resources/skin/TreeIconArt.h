#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

// The node icons of the navigation tree, closed and open, 16 x 16.
class TreeIconArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
