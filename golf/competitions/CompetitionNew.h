#pragma once

#include "golf/competitions/CompetitionCommitDialog.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "platform/Children.h"

namespace golf {

class StandardCompetition;

// "New Competition": a fresh stroke-play competition, "New Golf
// Competition" until renamed, edited on the competition editor and added to
// the file's competitions by "Add".
class CompetitionNew final : public CompetitionCommitDialog<CompetitionDialogTraits, StandardCompetition>
{
    Q_OBJECT

public:
    CompetitionNew(
        QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr currentFile);

protected:
    GolfCompetition *display(const GolfCompetitionPtr &fresh) override;
    std::optional<ErrorMessage> commit(GolfCompetition &copy, GolfFile &file) override;

private:
    friend struct platform::Children<CompetitionNew>;
};

} // namespace golf
