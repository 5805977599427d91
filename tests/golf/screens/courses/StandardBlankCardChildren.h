#pragma once

#include "golf/screens/courses/StandardBlankCard.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardBlankCard's child widgets, for its tests.
template <> struct Children<StandardBlankCard>
{
    static QLabel *getCompetitionLab(const StandardBlankCard &s) { return s.competitionLab; }
    static QLabel *getCourse(const StandardBlankCard &s) { return s.course; }
    static QLabel *getDate(const StandardBlankCard &s) { return s.date; }
    static QLabel *getHandicap(const StandardBlankCard &s) { return s.handicap; }
    static StandardBlankCardFooter *getHcap(const StandardBlankCard &s) { return s.hcap; }
    static StandardBlankCardFooter *getNett(const StandardBlankCard &s) { return s.nett; }
    static QLabel *getPlayerName(const StandardBlankCard &s) { return s.playerName; }
    static QLabel *getShots(const StandardBlankCard &s) { return s.shots; }
    static QLabel *getSponsorByLab(const StandardBlankCard &s) { return s.sponsorByLab; }
    static QLabel *getSponsorTelephoneLab(const StandardBlankCard &s) { return s.sponsorTelephoneLab; }
    static QLabel *getSponsorWebsiteLab(const StandardBlankCard &s) { return s.sponsorWebsiteLab; }
};

} // namespace golf
