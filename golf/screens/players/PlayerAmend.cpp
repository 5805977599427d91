#include "golf/screens/players/PlayerAmend.h"

#include "golf/screens/players/PlayerDialogRules.h"

namespace golf {

PlayerAmend::PlayerAmend(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
    GolfPlayerPtr player)
    : PlayerFileDialog(frame, title, modal, x, y, std::move(file), std::move(player),
        { QStringLiteral("PlayerAmend"), StandardPlayer::Mode::Amend, frame, QStringLiteral("Amend"),
            QRect(70, 498, 66, 22), QRect(155, 498, 69, 22) })
{
}

std::optional<ErrorMessage> PlayerAmend::commit(const GolfPlayerPtr &player, GolfFile &file)
{
    return PlayerDialogRules::amendPlayer(player, *getPanel()->getPlayer(), file);
}

} // namespace golf
