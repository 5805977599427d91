#pragma once

#include "golf/competitions/CompetitionEditorOwner.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "platform/Children.h"

#include <QWidget>

namespace golf {

class StandardCompetitionBasic;
class StandardCompetitionSponsor;
class StandardCompetitionType;
class StandardCompetitors;
class StandardDialog;
class StandardEditablePicture;
class StandardHcapAppSelector;
class StandardHcapMultSelector;
class StandardRounds;
class StandardTabbedPane;
class StandardTieResolutionSelector;

// The stroke-play and stableford competition editor: six tabs over one
// competition. The name, type, league points, competitors, rounds and
// sponsor texts reach the competition at once; the allowance, handicap
// rule, tie rules and pictures only through getCompetition.
class StandardCompetition : public QWidget, public CompetitionEditorOwner
{
    Q_OBJECT
    friend struct platform::Children<StandardCompetition>;

public:
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 352;

    StandardCompetition(QWidget *frame, StandardDialog *dialog, DialogMode mode, GolfFilePtr currentFile,
        QWidget *parent = nullptr);

    // Binds the editor to c and shows it on every tab.
    void setCompetition(GolfCompetitionPtr c);
    // Writes the values held only by the controls into the competition and
    // returns it.
    const GolfCompetitionPtr &getCompetition();
    // The read-only rules of the mode.
    void formatCompetition();
    // Keeps a name or sponsor text typed and not yet left, as leaving its
    // field would; for a dialog about to commit.
    void commitTyped();

    GolfCompetition *getEditedCompetition() override { return competition.get(); }
    void CopyCompetition() override;
    QPoint getDialogPosition() const override;

    DialogMode getMode() const { return mode; }
    // Brings the tab of that title to the front.
    void showPage(const QString &title);

public slots:
    void CompName_focusLost();

private:
    void jbInit();

    StandardTabbedPane *tabbedPane;
    StandardCompetitionBasic *basicCompetition;
    StandardEditablePicture *photoPanel;
    StandardCompetitionType *CompType;
    StandardCompetitors *Competitors;
    StandardHcapMultSelector *HcapSelector;
    StandardHcapAppSelector *ApplyHcapPanel;
    StandardRounds *CompetitionCards;
    StandardTieResolutionSelector *TieResolutionPanel;
    StandardCompetitionSponsor *sponsorPanelInner;
    DialogMode mode;
    GolfCompetitionPtr competition;
    QWidget *frame;
    StandardDialog *Dialog;
    GolfFilePtr currentFile;
};

} // namespace golf
