#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

// Stand-in pictures (unknown player, trophy, sponsor, practice cards) and the diary row icons.
class PictureArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
