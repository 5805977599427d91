#pragma once

#include "golf/model/GolfCompetition.h"

namespace golf {

// The tie rule each button of the tie-resolution boxes stands for. The
// first- and second-place boxes offer play-off, count-back and ties; the
// other-places box has no play-off, so a stored play-off shows there as
// ties.
class TieResolutionRules
{
public:
    enum class Button { PlayOff, CountBack, AllowTies };

    TieResolutionRules() = delete;

    // First and second place.
    static Button placeButton(int rule);
    static GolfCompetition::TieResolution placeRule(Button selected);
    // Other places.
    static Button otherButton(int rule);
    static GolfCompetition::TieResolution otherRule(Button selected);
};

} // namespace golf
