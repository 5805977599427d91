#pragma once

#include "golf/screens/players/PlayerFileDialog.h"

namespace golf {

class PlayerAmend : public PlayerFileDialog
{
    Q_OBJECT

public:
    // Without a player the dialog offers the choice of the file's players.
    PlayerAmend(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
        GolfPlayerPtr player);

    StandardButton *getAmendButton() const { return actionButton(); }

protected:
    std::optional<ErrorMessage> commit(const GolfPlayerPtr &player, GolfFile &file) override;
};

} // namespace golf
