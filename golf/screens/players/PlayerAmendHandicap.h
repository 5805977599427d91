#pragma once

#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfPlayer.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardHandicapChangesTable;
class StandardPlayerHandicap;
class StandardPlayerListBoxPanel;

// "Amend Player Handicap": a player's handicap history, where handicap
// amendments are added, amended and deleted. Every change goes into the
// file's reset list and is followed by the recomputation of the handicap of
// all the player's cards.
class PlayerAmendHandicap : public StandardDialog
{
    Q_OBJECT

public:
    // Without a player the dialog offers the choice of the file's players.
    PlayerAmendHandicap(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
        GolfPlayerPtr player);

    StandardPlayerListBoxPanel *getPlayerSelection() const { return playerSelection; }
    StandardPlayerHandicap *getHandicap() const { return handicap; }
    StandardHandicapChangesTable *getHandicapAmendments() const { return handicapAmendments; }
    StandardButton *getAddButton() const { return add; }
    StandardButton *getAmendButton() const { return amend; }
    StandardButton *getDeleteButton() const { return remove; }
    bool getShowListBox() const { return showListBox; }

public slots:
    void resetButtons();
    void lineSelected();
    void delete_actionPerformed();
    void amend_actionPerformed();
    void add_actionPerformed();
    void Name_actionPerformed(const QString &command);

private:
    void showPlayer(const GolfPlayerPtr &player);
    void refresh();
    GolfPlayerPtr shownPlayer() const;
    GolfHandicapResetPtr selectedReset() const;

    StandardPlayerListBoxPanel *playerSelection;
    StandardPlayerHandicap *handicap = nullptr;
    StandardButton *add;
    StandardButton *amend;
    // "delete" in the screen's own words.
    StandardButton *remove;
    StandardHandicapChangesTable *handicapAmendments;
    GolfFilePtr file;
    int x;
    int y;
    bool showListBox;
};

} // namespace golf
