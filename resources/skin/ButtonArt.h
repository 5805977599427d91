#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

// Push-button faces, diary month buttons, the course-card row buttons and icons.
class ButtonArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
