#pragma once

#include "golf/competitions/CompetitionCommitDialog.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardCompetition;

// "Amend Competition": a copy of the given or chosen competition edited on
// the competition editor; "Amend" commits it to the stored competition and
// recomputes the handicaps, "Cancel" leaves the stored one as it was.
class CompetitionAmend final : public CompetitionCommitDialog<CompetitionDialogTraits, StandardCompetition>
{
    Q_OBJECT

public:
    // Without a competition the dialog offers the file's competitions.
    CompetitionAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr currentFile, GolfCompetitionPtr competition);

    const GolfCompetitionPtr &getAmendedCompetition() const { return getCompetition(); }

protected:
    GolfCompetition *display(const GolfCompetitionPtr &shown) override;
    std::optional<ErrorMessage> commit(GolfCompetition &copy, GolfFile &file) override;
};

} // namespace golf
