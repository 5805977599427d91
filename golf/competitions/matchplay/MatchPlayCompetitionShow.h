#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardMatchPlayCompetitionBasic;
class StandardMatchPlayResults;

// The details and the bracket of the given or chosen knock-out, read-only
// ("View Match Play Competition") or with its draws and results
// ("Administer Competition"); the Print button prints its draw.
class MatchPlayCompetitionShow : public RecordDialog<MatchPlayCompetitionDialogTraits>
{
    Q_OBJECT
    friend struct platform::Children<MatchPlayCompetitionShow>;

public:
    // The competition given or chosen; none while the file has none.
    const GolfMatchPlayCompetitionPtr &getCompetition() const { return getRecord(); }

protected:
    // Where the details stand: always right of the chooser's room, or at
    // the left edge when a competition is given and no chooser shows.
    enum class DetailsAt { Right, LeftWhenGiven };

    // `resultsMode` is the results panel's; `resultsY` where it stands. The
    // final subclass starts the dialog.
    MatchPlayCompetitionShow(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr file, GolfMatchPlayCompetitionPtr competition, const QString &helpID,
        DialogMode resultsMode, int resultsY, DetailsAt detailsAt);

    GolfMatchPlayCompetition *display(const GolfMatchPlayCompetitionPtr &shown) override;

private:
    StandardMatchPlayCompetitionBasic *basic;
    StandardMatchPlayResults *results;
};

} // namespace golf
