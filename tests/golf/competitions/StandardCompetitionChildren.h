/*
 * Opens up the competition editor to tests by returning pointers to its tabbed pane and the panels
 * in it. Several of these panels have a Children specialisation of their own, so a test goes down
 * one level at a time.
 */
#pragma once

#include "golf/competitions/StandardCompetition.h"

// The children of StandardCompetition that its tests reach.
template <> struct platform::Children<golf::StandardCompetition>
{
    static golf::StandardTabbedPane *tabbedPane(const golf::StandardCompetition &s) { return s.tabbedPane; }
    static golf::StandardCompetitionBasic *basicCompetition(const golf::StandardCompetition &s)
    {
        return s.basicCompetition;
    }
    static golf::StandardEditablePicture *photoPanel(const golf::StandardCompetition &s)
    {
        return s.photoPanel;
    }
    // The accessor starts in lower case while the member is CompType; competitors and
    // competitionCards differ from their members in the same way.
    static golf::StandardCompetitionType *compType(const golf::StandardCompetition &s) { return s.CompType; }
    static golf::StandardCompetitors *competitors(const golf::StandardCompetition &s)
    {
        return s.Competitors;
    }
    static golf::StandardRounds *competitionCards(const golf::StandardCompetition &s)
    {
        return s.CompetitionCards;
    }
    static golf::StandardCompetitionSponsor *sponsorPanelInner(const golf::StandardCompetition &s)
    {
        return s.sponsorPanelInner;
    }
};
