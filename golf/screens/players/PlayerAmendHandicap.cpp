#include "golf/screens/players/PlayerAmendHandicap.h"

#include "golf/screens/players/HandicapAmendmentAmend.h"
#include "golf/screens/players/HandicapAmendmentDelete.h"
#include "golf/screens/players/HandicapAmendmentNew.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/screens/players/StandardHandicapChangesTable.h"
#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QItemSelectionModel>

namespace golf {

namespace {

const QString detailsTitle = QStringLiteral("Handicap Amendment Details");

} // namespace

PlayerAmendHandicap::PlayerAmendHandicap(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfPlayerPtr player)
    : StandardDialog(frame, title, modal, QStringLiteral("PlayerAmendHandicap"))
    , playerSelection(player ? nullptr : new StandardPlayerListBoxPanel(this))
    , add(new StandardButton(QStringLiteral("Add"), this))
    , amend(new StandardButton(QStringLiteral("Amend"), this))
    , remove(new StandardButton(QStringLiteral("Delete"), this))
    , handicapAmendments(new StandardHandicapChangesTable(this))
    , file(std::move(file))
    , x(x)
    , y(y)
    , showListBox(!player)
{
    handicapAmendments->setGeometry(0, 140, 311, 400);
    add->setBounds(41, 550, 70, 25);
    amend->setBounds(121, 550, 70, 25);
    remove->setBounds(201, 550, 70, 25);
    if (showListBox) {
        playerSelection->setBounds(0, 0);
        playerSelection->getNameBox()->setListBoxEntries(this->file->getPlayerList());
        if (const GolfPlayerPtr first = playerSelection->getNameBox()->getSelectedPlayer())
            showPlayer(first);
    } else {
        handicapAmendments->setHandicapList(PlayerAmendHandicapRules::engineFor(*this->file, player));
    }
    resetButtons();
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    if (playerSelection)
        connect(playerSelection->getNameBox(), &StandardComboBox::actionPerformed, this,
            &PlayerAmendHandicap::Name_actionPerformed);
    connect(handicapAmendments->getTable()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &PlayerAmendHandicap::lineSelected);
    connect(add, &QAbstractButton::clicked, this, &PlayerAmendHandicap::add_actionPerformed);
    connect(amend, &QAbstractButton::clicked, this, &PlayerAmendHandicap::amend_actionPerformed);
    connect(remove, &QAbstractButton::clicked, this, &PlayerAmendHandicap::delete_actionPerformed);
}

void PlayerAmendHandicap::showPlayer(const GolfPlayerPtr &player)
{
    handicapAmendments->setHandicapList(PlayerAmendHandicapRules::engineFor(*file, player));
    if (!handicap) {
        handicap = new StandardPlayerHandicap(getFrame(), player, file, x, y, this);
        handicap->move(0, 50);
    } else {
        handicap->changePlayer(player);
    }
}

void PlayerAmendHandicap::Name_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged"))
        return;
    if (const GolfPlayerPtr player = playerSelection->getNameBox()->getSelectedPlayer())
        showPlayer(player);
    resetButtons();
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
    const GolfHandicapList *engine = handicapAmendments->getHandicapList();
    return engine ? engine->getPlayer() : nullptr;
}

GolfHandicapResetPtr PlayerAmendHandicap::selectedReset() const
{
    const int row = handicapAmendments->selectedRow();
    if (!handicapAmendments->getRules().amendsRow(row))
        return nullptr;
    return std::get<GolfHandicapResetPtr>(handicapAmendments->getHandicapList()->get(row));
}

void PlayerAmendHandicap::add_actionPerformed()
{
    const GolfHandicapList *engine = handicapAmendments->getHandicapList();
    if (!engine)
        return;
    const GolfHandicapResetPtr reset = PlayerAmendHandicapRules::newReset(*engine);
    HandicapAmendmentNew dialog(
        frame, detailsTitle, Modality::Modal, this->pos().x(), this->pos().y(), file, reset, *engine);
    dialog.exec();
    refresh();
}

void PlayerAmendHandicap::amend_actionPerformed()
{
    const GolfHandicapResetPtr stored = selectedReset();
    if (!stored)
        return;
    HandicapAmendmentAmend dialog(frame, detailsTitle, Modality::Modal, this->pos().x(), this->pos().y(),
        file, stored, *handicapAmendments->getHandicapList());
    dialog.exec();
    refresh();
}

void PlayerAmendHandicap::delete_actionPerformed()
{
    const GolfHandicapResetPtr stored = selectedReset();
    if (!stored)
        return;
    HandicapAmendmentDelete dialog(frame, detailsTitle, Modality::Modal, this->pos().x(), this->pos().y(),
        file, stored, *handicapAmendments->getHandicapList());
    dialog.exec();
    refresh();
}

void PlayerAmendHandicap::refresh()
{
    const GolfPlayerPtr player = shownPlayer();
    if (player)
        handicapAmendments->setHandicapList(PlayerAmendHandicapRules::engineFor(*file, player));
    // The figures follow the change too.
    if (handicap && player)
        handicap->changePlayer(player);
    resetButtons();
}

} // namespace golf
