/*
 * Translates between stored tie rules and the buttons that show them, with one pair of functions
 * for the first two places and another for the rest.
 */
#include "golf/competitions/TieResolutionRules.h"

namespace golf {

// Any number other than the play-off and count-back rules shows as ties, so an unknown value still
// selects a button.
TieResolutionRules::Button TieResolutionRules::placeButton(int rule)
{
    if (rule == GolfCompetition::TIE_PLAY_OFF)
        return Button::PlayOff;
    if (rule == GolfCompetition::TIE_COUNT_BACK)
        return Button::CountBack;
    return Button::AllowTies;
}

GolfCompetition::TieResolution TieResolutionRules::placeRule(Button selected)
{
    // Without a default case the compiler can warn when a new Button is not handled.
    switch (selected) {
    case Button::PlayOff:
        return GolfCompetition::TIE_PLAY_OFF;
    case Button::CountBack:
        return GolfCompetition::TIE_COUNT_BACK;
    case Button::AllowTies:
        break;
    }
    return GolfCompetition::TIE_ALLOW_TIES;
}

TieResolutionRules::Button TieResolutionRules::otherButton(int rule)
{
    return rule == GolfCompetition::TIE_COUNT_BACK ? Button::CountBack : Button::AllowTies;
}

GolfCompetition::TieResolution TieResolutionRules::otherRule(Button selected)
{
    return selected == Button::CountBack ? GolfCompetition::TIE_COUNT_BACK : GolfCompetition::TIE_ALLOW_TIES;
}

} // namespace golf
