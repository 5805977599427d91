#include "golf/screens/players/PlayerAmend.h"

#include "golf/screens/players/PlayerDialogRules.h"

namespace golf {

PlayerAmend::PlayerAmend(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
    GolfPlayerPtr player)
    : PlayerFileDialog(frame, title, modal, x, y, std::move(file), std::move(player),
        { QStringLiteral("PlayerAmend"), StandardPlayer::Mode::Amend, frame, QStringLiteral("Amend"),
            QRect(70, 498, 66, 22), QRect(155, 498, 69, 22) })
{
    start(*this);
}

std::optional<ErrorMessage> PlayerAmend::commit(GolfPlayer &copy, GolfFile &file)
{
    // The sex chosen into the copy.
    getPanel()->getPlayer();
    return PlayerDialogRules::amendPlayer(getRecord(), copy, file);
}

} // namespace golf
