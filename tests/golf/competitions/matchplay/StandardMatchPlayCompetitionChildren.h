#pragma once

#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"

namespace golf {

// The children of StandardMatchPlayCompetition that its tests reach.
template <> struct Children<StandardMatchPlayCompetition>
{
    static StandardMatchPlayCompetitionBasic *basicCompetition(const StandardMatchPlayCompetition &s)
    {
        return s.basicCompetition;
    }
    static StandardDrawCompetition *allowTie(const StandardMatchPlayCompetition &s) { return s.allowTie; }
    static StandardCompetitors *competitors(const StandardMatchPlayCompetition &s) { return s.competitors; }
    static StandardHcapMultSelector *handicap(const StandardMatchPlayCompetition &s) { return s.Handicap; }
    static StandardEditablePicture *photoPanel(const StandardMatchPlayCompetition &s) { return s.photoPanel; }
};

} // namespace golf
