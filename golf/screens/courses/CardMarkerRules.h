#pragma once

#include <QtGlobal>

namespace golf {

// Which score marker a score-card cell carries, by the score against the
// hole's par. The marker types are the number cell's.
class CardMarkerRules
{
public:
    enum Marker : qint32 { NONE = 0, EAGLE = 1, BIRDIE = 2, PAR = 3, BOGEY = 4, DBOGEY = 5, OTHER = 6 };

    // Two or more under par is an eagle (an albatross is no "Other"), one
    // under a birdie, level par, one and two over bogey and double bogey,
    // worse than that other. A hole with no score is passed as 0 against 0.
    static Marker markerFor(int par, int score);
};

} // namespace golf
