#pragma once

#include "golf/competitions/CompetitionCommitDialog.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardCompetition;

// "Delete Competition": the given or chosen competition shown read-only;
// "Delete" removes it, with its rounds and cards, from the file (asking first
// where it holds cards) and recomputes the handicaps of its players.
class CompetitionDelete final : public CompetitionCommitDialog<CompetitionDialogTraits, StandardCompetition>
{
    Q_OBJECT

public:
    // Without a competition the dialog offers the file's competitions.
    CompetitionDelete(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr currentFile, GolfCompetitionPtr competition);

protected:
    GolfCompetition *display(const GolfCompetitionPtr &shown) override;
    // A competition with cards asks first, naming how many go.
    bool goesAhead(GolfCompetition &shown) override;
    std::optional<ErrorMessage> commit(GolfCompetition &copy, GolfFile &file) override;
};

} // namespace golf
