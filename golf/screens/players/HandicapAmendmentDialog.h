#pragma once

#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardButton;
class StandardHandicapAmendment;

// The record kind of the amendment dialogs (see RecordDialog): the
// amendment is always given, so there is no chooser.
struct HandicapAmendmentTraits
{
    using Record = GolfHandicapReset;
    using Ptr = GolfHandicapResetPtr;
    using Chooser = void;
};

// What the three "Handicap Amendment Details" dialogs share: the amendment
// panel over a copy of the given amendment, a confirm button and "Cancel".
// The confirm button writes the change into the file (see
// PlayerAmendHandicapRules) for the engine's player; "Cancel" (also the
// close box or Escape) leaves the file as it was. The final subclass ends
// its constructor with start(*this).
class HandicapAmendmentDialog : public RecordDialog<HandicapAmendmentTraits>
{
    Q_OBJECT

public:
    // The copy the panel edits.
    const GolfHandicapResetPtr &getHandicapReset() const { return edited; }

protected:
    // Add: `reset` is a new amendment, not yet in the file. Amend and
    // Delete: one of the file's amendments.
    enum class Change { Add, Amend, Delete };
    // The panel's date picker opens at (panelX, panelY).
    HandicapAmendmentDialog(QWidget *frame, const QString &title, Modality modal, int x, int y, int panelX,
        int panelY, GolfFilePtr file, GolfHandicapResetPtr reset, const GolfHandicapList &engine,
        const QString &confirmText, Change change);

    GolfHandicapReset *display(const GolfHandicapResetPtr &stored) override;
    // A valid new handicap (none needed to delete) commits the change and
    // the dialog closes; otherwise the message box says why and the dialog
    // stays open.
    std::optional<ErrorMessage> commit(GolfHandicapReset &copy, GolfFile &file) override;

private:
    friend struct platform::Children<HandicapAmendmentDialog>;

    GolfHandicapResetPtr edited;
    StandardHandicapAmendment *handicapAmendment;
    const GolfHandicapList &handicapList;
    Change change;
};

} // namespace golf
