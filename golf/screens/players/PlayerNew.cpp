#include "golf/screens/players/PlayerNew.h"

#include "golf/screens/players/PlayerDialogRules.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

PlayerNew::PlayerNew(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfPlayerListPtr playerList)
    : StandardDialog(frame, title, modal, QStringLiteral("PlayerCreate"))
    , panel1(new StandardPlayer(StandardPlayer::Mode::Add, frame, this))
    , jButton1(new StandardButton(QStringLiteral("Add"), this))
    , jButton2(new StandardButton(QStringLiteral("Cancel"), this))
    , PlayerList(std::move(playerList))
{
    panel1->setBounds(0, 0);
    // Below the panel's title-grown frame, as in the other player dialogs.
    jButton1->setBounds(60, 488 + StandardFramePanel::TITLEHEIGHT, 74, 23);
    jButton2->setBounds(150, 488 + StandardFramePanel::TITLEHEIGHT, 74, 23);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(jButton1, &QAbstractButton::clicked, this, &PlayerNew::jButton1_actionPerformed);
    connect(jButton2, &QAbstractButton::clicked, this, &PlayerNew::jButton2_actionPerformed);
}

void PlayerNew::jButton1_actionPerformed()
{
    const GolfPlayerPtr player = panel1->getPlayer();
    if (const auto refused = PlayerDialogRules::addPlayer(*PlayerList, player)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), *refused, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

void PlayerNew::jButton2_actionPerformed()
{
    reject();
}

} // namespace golf
