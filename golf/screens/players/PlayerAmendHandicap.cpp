/*
 * Shows one player's handicap history and opens a modal dialog for each change to it. display()
 * builds an engine from the file for the player and gives it to the table; from then on that
 * engine is the source of the shown player and the selected record. The selection decides whether
 * "Amend" and "Delete" are enabled. After each dialog refresh() builds a new engine, because the
 * old one was made before the change, and disables both buttons again.
 */
#include "golf/screens/players/PlayerAmendHandicap.h"

#include "golf/screens/players/HandicapAmendmentAmend.h"
#include "golf/screens/players/HandicapAmendmentDelete.h"
#include "golf/screens/players/HandicapAmendmentNew.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/screens/players/StandardHandicapChangesTable.h"
#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QItemSelectionModel>

namespace golf {

namespace {

const QString detailsTitle = QStringLiteral("Handicap Amendment Details");

} // namespace

PlayerAmendHandicap::PlayerAmendHandicap(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfPlayerPtr player)
    : RecordDialog(frame, title, modal, QPoint(x + 40, y + 40), std::move(file), std::move(player),
        { .helpID = QStringLiteral("PlayerAmendHandicap"), .chooserAt = QPoint(0, 0) })
    , add(new StandardButton(QStringLiteral("Add"), this))
    , amend(new StandardButton(QStringLiteral("Amend"), this))
    , remove(new StandardButton(QStringLiteral("Delete"), this))
    , handicapAmendments(new StandardHandicapChangesTable(this))
    , x(x)
    , y(y)
{
    // The file and player parameters have been moved into the base by now, so later code has to
    // use getFile() and the shown engine instead.
    handicapAmendments->setGeometry(0, 140, 311, 400);
    add->setBounds(41, 550, 70, 25);
    amend->setBounds(121, 550, 70, 25);
    remove->setBounds(201, 550, 70, 25);
    resetButtons();
    // This binds to the selection model the table has now. In Qt an item view's setModel()
    // installs another one, which would need connecting again.
    connect(handicapAmendments->getTable()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &PlayerAmendHandicap::lineSelected);
    connect(add, &QAbstractButton::clicked, this, &PlayerAmendHandicap::add_actionPerformed);
    connect(amend, &QAbstractButton::clicked, this, &PlayerAmendHandicap::amend_actionPerformed);
    connect(remove, &QAbstractButton::clicked, this, &PlayerAmendHandicap::delete_actionPerformed);
    // Kept last, so that the table, buttons and connections exist before the dialog is started.
    start(*this);
}

GolfPlayer *PlayerAmendHandicap::display(const GolfPlayerPtr &player)
{
    handicapAmendments->setHandicapList(PlayerAmendHandicapRules::engineFor(*getFile(), player));
    // The figures show for a chosen player only.
    if (getChooser()) {
        // The first choice creates the panel; later choices only point the same panel at another
        // player.
        if (!handicap) {
            handicap = new StandardPlayerHandicap(getFrame(), player, getFile(), x, y, this);
            handicap->move(0, 50);
        } else {
            handicap->changePlayer(player);
        }
    }
    resetButtons();
    return player.get();
}

void PlayerAmendHandicap::resetButtons()
{
    amend->setEnabled(false);
    remove->setEnabled(false);
}

void PlayerAmendHandicap::lineSelected()
{
    // A cleared selection disables them too: nothing acts on a stale row.
    const bool onReset = handicapAmendments->getRules().amendsRow(handicapAmendments->selectedRow());
    amend->setEnabled(onReset);
    remove->setEnabled(onReset);
}

GolfPlayerPtr PlayerAmendHandicap::shownPlayer() const
{
    // The player is taken from the engine on show, so it matches the rows of the table. Before the
    // table has an engine there is none.
    const GolfHandicapList *engine = handicapAmendments->getHandicapList();
    return engine ? engine->getPlayer() : nullptr;
}

GolfHandicapResetPtr PlayerAmendHandicap::selectedReset() const
{
    const int row = handicapAmendments->selectedRow();
    // With no row selected, or a row that is no amendment, the result is null and the callers do
    // nothing. The test also guarantees that the std::get below finds the right kind.
    if (!handicapAmendments->getRules().amendsRow(row))
        return nullptr;
    return std::get<GolfHandicapResetPtr>(handicapAmendments->getHandicapList()->get(row));
}

void PlayerAmendHandicap::add_actionPerformed()
{
    const GolfHandicapList *engine = handicapAmendments->getHandicapList();
    if (!engine)
        return;
    // The new record stays outside the file until the dialog commits it, so cancelling just drops
    // it.
    const GolfHandicapResetPtr reset = PlayerAmendHandicapRules::newReset(*engine);
    HandicapAmendmentNew dialog(
        frame, detailsTitle, Modality::Modal, this->pos().x(), this->pos().y(), getFile(), reset, *engine);
    dialog.exec();
    // This runs after a cancelled dialog too; the history is then rebuilt from unchanged data.
    refresh();
}

void PlayerAmendHandicap::amend_actionPerformed()
{
    // The shared pointer is held for the whole call, so the record stays alive while the dialog
    // works on it and the table is given a new engine.
    const GolfHandicapResetPtr stored = selectedReset();
    if (!stored)
        return;
    HandicapAmendmentAmend dialog(frame, detailsTitle, Modality::Modal, this->pos().x(), this->pos().y(),
        getFile(), stored, *handicapAmendments->getHandicapList());
    dialog.exec();
    refresh();
}

void PlayerAmendHandicap::delete_actionPerformed()
{
    // Holding the pointer matters most here: the dialog may take the record out of the file's list
    // while it is still being referred to.
    const GolfHandicapResetPtr stored = selectedReset();
    if (!stored)
        return;
    HandicapAmendmentDelete dialog(frame, detailsTitle, Modality::Modal, this->pos().x(), this->pos().y(),
        getFile(), stored, *handicapAmendments->getHandicapList());
    dialog.exec();
    refresh();
}

void PlayerAmendHandicap::refresh()
{
    // The player is copied out before the table's engine is replaced, since it is read from that
    // engine.
    const GolfPlayerPtr player = shownPlayer();
    if (player)
        handicapAmendments->setHandicapList(PlayerAmendHandicapRules::engineFor(*getFile(), player));
    // The figures follow the change too.
    if (handicap && player)
        handicap->changePlayer(player);
    // The rows may have moved or gone, so a new selection is required before another amendment or
    // deletion.
    resetButtons();
}

} // namespace golf

#include "moc_PlayerAmendHandicap.cpp"
