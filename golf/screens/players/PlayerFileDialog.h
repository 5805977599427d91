#pragma once

#include "golf/screens/players/PlayerDialogTraits.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

// What the amend and delete player dialogs share: the chosen player (or the
// one given) in a form of the player panel, which edits a copy, with the
// choice of the file's players when none is given, an action button and
// "Cancel" (see RecordDialog). The final subclass starts the dialog.
class PlayerFileDialog : public RecordDialog<PlayerDialogTraits>
{
    Q_OBJECT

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

    GolfPlayer *display(const GolfPlayerPtr &stored) override;
    StandardPlayer *getPanel() const { return panel1; }

private:
    friend struct platform::Children<PlayerFileDialog>;

    StandardPlayer *panel1;
};

} // namespace golf
