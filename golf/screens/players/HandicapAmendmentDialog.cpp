/*
 * Carries out adding, amending and deleting a handicap amendment behind one dialog. The
 * constructor clones the given record and builds the panel over the clone, so typing does not
 * touch the original. On confirmation commit() checks the panel, then passes the original record
 * and the edited copy to PlayerAmendHandicapRules, which changes the file and recomputes the
 * player's handicaps. The engine is held by reference and must outlive the dialog's use of it.
 */
#include "golf/screens/players/HandicapAmendmentDialog.h"

#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/screens/players/StandardHandicapAmendment.h"
#include "golf/ui/dialogs/HelpKey.h"

namespace golf {

namespace {

// Amending uses the panel's Add mode too; only deletion has a mode of its own.
DialogMode panelMode(bool deleting)
{
    return deleting ? DialogMode::Delete : DialogMode::Add;
}

} // namespace

// The record is passed to the base without std::move because it is cloned right after. Members are
// initialised in the order of their declaration, so the clone must stay declared before the panel
// that is built on it.
HandicapAmendmentDialog::HandicapAmendmentDialog(QWidget *frame, const QString &title, Modality modal, int x,
    int y, int panelX, int panelY, GolfFilePtr file, GolfHandicapResetPtr reset,
    const GolfHandicapList &engine, const QString &confirmText, Change change)
    : RecordDialog(
        frame, title, modal, QPoint(x + 40, y + 40), std::move(file), reset, Form { .helpID = QString() })
    , edited(reset->clone())
    , handicapAmendment(new StandardHandicapAmendment(
          panelMode(change == Change::Delete), frame, panelX, panelY, edited, engine, this))
    , handicapList(engine)
    , change(change)
{
    handicapAmendment->move(0, 0);
    addButtons({ .action = confirmText,
        .actionBounds = QRect(60, 125, 72, 25),
        .cancelBounds = QRect(142, 125, 72, 25) });
    // No Help button on this screen: F1 alone opens the amendments' page.
    new HelpKey(*this, QStringLiteral("PlayerAmendHandicap"));
}

GolfHandicapReset *HandicapAmendmentDialog::display(const GolfHandicapResetPtr &stored)
{
    // The panel was built over the copy of the one record given.
    Q_UNUSED(stored);
    return edited.get();
}

std::optional<ErrorMessage> HandicapAmendmentDialog::commit(GolfHandicapReset &copy, GolfFile &file)
{
    // Validation precedes every change: a refused handicap returns its message with the file
    // untouched. A deletion skips it, as the typed figure plays no part.
    if (change != Change::Delete) {
        if (!handicapAmendment->isNewHandicapValid())
            return handicapAmendment->getErrorMsg();
        copy.setHandicapReset(handicapAmendment->getNewHandicap());
    }
    const GolfPlayerPtr player = handicapList.getPlayer();
    switch (change) {
    case Change::Add: {
        // The new record takes the copy's date and figure; its player stays
        // the file's own.
        const GolfHandicapResetPtr &added = getRecord();
        const GolfPlayerPtr owner = added->getPlayer();
        added->amend(copy);
        added->setPlayer(owner);
        PlayerAmendHandicapRules::addReset(file, player, added);
        break;
    }
    case Change::Amend:
        PlayerAmendHandicapRules::amendReset(file, player, *getRecord(), copy);
        break;
    case Change::Delete:
        PlayerAmendHandicapRules::deleteReset(file, player, *getRecord());
        break;
    }
    return std::nullopt;
}

} // namespace golf

#include "moc_HandicapAmendmentDialog.cpp"
