#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

class PictureArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
