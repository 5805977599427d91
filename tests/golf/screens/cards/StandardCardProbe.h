/*
 * Offers the score-card panel's widgets to tests through a separate struct that probe() creates
 * from a panel. Its members match those of platform::Children<StandardCard>, so a widget renamed
 * or removed in the panel has to be followed up in both. Arrays are seen through references and
 * single widgets through copied pointers, and the panel has to outlive the probe.
 */
#pragma once

#include "golf/screens/cards/StandardCard.h"

namespace golf {

// The score-card panel's child widgets, for the tests that read or press them:
// `probe(panel).Score[0]` in place of a public member.
struct StandardCardProbe
{
    // The initialisers stand in the order of the declarations below, which is the order C++ runs
    // them in. Keep the two in step when adding a widget. Members of the panel that are not public
    // can be read here only if StandardCard declares this struct a friend.
    explicit StandardCardProbe(const StandardCard &c)
        : Yards(c.Yards)
        , SI(c.SI)
        , Par(c.Par)
        , Score(c.Score)
        , NetScore(c.NetScore)
        , StablefordScore(c.StablefordScore)
        , HoleNo(c.HoleNo)
        , incBox(c.incBox)
        , Include(c.Include)
        , competitionLab(c.competitionLab)
        , PlayerName(c.PlayerName)
        , CompDate(c.CompDate)
        , CourseSSS(c.CourseSSS)
        , CourseName(c.CourseName)
        , cardName(c.cardName)
        , Shots(c.Shots)
        , CardHandicap(c.CardHandicap)
        , useForHandicap(c.useForHandicap)
        , DateChange(c.DateChange)
        , playerPhotoPanel(c.playerPhotoPanel)
        , sponsorByLab(c.sponsorByLab)
        , sponsorWebsiteLab(c.sponsorWebsiteLab)
        , sponsorEmailLab(c.sponsorEmailLab)
        , sponsorTelephoneLab(c.sponsorTelephoneLab)
        , STDOutPar(c.STDOutPar)
        , STDInPar(c.STDInPar)
        , STDPar(c.STDPar)
        , STDOutYards(c.STDOutYards)
        , STDInYards(c.STDInYards)
        , STDYards(c.STDYards)
        , STDOutScr(c.STDOutScr)
        , STDInScr(c.STDInScr)
        , STDScr(c.STDScr)
        , STDOutNet(c.STDOutNet)
        , STDInNet(c.STDInNet)
        , STDNetScr(c.STDNetScr)
        , STDOutStb(c.STDOutStb)
        , STDInStb(c.STDInStb)
        , STDStb(c.STDStb)
        , STDHandicap(c.STDHandicap)
        , playerNameListBox(c.playerNameListBox)
        , courseNameListBox(c.courseNameListBox)
        , cardNameListBox(c.cardNameListBox)
        , focusPolicy(c.focusPolicy)
    {
    }

    using Cells = std::array<StandardCardNumberTextfield *, 18>;
    // Each name needs its own &, otherwise it would be a copy of the array. As references they
    // show the panel's present cells even if the panel replaces one after the probe was made.
    const Cells &Yards, &SI, &Par, &Score, &NetScore, &StablefordScore;
    const std::array<StandardCardTitleTextfield *, 18> &HoleNo;
    const std::array<QWidget *, 18> &incBox;
    const std::array<StandardCheckBox *, 18> &Include;

    // Unlike the arrays, these pointers are fixed when the probe is made. If the panel later put
    // another widget in a member, only a new probe would show it.
    QLabel *competitionLab;
    StandardTextField *PlayerName, *CompDate, *CourseSSS, *CourseName, *cardName, *Shots, *CardHandicap;
    StandardCheckBox *useForHandicap;
    StandardSmallButton *DateChange;
    StandardPicture *playerPhotoPanel;
    QLabel *sponsorByLab, *sponsorWebsiteLab, *sponsorEmailLab, *sponsorTelephoneLab;

    StandardCardTitleTextfield *STDOutPar, *STDInPar, *STDPar;
    StandardCardTitleTextfield *STDOutYards, *STDInYards, *STDYards;
    StandardCardTitleTextfield *STDOutScr, *STDInScr, *STDScr;
    StandardCardTitleTextfield *STDOutNet, *STDInNet, *STDNetScr;
    StandardCardTitleTextfield *STDOutStb, *STDInStb, *STDStb;
    StandardCardTitleTextfield *STDHandicap;

    StandardPlayerListBox *playerNameListBox;
    StandardCourseListBox *courseNameListBox;
    StandardCourseCardListBox *cardNameListBox;
    CardFocusTraversalPolicy *focusPolicy;
};

// Cheap enough to call for every access, since it copies pointers and creates no widget.
inline StandardCardProbe probe(const StandardCard &card)
{
    return StandardCardProbe(card);
}

} // namespace golf
