#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

// Backgrounds and bars: main window, dialogs, panels, title bars, graph canvas, player-view tab face,
// the tiled diary background and the three day cells.
class BackdropArt
{
public:
    static void addTo(QList<SkinImage> &images);
};

} // namespace golf::art
