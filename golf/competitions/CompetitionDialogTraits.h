#pragma once

#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"

namespace golf {

// The record kinds of the competition dialogs (see RecordDialog).

struct CompetitionDialogTraits
{
    using Record = GolfCompetition;
    using Ptr = GolfCompetitionPtr;
    using Chooser = StandardCompetitionListBoxPanel;

    static StandardComboBox *box(Chooser &chooser) { return chooser.getNameBox(); }
    static const GolfCompetitionListPtr &list(const GolfFile &file) { return file.getCompetitionList(); }
    static void offer(Chooser &chooser, const GolfFile &file)
    {
        chooser.getNameBox()->setListBoxEntries(file.getCompetitionList());
    }
    static Ptr chosen(Chooser &chooser) { return chooser.getNameBox()->getSelectedCompetition(); }
};

struct MatchPlayCompetitionDialogTraits
{
    using Record = GolfMatchPlayCompetition;
    using Ptr = GolfMatchPlayCompetitionPtr;
    using Chooser = StandardMatchPlayCompetitionListBoxPanel;

    static StandardComboBox *box(Chooser &chooser) { return chooser.getNameBox(); }
    static const GolfMatchPlayCompetitionListPtr &list(const GolfFile &file)
    {
        return file.getMatchPlayCompetitionList();
    }
    static void offer(Chooser &chooser, const GolfFile &file)
    {
        chooser.getNameBox()->setListBoxEntries(file.getMatchPlayCompetitionList());
    }
    static Ptr chosen(Chooser &chooser) { return chooser.getNameBox()->getSelectedCompetition(); }
};

// A round card or a competitor's card, always given: the card dialogs are
// opened from the competition's lists.
struct CompetitionCardDialogTraits
{
    using Record = GolfCard;
    using Ptr = GolfCardPtr;
    using Chooser = void;
};

// A league points system, always given: edited in place from the
// competition's type.
struct LeagueScoringSystemDialogTraits
{
    using Record = GolfLeagueScoringSystem;
    using Ptr = GolfLeagueScoringSystemPtr;
    using Chooser = void;
};

// A competition whose tied place a play-off decides, always given.
struct PlayoffDialogTraits
{
    using Record = GolfCompetition;
    using Ptr = GolfCompetitionPtr;
    using Chooser = void;
};

// The competitors of one competition, always given.
struct CompetitorListDialogTraits
{
    using Record = GolfPlayerList;
    using Ptr = GolfPlayerListPtr;
    using Chooser = void;
};

} // namespace golf
