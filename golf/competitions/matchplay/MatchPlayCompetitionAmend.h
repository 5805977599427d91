#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardMatchPlayCompetition;
class StandardMatchPlayCompetitionListBoxPanel;

// "Amend Matchplay Knockout Competition": the editor on a copy of the given
// or chosen competition, which takes the copy's values only through
// "Amend"; "Reset Competition" takes its draw back at once.
class MatchPlayCompetitionAmend : public StandardDialog
{
    Q_OBJECT

public:
    MatchPlayCompetitionAmend(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file,
        GolfMatchPlayCompetitionPtr competition);

    StandardMatchPlayCompetition *getEditor() const { return competitionPanel; }
    StandardMatchPlayCompetitionListBoxPanel *getChooser() const { return competitionList; }
    const GolfMatchPlayCompetitionPtr &getCompetition() const { return competition; }

    StandardButton *amendButton;
    StandardButton *cancelButton;
    StandardButton *resetButton;

public slots:
    void amendButton_actionPerformed();
    void resetButton_actionPerformed();
    void competitionList_actionPerformed(const QString &command);

private:
    void bindCopy();

    GolfFilePtr currentFile;
    GolfMatchPlayCompetitionPtr competition;
    StandardMatchPlayCompetitionListBoxPanel *competitionList = nullptr;
    StandardMatchPlayCompetition *competitionPanel;
    bool showListBox;
};

} // namespace golf
