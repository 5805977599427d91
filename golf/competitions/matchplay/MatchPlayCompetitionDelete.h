#pragma once

#include "golf/competitions/CompetitionCommitDialog.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"
#include "golf/model/GolfMatchPlayCompetition.h"

namespace golf {

class StandardMatchPlayCompetition;

// "Delete Matchplay Knockout Competition": the given or chosen competition
// read-only; "Delete" takes it out of the file's list.
class MatchPlayCompetitionDelete final
    : public CompetitionCommitDialog<MatchPlayCompetitionDialogTraits, StandardMatchPlayCompetition>
{
    Q_OBJECT

public:
    MatchPlayCompetitionDelete(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file,
        GolfMatchPlayCompetitionPtr competition);

protected:
    GolfMatchPlayCompetition *display(const GolfMatchPlayCompetitionPtr &shown) override;
    std::optional<ErrorMessage> commit(GolfMatchPlayCompetition &copy, GolfFile &file) override;
};

} // namespace golf
