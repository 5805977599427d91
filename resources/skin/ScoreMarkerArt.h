#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

// The six score-result markers laid over score cells.
class ScoreMarkerArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
