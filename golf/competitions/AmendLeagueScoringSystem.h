#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardLeagueScoringSystem;

// The league points editor's dialog. The system is edited in place, so
// there is nothing to cancel; "OK" closes it.
class AmendLeagueScoringSystem final : public RecordDialog<LeagueScoringSystemDialogTraits>
{
    Q_OBJECT

public:
    AmendLeagueScoringSystem(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfLeagueScoringSystemPtr system);

protected:
    GolfLeagueScoringSystem *display(const GolfLeagueScoringSystemPtr &stored) override
    {
        return stored.get();
    }
    // However the dialog closes (OK, close box, Escape), what was typed in a
    // field and not yet confirmed is kept.
    void done(int result) override;

private:
    friend struct platform::Children<AmendLeagueScoringSystem>;

    StandardLeagueScoringSystem *panel;
};

} // namespace golf
