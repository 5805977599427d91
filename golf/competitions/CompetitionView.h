#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardCompetitionListBoxPanel;
class StandardCompetitionResultTable;

// The standings of one stroke-play or stableford competition, read-only:
// of the given competition, or of the one chosen in a "Competition Name"
// chooser when none is given. The Print button prints the competition
// shown. A file without competitions gives the empty chooser alone, with
// nothing to print.
class CompetitionView : public StandardDialog
{
    Q_OBJECT
public:
    CompetitionView(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
        GolfCompetitionPtr competition);

    // None when a competition was given.
    StandardCompetitionListBoxPanel *getChooser() const { return competitionSelectionPanel; }
    // None until a competition is shown.
    StandardCompetitionResultTable *getResultTable() const { return resultTable; }
    // The competition shown; none before any.
    GolfCompetitionPtr getShownCompetition() const;

public slots:
    void CompetitionSelectionPanel_actionPerformed(const QString &command);

private:
    void showStandings(GolfCompetitionPtr shown);

    GolfCompetitionListPtr CompetitionList;
    StandardCompetitionListBoxPanel *competitionSelectionPanel = nullptr;
    StandardCompetitionResultTable *resultTable = nullptr;
    GolfCompetitionPtr competition;
    bool showListBox;
};

} // namespace golf
