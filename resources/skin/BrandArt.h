#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

// Pictures that carry the program's mark: application icon, main, dialog and print banners, the
// message-box icon and the main window's corner picture.
class BrandArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
