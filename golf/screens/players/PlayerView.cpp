/*
 * Runs a modal dialog around the player table and one button. A selection change reaches
 * lineSelected, which switches the button on or off; a click looks the selected row up in the
 * table's rules and opens the details of that player. The table numbers its rows as the rules do,
 * so a row goes from one to the other unchanged.
 */
#include "golf/screens/players/PlayerView.h"

#include "golf/screens/players/PlayerDisplay.h"
#include "golf/screens/players/PlayerViewTable.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QItemSelectionModel>

namespace golf {

PlayerView::PlayerView(QWidget *frame, int x, int y, const GolfFilePtr &file)
    : StandardDialog(frame, QStringLiteral("Players View"), Modality::Modal, file,
        PrintObject(file->getPlayerList()), QStringLiteral("PlayerView"))
    , jPanel1(new PlayerViewTable(file, this))
    , viewPlayer(new StandardButton(QStringLiteral("View Player"), this))
    , StoreFrame(frame)
    , currentFile(file)
{
    viewPlayer->setBounds(223, 470, 106, 25);
    viewPlayer->setEnabled(false);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    // The connection belongs to the selection model present now; giving the table another model
    // later would leave the button deaf to selections.
    connect(jPanel1->getTable()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &PlayerView::lineSelected);
    connect(viewPlayer, &QAbstractButton::clicked, this, &PlayerView::jButton1_actionPerformed);
}

void PlayerView::lineSelected()
{
    viewPlayer->setEnabled(PlayerViewRules::viewPlayerEnabled(jPanel1->selectedRow()));
}

void PlayerView::jButton1_actionPerformed()
{
    const GolfPlayerPtr player = jPanel1->getRules().playerAt(jPanel1->selectedRow());
    if (!player)
        return;
    // Takes the dialog's position at the time of the click, so the details follow a dialog the
    // user has moved.
    PlayerDisplay display(StoreFrame, this->x(), this->y(), player, currentFile);
    display.exec();
}

} // namespace golf

#include "moc_PlayerView.cpp"
