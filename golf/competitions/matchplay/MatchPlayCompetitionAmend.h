#pragma once

#include "golf/competitions/CompetitionCommitDialog.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "platform/Children.h"

namespace golf {

class StandardMatchPlayCompetition;

// "Amend Matchplay Knockout Competition": the editor on a copy of the given
// or chosen competition, which takes the copy's values only through
// "Amend"; "Reset Competition" takes its draw back at once.
class MatchPlayCompetitionAmend final
    : public CompetitionCommitDialog<MatchPlayCompetitionDialogTraits, StandardMatchPlayCompetition>
{
    Q_OBJECT
    friend struct platform::Children<MatchPlayCompetitionAmend>;

public:
    MatchPlayCompetitionAmend(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file,
        GolfMatchPlayCompetitionPtr competition);

public slots:
    void resetButton_actionPerformed();

protected:
    GolfMatchPlayCompetition *display(const GolfMatchPlayCompetitionPtr &shown) override;
    std::optional<ErrorMessage> commit(GolfMatchPlayCompetition &copy, GolfFile &file) override;

private:
    StandardButton *resetButton;
};

} // namespace golf
