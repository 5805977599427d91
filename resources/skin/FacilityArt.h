#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

// The seven facility buttons in their states and the three small clubhouse icons.
class FacilityArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
