#pragma once

#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardHandicapAmendment;

// What the three "Handicap Amendment Details" dialogs share: the amendment
// panel over the caller's reset, a confirm button and "Cancel". Cancelling
// (also by the close box or Escape) clears the reset's player, which tells
// the caller that nothing is to be done.
class HandicapAmendmentDialog : public StandardDialog
{
    Q_OBJECT

public:
    StandardHandicapAmendment *getHandicapAmendment() const { return handicapAmendment; }
    StandardButton *getConfirmButton() const { return confirm; }
    StandardButton *getCancelButton() const { return cancel; }
    const GolfHandicapResetPtr &getHandicapReset() const { return handicapReset; }

public slots:
    void cancel_actionPerformed();
    void reject() override;

protected:
    enum class Check { NewHandicap, Nothing };
    // The panel's date picker opens at (panelX, panelY).
    HandicapAmendmentDialog(QWidget *frame, const QString &title, Modality modal, int x, int y, int panelX,
        int panelY, GolfHandicapResetPtr reset, const GolfHandicapList &engine, DialogMode mode,
        const QString &confirmText, Check check);

    // A valid new handicap is stored in the reset and the dialog closes;
    // otherwise the message box says why and the dialog stays open.
    void confirm_actionPerformed();

private:
    StandardHandicapAmendment *handicapAmendment;
    StandardButton *confirm;
    StandardButton *cancel;
    GolfHandicapResetPtr handicapReset;
    const GolfHandicapList &handicapList;
    Check check;
};

} // namespace golf
