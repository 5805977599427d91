#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

class FacilityArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
