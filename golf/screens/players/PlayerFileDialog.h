#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/ui/dialogs/StandardDialog.h"

#include <QRect>

#include <optional>

namespace golf {

class StandardButton;
class StandardPlayerListBoxPanel;

// What the amend and delete player dialogs share: the chosen player (or the
// one given) in a form of the player panel, with the choice of the file's
// players when none is given, an action button and "Cancel". The action
// closes the dialog unless the subclass refuses it with a message.
class PlayerFileDialog : public StandardDialog
{
    Q_OBJECT

public:
    StandardPlayer *getPanel() const { return panel1; }
    StandardPlayerListBoxPanel *getPlayerName() const { return PlayerName; }
    StandardButton *getCancelButton() const { return jButton2; }
    const GolfPlayerPtr &getPlayer() const { return Player; }
    bool getShowListBox() const { return showListBox; }

public slots:
    void jButton1_actionPerformed();
    void jButton2_actionPerformed();
    void PYRAMDName_actionPerformed(const QString &command);

protected:
    struct Form
    {
        QString helpID;
        PlayerPanelRules::Mode mode;
        // The frame the panel's photo chooser opens over; none for a
        // panel that changes no photo.
        QWidget *panelFrame;
        QString action;
        QRect actionBounds;
        QRect cancelBounds;
    };

    PlayerFileDialog(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
        GolfPlayerPtr player, const Form &form);

    // Why the action is refused for the shown player, or nothing when it is done.
    virtual std::optional<ErrorMessage> commit(const GolfPlayerPtr &player, GolfFile &file) = 0;

    StandardButton *actionButton() const { return jButton1; }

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
