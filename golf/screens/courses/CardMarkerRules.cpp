/*
 * Turns score minus par into a marker: on a par 5, a 3 gives -2, EAGLE, and an 8 gives +3, OTHER.
 */
#include "golf/screens/courses/CardMarkerRules.h"

namespace golf {

CardMarkerRules::Marker CardMarkerRules::markerFor(int par, int score)
{
    const int toPar = score - par;
    if (toPar <= -2)
        return EAGLE;
    switch (toPar) {
    case -1:
        return BIRDIE;
    case 0:
        return PAR;
    case 1:
        return BOGEY;
    case 2:
        return DBOGEY;
    default:
        return OTHER;
    }
}

} // namespace golf
