#pragma once

#include "golf/competitions/StandardStrokeplayCompetitionStandings.h"

namespace golf {

// The children of StandardStrokeplayCompetitionStandings that its tests reach.
template <> struct Children<StandardStrokeplayCompetitionStandings>
{
    static StandardTree *tree(const StandardStrokeplayCompetitionStandings &s) { return s.tree; }
    static StandardCompetitionResultTable *standings(const StandardStrokeplayCompetitionStandings &s)
    {
        return s.jTable1;
    }
    static StandardSmallButton *add(const StandardStrokeplayCompetitionStandings &s) { return s.add; }
    static StandardSmallButton *amend(const StandardStrokeplayCompetitionStandings &s) { return s.amend; }
    static StandardSmallButton *remove(const StandardStrokeplayCompetitionStandings &s) { return s.remove; }
    static StandardSmallButton *completeRound(const StandardStrokeplayCompetitionStandings &s)
    {
        return s.CompleteRound;
    }
    static StandardSmallButton *completeCompetition(const StandardStrokeplayCompetitionStandings &s)
    {
        return s.CompleteCompetition;
    }
    static StandardSmallButton *reopenCompetition(const StandardStrokeplayCompetitionStandings &s)
    {
        return s.reopenCompetition;
    }
};

} // namespace golf
