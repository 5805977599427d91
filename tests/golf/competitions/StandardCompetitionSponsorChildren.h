/*
 * Lets tests reach the sponsor's picture and the four text fields beside it. The panel to pass in
 * is the sponsorPanelInner of the competition editor. The pointers are borrowed, so they must not
 * be used once the panel is gone.
 */
#pragma once

#include "golf/competitions/StandardCompetitionSponsor.h"

// The children of StandardCompetitionSponsor that its tests reach.
template <> struct platform::Children<golf::StandardCompetitionSponsor>
{
    static golf::StandardEditablePicture *sponsorPhotoPanel(const golf::StandardCompetitionSponsor &s)
    {
        return s.sponsorPhotoPanel;
    }
    static golf::StandardTextField *sponsorName(const golf::StandardCompetitionSponsor &s)
    {
        return s.sponsorName;
    }
    static golf::StandardTextField *sponsorWeb(const golf::StandardCompetitionSponsor &s)
    {
        return s.sponsorWeb;
    }
    static golf::StandardTextField *sponsorEmail(const golf::StandardCompetitionSponsor &s)
    {
        return s.sponsorEmail;
    }
    static golf::StandardTextField *sponsorTelephone(const golf::StandardCompetitionSponsor &s)
    {
        return s.sponsorTelephone;
    }
};
