/*
 * Hands tests the label and footer pointers stored in a StandardBlankCard, so they can inspect the
 * card's widgets directly. The accessors take the card by const reference yet return pointers to
 * non-const widgets, because constness of the card does not extend to what its pointers address.
 */
#pragma once

#include "golf/screens/courses/StandardBlankCard.h"
#include "platform/Children.h"

// StandardBlankCard's child widgets, for its tests.
template <> struct platform::Children<golf::StandardBlankCard>
{
    static QLabel *getCompetitionLab(const golf::StandardBlankCard &s) { return s.competitionLab; }
    static QLabel *getCourse(const golf::StandardBlankCard &s) { return s.course; }
    static QLabel *getDate(const golf::StandardBlankCard &s) { return s.date; }
    static QLabel *getHandicap(const golf::StandardBlankCard &s) { return s.handicap; }
    // This and getNett return a StandardBlankCardFooter, while the other accessors return plain
    // labels.
    static golf::StandardBlankCardFooter *getHcap(const golf::StandardBlankCard &s) { return s.hcap; }
    static golf::StandardBlankCardFooter *getNett(const golf::StandardBlankCard &s) { return s.nett; }
    static QLabel *getPlayerName(const golf::StandardBlankCard &s) { return s.playerName; }
    static QLabel *getShots(const golf::StandardBlankCard &s) { return s.shots; }
    static QLabel *getSponsorByLab(const golf::StandardBlankCard &s) { return s.sponsorByLab; }
    static QLabel *getSponsorTelephoneLab(const golf::StandardBlankCard &s) { return s.sponsorTelephoneLab; }
    static QLabel *getSponsorWebsiteLab(const golf::StandardBlankCard &s) { return s.sponsorWebsiteLab; }
};
