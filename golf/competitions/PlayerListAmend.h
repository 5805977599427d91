#pragma once

#include "golf/model/GolfPlayerList.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardFramePanel;
class StandardList;

// "Amend Player": moves the file's players between "Available Players" and
// "Selected Players". Every move changes the competitor list at once; the
// dialog has no OK and is closed by its close box.
class PlayerListAmend : public StandardDialog
{
    Q_OBJECT

public:
    PlayerListAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfPlayerListPtr playerList, GolfPlayerListPtr compPlayerList);

    // Both lists refilled, no row selected, and each button enabled exactly
    // when it has something to act on.
    void setLists();

    StandardList *getFromList() const { return fromList; }
    StandardList *getSelectedList() const { return selectedList; }
    StandardButton *getAddAllButton() const { return addAll; }
    StandardButton *getAddButton() const { return add; }
    StandardButton *getRemoveButton() const { return remove; }
    StandardButton *getRemoveAllButton() const { return removeAll; }
    const GolfPlayerListPtr &getOtherPlayerList() const { return OtherPlayerList; }

public slots:
    void fromListBox_valueChanged();
    void selectedListBox_valueChanged();
    void jButton1_actionPerformed();
    void jButton2_actionPerformed();
    void jButton3_actionPerformed();
    void jButton4_actionPerformed();

private:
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
    GolfPlayerListPtr CompPlayerList;
    GolfPlayerListPtr OtherPlayerList;
    // While the lists are refilled their selection signals act on nothing.
    bool refilling = false;
};

} // namespace golf
