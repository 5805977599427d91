/*
 * Sets up the delete form with its two buttons and, once confirmed, leaves the decision and the
 * removal to PlayerDialogRules.
 */
#include "golf/screens/players/PlayerDelete.h"

#include "golf/screens/players/PlayerDialogRules.h"

namespace golf {

PlayerDelete::PlayerDelete(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfPlayerPtr player)
    : PlayerFileDialog(frame, title, modal, x, y, std::move(file), std::move(player),
        { .helpID = QStringLiteral("PlayerDelete"),
            .mode = StandardPlayer::Mode::Delete,
            .panelFrame = nullptr,
            .action = QStringLiteral("Delete"),
            .actionBounds = QRect(70, 441, 66, 24),
            .cancelBounds = QRect(155, 441, 66, 24) })
{
    start(*this);
}

std::optional<ErrorMessage> PlayerDelete::commit(GolfPlayer &, GolfFile &file)
{
    // Passes the stored record and not the copy handed in: cards are matched to their player by
    // object address, which a copy would fail.
    return PlayerDialogRules::deletePlayer(getRecord(), file);
}

} // namespace golf

#include "moc_PlayerDelete.cpp"
