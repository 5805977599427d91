#include "golf/screens/players/PlayerAmend.h"

#include "golf/screens/players/PlayerDialogRules.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

PlayerAmend::PlayerAmend(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
    GolfPlayerPtr player)
    : StandardDialog(frame, title, modal, QStringLiteral("PlayerAmend"))
    , PlayerName(player ? nullptr : new StandardPlayerListBoxPanel(this))
    , panel1(new StandardPlayer(StandardPlayer::AMEND, frame, this))
    , jButton1(new StandardButton(QStringLiteral("Amend"), this))
    , jButton2(new StandardButton(QStringLiteral("Cancel"), this))
    , file(std::move(file))
    , Player(std::move(player))
    , showListBox(!Player)
{
    panel1->setBounds(0, 50);
    jButton1->setBounds(70, 498, 66, 22);
    jButton2->setBounds(155, 498, 69, 22);
    if (showListBox) {
        // Filling the choice selects its first player.
        PlayerName->setBounds(0, 0);
        PlayerName->getNameBox()->setListBoxEntries(this->file->getPlayerList());
        Player = PlayerName->getNameBox()->getSelectedPlayer();
    }
    if (Player)
        panel1->changePlayer(*Player);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    if (PlayerName)
        connect(PlayerName->getNameBox(), &StandardComboBox::actionPerformed, this,
            &PlayerAmend::PYRAMDName_actionPerformed);
    connect(jButton1, &QAbstractButton::clicked, this, &PlayerAmend::jButton1_actionPerformed);
    connect(jButton2, &QAbstractButton::clicked, this, &PlayerAmend::jButton2_actionPerformed);
}

void PlayerAmend::PYRAMDName_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged") || !PlayerName)
        return;
    Player = PlayerName->getNameBox()->getSelectedPlayer();
    if (Player)
        panel1->changePlayer(*Player);
}

void PlayerAmend::jButton1_actionPerformed()
{
    if (!Player)
        return;
    if (const auto refused = PlayerDialogRules::amendPlayer(Player, *panel1->getPlayer(), *file)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), *refused, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

void PlayerAmend::jButton2_actionPerformed()
{
    reject();
}

} // namespace golf
