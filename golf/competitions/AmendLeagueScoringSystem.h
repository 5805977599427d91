#pragma once

#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/ui/dialogs/StandardDialog.h"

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

    StandardLeagueScoringSystem *getPanel() const { return panel; }
    StandardButton *getOKButton() const { return jButton1; }

public slots:
    void jButton1_actionPerformed();

protected:
    // However the dialog closes (OK, close box, Escape), what was typed in a
    // field and not yet confirmed is kept.
    void done(int result) override;

private:
    GolfLeagueScoringSystemPtr leagueScoringSystem;
    StandardLeagueScoringSystem *panel;
    StandardButton *jButton1;
};

} // namespace golf
