#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardMatchPlayCompetition;
class StandardMatchPlayCompetitionListBoxPanel;

// "Delete Matchplay Knockout Competition": the given or chosen competition
// read-only; "Delete" takes it out of the file's list.
class MatchPlayCompetitionDelete : public StandardDialog
{
    Q_OBJECT

public:
    MatchPlayCompetitionDelete(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file,
        GolfMatchPlayCompetitionPtr competition);

    StandardMatchPlayCompetition *getEditor() const { return competitionPanel; }
    StandardMatchPlayCompetitionListBoxPanel *getChooser() const { return competitionList; }
    const GolfMatchPlayCompetitionPtr &getCompetition() const { return competition; }

    StandardButton *deleteButton;
    StandardButton *cancelButton;

public slots:
    void deleteButton_actionPerformed();
    void competitionList_actionPerformed(const QString &command);

private:
    void bind();

    GolfFilePtr currentFile;
    GolfMatchPlayCompetitionPtr competition;
    StandardMatchPlayCompetitionListBoxPanel *competitionList = nullptr;
    StandardMatchPlayCompetition *competitionPanel;
};

} // namespace golf
