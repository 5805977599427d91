#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

class QButtonGroup;

namespace golf {

class CompetitionEditorOwner;
class StandardButton;
class StandardDialog;
class StandardPanel;
class StandardRadioButton;

// "Competition Type": stroke play or stableford, league or accumulative.
// Each click reaches the editor's competition at once; "Amend League"
// opens the league points editor over the held scoring system.
class StandardCompetitionType : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardCompetitionType>;

public:
    // Without an owner the choices are only held.
    StandardCompetitionType(
        QWidget *frame, StandardDialog *dialog, CompetitionEditorOwner *editor, QWidget *parent = nullptr);

    void setLeagueScoringSystem(GolfLeagueScoringSystemPtr system);
    // 0 selects "League" and opens "Amend League"; anything else
    // "Accumulative".
    void setLeague(int v);
    void setEditable(bool b);
    void setCompetitionType(int t);
    // Writes the type and format into the editor's competition and shows
    // its details again.
    void setCompToType(CompetitionEditorOwner *editor);
    GolfCompetition::LeagueCumulative getLeague() const
    {
        return GolfCompetition::LeagueCumulative(leagueCum);
    }
    golf::CompType getCompetitionType() const { return golf::CompType(CompType); }

public slots:
    void jRadioButton1_actionPerformed();
    void jRadioButton2_actionPerformed();
    void jRadioButton3_actionPerformed();
    void jRadioButton4_actionPerformed();
    void jRadioButton3_itemStateChanged();
    void jButton1_actionPerformed();

private:
    StandardRadioButton *jRadioButton1;
    StandardRadioButton *jRadioButton2;
    StandardRadioButton *jRadioButton3;
    StandardRadioButton *jRadioButton4;
    StandardButton *amendScoring;
    int CompType = 0;
    int leagueCum = 1;
    GolfLeagueScoringSystemPtr scoreSys;
    CompetitionEditorOwner *dispComp;
    QWidget *frame;
    StandardDialog *dialog;
    StandardPanel *topPanel;
    StandardPanel *bottomPanel;
    QButtonGroup *TypeButtons;
    QButtonGroup *LeagueButtons;
};

} // namespace golf
