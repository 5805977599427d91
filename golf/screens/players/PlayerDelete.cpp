#include "golf/screens/players/PlayerDelete.h"

#include "golf/screens/players/PlayerDialogRules.h"

namespace golf {

PlayerDelete::PlayerDelete(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfPlayerPtr player)
    : PlayerFileDialog(frame, title, modal, x, y, std::move(file), std::move(player),
        { QStringLiteral("PlayerDelete"), StandardPlayer::Mode::Delete, nullptr, QStringLiteral("Delete"),
            QRect(70, 441, 66, 24), QRect(155, 441, 66, 24) })
{
    start(*this);
}

std::optional<ErrorMessage> PlayerDelete::commit(GolfPlayer &, GolfFile &file)
{
    return PlayerDialogRules::deletePlayer(getRecord(), file);
}

} // namespace golf
