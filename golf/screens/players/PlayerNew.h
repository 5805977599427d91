#pragma once

#include "golf/model/GolfPlayerList.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardPlayer;

// The add player dialog: a new empty player in the add form of the player
// panel; "Add" puts it into the list once its name is new and valid.
class PlayerNew : public StandardDialog
{
    Q_OBJECT

public:
    PlayerNew(
        QWidget *frame, const QString &title, Modality modal, int x, int y, GolfPlayerListPtr playerList);

    StandardPlayer *getPanel() const { return panel1; }
    StandardButton *getAddButton() const { return jButton1; }
    StandardButton *getCancelButton() const { return jButton2; }

public slots:
    void jButton1_actionPerformed();
    void jButton2_actionPerformed();

private:
    StandardPlayer *panel1;
    StandardButton *jButton1;
    StandardButton *jButton2;
    GolfPlayerListPtr PlayerList;
};

} // namespace golf
