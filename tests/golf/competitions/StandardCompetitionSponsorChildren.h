#pragma once

#include "golf/competitions/StandardCompetitionSponsor.h"

namespace golf {

// The children of StandardCompetitionSponsor that its tests reach.
template <> struct Children<StandardCompetitionSponsor>
{
    static StandardEditablePicture *sponsorPhotoPanel(const StandardCompetitionSponsor &s)
    {
        return s.sponsorPhotoPanel;
    }
    static StandardTextField *sponsorName(const StandardCompetitionSponsor &s) { return s.sponsorName; }
    static StandardTextField *sponsorWeb(const StandardCompetitionSponsor &s) { return s.sponsorWeb; }
    static StandardTextField *sponsorEmail(const StandardCompetitionSponsor &s) { return s.sponsorEmail; }
    static StandardTextField *sponsorTelephone(const StandardCompetitionSponsor &s)
    {
        return s.sponsorTelephone;
    }
};

} // namespace golf
