#pragma once

#include "golf/screens/players/PlayerFileDialog.h"

namespace golf {

class PlayerAmend final : public PlayerFileDialog
{
    Q_OBJECT

public:
    // Without a player the dialog offers the choice of the file's players.
    PlayerAmend(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
        GolfPlayerPtr player);

protected:
    std::optional<ErrorMessage> commit(GolfPlayer &copy, GolfFile &file) override;
};

} // namespace golf
