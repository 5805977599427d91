#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

class ButtonArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
