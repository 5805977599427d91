#pragma once

#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

class StandardButton;
class StandardLeagueScoringSystem;

// The league points editor's dialog. The system is edited in place, so
// there is nothing to cancel; "OK" closes it.
class AmendLeagueScoringSystem : public StandardDialog
{
    Q_OBJECT

public:
    AmendLeagueScoringSystem(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfLeagueScoringSystemPtr system);

protected:
    // However the dialog closes (OK, close box, Escape), what was typed in a
    // field and not yet confirmed is kept.
    void done(int result) override;

private:
    friend struct Children<AmendLeagueScoringSystem>;

    GolfLeagueScoringSystemPtr leagueScoringSystem;
    StandardLeagueScoringSystem *panel;
    StandardButton *jButton1;
};

} // namespace golf
