#pragma once

#include "golf/competitions/CompetitionEditorOwner.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "platform/Children.h"

#include <QWidget>

namespace golf {

class StandardCompetitionSponsor;
class StandardCompetitors;
class StandardDialog;
class StandardDrawCompetition;
class StandardEditablePicture;
class StandardHcapMultSelector;
class StandardMatchPlayCompetitionBasic;
class StandardTabbedPane;

// The knock-out editor: "Basic Details" (details, draw settings, trophy),
// "Competitors" (the competitors and the handicap allowance) and "Sponsor".
// The name, competitors and draw settings go into the bound competition as
// they are edited, the allowance, trophy and sponsor when it is asked for.
class StandardMatchPlayCompetition : public QWidget, public CompetitionEditorOwner
{
    Q_OBJECT
    friend struct platform::Children<StandardMatchPlayCompetition>;

public:
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 425;

    StandardMatchPlayCompetition(
        QWidget *frame, StandardDialog *dialog, DialogMode mode, GolfFilePtr file, QWidget *parent = nullptr);

    void setCompetition(GolfMatchPlayCompetitionPtr competition);
    // The bound competition with every value of the editor written into it.
    GolfMatchPlayCompetitionPtr getCompetition();
    void formatCompetition();

    // CompetitionEditorOwner: the blocks edit no stroke-play competition here.
    GolfCompetition *getEditedCompetition() override { return nullptr; }
    void CopyCompetition() override;
    QPoint getDialogPosition() const override;

    DialogMode getMode() const { return mode; }

public slots:
    void competitionName_focusLost();

private:
    StandardTabbedPane *tabbedPane;
    StandardMatchPlayCompetitionBasic *basicCompetition;
    StandardDrawCompetition *allowTie;
    StandardCompetitors *competitors;
    StandardHcapMultSelector *Handicap;
    StandardCompetitionSponsor *sponsorPanelInner;
    StandardEditablePicture *photoPanel;
    DialogMode mode;
    QWidget *frame;
    StandardDialog *dialog;
    GolfFilePtr currentFile;
    GolfMatchPlayCompetitionPtr competition;
};

} // namespace golf
