#pragma once

#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfPlayer.h"
#include "golf/screens/players/PlayerDialogTraits.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardButton;
class StandardHandicapChangesTable;
class StandardPlayerHandicap;

// "Amend Player Handicap": a player's handicap history, where handicap
// amendments are added, amended and deleted. Every change goes into the
// file's reset list and is followed by the recomputation of the handicap of
// all the player's cards. The player is the one given or chosen (see
// RecordDialog); the dialog has no action of its own, only its three
// buttons over the history.
class PlayerAmendHandicap final : public RecordDialog<PlayerDialogTraits>
{
    Q_OBJECT

public:
    // Without a player the dialog offers the choice of the file's players.
    PlayerAmendHandicap(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
        GolfPlayerPtr player);

public slots:
    void resetButtons();
    void lineSelected();
    void delete_actionPerformed();
    void amend_actionPerformed();
    void add_actionPerformed();

protected:
    GolfPlayer *display(const GolfPlayerPtr &stored) override;

private:
    friend struct platform::Children<PlayerAmendHandicap>;

    void refresh();
    GolfPlayerPtr shownPlayer() const;
    GolfHandicapResetPtr selectedReset() const;

    // None until a player is chosen; a dialog given its player has none.
    StandardPlayerHandicap *handicap = nullptr;
    StandardButton *add;
    StandardButton *amend;
    // "delete" in the screen's own words.
    StandardButton *remove;
    StandardHandicapChangesTable *handicapAmendments;
    int x;
    int y;
};

} // namespace golf
