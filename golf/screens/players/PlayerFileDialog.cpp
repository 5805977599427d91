#include "golf/screens/players/PlayerFileDialog.h"

#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

PlayerFileDialog::PlayerFileDialog(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfPlayerPtr player, const Form &form)
    : StandardDialog(frame, title, modal, form.helpID)
    , PlayerName(player ? nullptr : new StandardPlayerListBoxPanel(this))
    , panel1(new StandardPlayer(form.mode, form.panelFrame, this))
    , jButton1(new StandardButton(form.action, this))
    , jButton2(new StandardButton(QStringLiteral("Cancel"), this))
    , file(std::move(file))
    , Player(std::move(player))
    , showListBox(!Player)
{
    panel1->setBounds(0, 50);
    // The panel's title bar makes it that much taller than its form; the
    // buttons keep their distance below it rather than stand on its edge.
    const QPoint below(0, StandardFramePanel::TITLEHEIGHT);
    jButton1->setBounds(form.actionBounds.translated(below));
    jButton2->setBounds(form.cancelBounds.translated(below));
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
            &PlayerFileDialog::PYRAMDName_actionPerformed);
    connect(jButton1, &QAbstractButton::clicked, this, &PlayerFileDialog::jButton1_actionPerformed);
    connect(jButton2, &QAbstractButton::clicked, this, &PlayerFileDialog::jButton2_actionPerformed);
}

void PlayerFileDialog::PYRAMDName_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged") || !PlayerName)
        return;
    Player = PlayerName->getNameBox()->getSelectedPlayer();
    if (Player)
        panel1->changePlayer(*Player);
}

void PlayerFileDialog::jButton1_actionPerformed()
{
    if (!Player)
        return;
    if (const auto refused = commit(Player, *file)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), *refused, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

void PlayerFileDialog::jButton2_actionPerformed()
{
    reject();
}

} // namespace golf
