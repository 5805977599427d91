#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardButton;
class StandardFramePanel;
class StandardList;

// "Amend Player": moves the file's players between "Available Players" and
// "Selected Players". Every move changes the competitor list at once; the
// dialog has no OK and is closed by its close box. The record is the
// competitor list, the one given or a new one.
class PlayerListAmend final : public RecordDialog<CompetitorListDialogTraits>
{
    Q_OBJECT

public:
    PlayerListAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfPlayerListPtr playerList, GolfPlayerListPtr compPlayerList);

    // Both lists refilled, no row selected, and each button enabled exactly
    // when it has something to act on.
    void setLists();

    const GolfPlayerListPtr &getOtherPlayerList() const { return OtherPlayerList; }

public slots:
    void fromListBox_valueChanged();
    void selectedListBox_valueChanged();
    void jButton1_actionPerformed();
    void jButton2_actionPerformed();
    void jButton3_actionPerformed();
    void jButton4_actionPerformed();

protected:
    // The moves change the stored list itself.
    GolfPlayerList *display(const GolfPlayerListPtr &competitors) override;

private:
    friend struct platform::Children<PlayerListAmend>;

    void resetButtons();
    static void fill(StandardList *list, const GolfPlayerList &players);

    StandardFramePanel *fromPanel;
    StandardFramePanel *selectedPanel;
    StandardList *fromList;
    StandardList *selectedList;
    StandardButton *addAll;
    StandardButton *add;
    StandardButton *remove;
    StandardButton *removeAll;
    GolfPlayerListPtr PlayerList;
    GolfPlayerListPtr OtherPlayerList;
    // While the lists are refilled their selection signals act on nothing.
    bool refilling = false;
};

} // namespace golf
