#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

class BackdropArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
