#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/model/GolfCompetition.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardCompetitionResultTable;

// The standings of one stroke-play or stableford competition, read-only:
// of the given competition, or of the one chosen in a "Competition Name"
// chooser when none is given. The Print button prints the competition
// shown. A file without competitions gives the empty chooser alone, with
// nothing to print.
class CompetitionView final : public RecordDialog<CompetitionDialogTraits>
{
    Q_OBJECT
    friend struct platform::Children<CompetitionView>;

public:
    CompetitionView(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
        GolfCompetitionPtr competition);

    // The competition given or chosen; none while the file has none.
    const GolfCompetitionPtr &getCompetition() const { return getRecord(); }
    // None until a competition is shown.
    // The competition shown; none before any.
    GolfCompetitionPtr getShownCompetition() const;

public slots:
    void CompetitionSelectionPanel_actionPerformed(const QString &command);

protected:
    GolfCompetition *display(const GolfCompetitionPtr &shown) override;

private:
    StandardCompetitionResultTable *resultTable = nullptr;
};

} // namespace golf
