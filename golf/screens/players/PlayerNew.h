#pragma once

#include "golf/model/GolfPlayerList.h"
#include "golf/screens/players/PlayerDialogTraits.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardPlayer;

// The add player dialog: a new empty player in the add form of the player
// panel; "Add" puts it into the list once its name is new and valid.
class PlayerNew final : public RecordDialog<PlayerDialogTraits>
{
    Q_OBJECT

public:
    PlayerNew(
        QWidget *frame, const QString &title, Modality modal, int x, int y, GolfPlayerListPtr playerList);

protected:
    GolfPlayer *display(const GolfPlayerPtr &fresh) override;
    std::optional<ErrorMessage> commitOwn(GolfPlayer &copy) override;

private:
    friend struct platform::Children<PlayerNew>;

    StandardPlayer *panel1;
    GolfPlayerListPtr PlayerList;
};

} // namespace golf
