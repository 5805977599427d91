#pragma once

#include "golf/competitions/StandardCompetition.h"

namespace golf {

// The children of StandardCompetition that its tests reach.
template <> struct Children<StandardCompetition>
{
    static StandardTabbedPane *tabbedPane(const StandardCompetition &s) { return s.tabbedPane; }
    static StandardCompetitionBasic *basicCompetition(const StandardCompetition &s)
    {
        return s.basicCompetition;
    }
    static StandardEditablePicture *photoPanel(const StandardCompetition &s) { return s.photoPanel; }
    static StandardCompetitionType *compType(const StandardCompetition &s) { return s.CompType; }
    static StandardCompetitors *competitors(const StandardCompetition &s) { return s.Competitors; }
    static StandardRounds *competitionCards(const StandardCompetition &s) { return s.CompetitionCards; }
    static StandardCompetitionSponsor *sponsorPanelInner(const StandardCompetition &s)
    {
        return s.sponsorPanelInner;
    }
};

} // namespace golf
