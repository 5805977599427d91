#include "golf/screens/players/PlayerNew.h"

#include "golf/screens/players/PlayerDialogRules.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

PlayerNew::PlayerNew(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfPlayerListPtr playerList)
    : RecordDialog(frame, title, modal, QPoint(x + 40, y + 40), nullptr, std::make_shared<GolfPlayer>(),
        { .helpID = QStringLiteral("PlayerCreate"), .commits = Commits::IntoOwn })
    , panel1(new StandardPlayer(StandardPlayer::Mode::Add, frame, this))
    , PlayerList(std::move(playerList))
{
    panel1->setBounds(0, 0);
    // Below the panel's title-grown frame, as in the other player dialogs.
    addButtons({ .action = QStringLiteral("Add"),
        .actionBounds = QRect(60, 488 + StandardFramePanel::TITLEHEIGHT, 74, 23),
        .cancelBounds = QRect(150, 488 + StandardFramePanel::TITLEHEIGHT, 74, 23) });
    start(*this);
}

GolfPlayer *PlayerNew::display(const GolfPlayerPtr &)
{
    // The new player is the blank the panel starts with.
    return panel1->getPlayer().get();
}

std::optional<ErrorMessage> PlayerNew::commitOwn(GolfPlayer &)
{
    // The panel's own player, with the sex chosen, joins the list.
    return PlayerDialogRules::addPlayer(*PlayerList, panel1->getPlayer());
}

} // namespace golf

#include "moc_PlayerNew.cpp"
