/*
 * Gives tests a view of the score-card panel's widgets without making the panel's members public.
 * The view is built from a panel by children(), copies the single widget pointers and refers to
 * the panel's arrays in place. It owns nothing and must not be used after the panel is gone.
 */
#pragma once

#include "golf/screens/cards/StandardCard.h"

// The score-card panel's child widgets, for the tests that read or press them:
// `children(panel).Score[0]`.
template <> struct platform::Children<golf::StandardCard>
{
    // Reads the panel's members directly, so any that are not public need this specialization as a
    // friend of StandardCard. A const panel is enough even for pressing buttons, because the
    // widgets pointed to are not const.
    explicit Children(const golf::StandardCard &c)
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

    using Cells = std::array<golf::StandardCardNumberTextfield *, 18>;
    // References into the panel, indexed 0 to 17. A reference left out of the constructor does not
    // compile.
    const Cells &Yards, &SI, &Par, &Score, &NetScore, &StablefordScore;
    const std::array<golf::StandardCardTitleTextfield *, 18> &HoleNo;
    const std::array<QWidget *, 18> &incBox;
    const std::array<golf::StandardCheckBox *, 18> &Include;

    // From here on these are plain pointers copied at construction. One missing from the
    // initialiser list would still compile and hold an undefined value, so a new member must be
    // added in both places.
    QLabel *competitionLab;
    golf::StandardTextField *PlayerName, *CompDate, *CourseSSS, *CourseName, *cardName, *Shots, *CardHandicap;
    golf::StandardCheckBox *useForHandicap;
    golf::StandardSmallButton *DateChange;
    golf::StandardPicture *playerPhotoPanel;
    QLabel *sponsorByLab, *sponsorWebsiteLab, *sponsorEmailLab, *sponsorTelephoneLab;

    golf::StandardCardTitleTextfield *STDOutPar, *STDInPar, *STDPar;
    golf::StandardCardTitleTextfield *STDOutYards, *STDInYards, *STDYards;
    golf::StandardCardTitleTextfield *STDOutScr, *STDInScr, *STDScr;
    golf::StandardCardTitleTextfield *STDOutNet, *STDInNet, *STDNetScr;
    golf::StandardCardTitleTextfield *STDOutStb, *STDInStb, *STDStb;
    golf::StandardCardTitleTextfield *STDHandicap;

    golf::StandardPlayerListBox *playerNameListBox;
    golf::StandardCourseListBox *courseNameListBox;
    golf::StandardCourseCardListBox *cardNameListBox;
    golf::CardFocusTraversalPolicy *focusPolicy;
};

namespace golf {

// Returns a new view on each call. Using the temporary in one expression works because its
// references lead into the panel and not into the view.
inline platform::Children<StandardCard> children(const StandardCard &card)
{
    return platform::Children<StandardCard>(card);
}

} // namespace golf
