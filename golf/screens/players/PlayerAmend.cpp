/*
 * Configures the shared player dialog for amending and, on confirmation, passes the stored player,
 * the edited copy and the file to PlayerDialogRules, whose message or absence of one is returned
 * unchanged.
 */
#include "golf/screens/players/PlayerAmend.h"

#include "golf/screens/players/PlayerDialogRules.h"

namespace golf {

PlayerAmend::PlayerAmend(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
    GolfPlayerPtr player)
    : PlayerFileDialog(frame, title, modal, x, y, std::move(file), std::move(player),
        { .helpID = QStringLiteral("PlayerAmend"),
            .mode = StandardPlayer::Mode::Amend,
            .panelFrame = frame,
            .action = QStringLiteral("Amend"),
            .actionBounds = QRect(70, 498, 66, 22),
            .cancelBounds = QRect(155, 498, 69, 22) })
{
    start(*this);
}

std::optional<ErrorMessage> PlayerAmend::commit(GolfPlayer &copy, GolfFile &file)
{
    // The sex chosen into the copy.
    getPanel()->getPlayer();
    // The panel has to be read first, as the line above completes the copy that is compared and
    // stored here.
    return PlayerDialogRules::amendPlayer(getRecord(), copy, file);
}

} // namespace golf

#include "moc_PlayerAmend.cpp"
