#pragma once

#include "golf/model/GolfPlayerList.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardPlayer;
class StandardPlayerListBoxPanel;

// The delete player dialog: the chosen player (or the one given) in the
// delete form of the player panel; "Delete" removes him and his practice
// cards at once, without a question, unless he plays in a competition.
class PlayerDelete : public StandardDialog
{
    Q_OBJECT

public:
    // Without a player the dialog offers the choice of the file's players.
    PlayerDelete(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
        GolfPlayerPtr player);

    StandardPlayer *getPanel() const { return panel1; }
    StandardPlayerListBoxPanel *getPlayerName() const { return PlayerName; }
    StandardButton *getDeleteButton() const { return jButton1; }
    StandardButton *getCancelButton() const { return jButton2; }
    const GolfPlayerPtr &getPlayer() const { return Player; }
    bool getShowListBox() const { return showListBox; }

public slots:
    void jButton1_actionPerformed();
    void jButton2_actionPerformed();
    void PYRAMDName_actionPerformed(const QString &command);

private:
    StandardPlayerListBoxPanel *PlayerName;
    StandardPlayer *panel1;
    StandardButton *jButton1;
    StandardButton *jButton2;
    GolfFilePtr file;
    GolfPlayerPtr Player;
    bool showListBox;
};

} // namespace golf
