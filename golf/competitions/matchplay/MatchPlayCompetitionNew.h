#pragma once

#include "golf/competitions/CompetitionCommitDialog.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "platform/Children.h"

namespace golf {

class StandardMatchPlayCompetition;

// "New Matchplay Competition Knockout": the editor on a new competition,
// added to the file's list under a name no other competition has.
class MatchPlayCompetitionNew final
    : public CompetitionCommitDialog<MatchPlayCompetitionDialogTraits, StandardMatchPlayCompetition>
{
    Q_OBJECT

public:
    MatchPlayCompetitionNew(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file);

protected:
    GolfMatchPlayCompetition *display(const GolfMatchPlayCompetitionPtr &fresh) override;
    std::optional<ErrorMessage> commit(GolfMatchPlayCompetition &copy, GolfFile &file) override;

private:
    friend struct platform::Children<MatchPlayCompetitionNew>;
};

} // namespace golf
