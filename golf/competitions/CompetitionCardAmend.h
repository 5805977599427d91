#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardCard;

// "Amend Competition Round": one round card of the competition edited as a
// copy on the score-card panel in template form; "Amend" gives the round
// card the copy's values and puts the round list back in date order.
class CompetitionCardAmend final : public RecordDialog<CompetitionCardDialogTraits>
{
    Q_OBJECT

public:
    // `CardNo` is the round's row in the competition's round list.
    CompetitionCardAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr currentFile, GolfCompetitionPtr competition, int CardNo);

protected:
    GolfCard *display(const GolfCardPtr &round) override;
    std::optional<ErrorMessage> commit(GolfCard &copy, GolfFile &file) override;

private:
    friend struct platform::Children<CompetitionCardAmend>;

    GolfCompetitionPtr competition;
    StandardCard *cardDisp;
};

} // namespace golf
