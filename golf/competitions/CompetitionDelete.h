#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCompetition;
class StandardCompetitionListBoxPanel;

// "Delete Competition": the given or chosen competition shown read-only;
// "Delete" removes it, with its rounds and cards, from the file at once and
// recomputes the handicaps of its players.
class CompetitionDelete : public StandardDialog
{
    Q_OBJECT

public:
    // Without a competition the dialog offers the file's competitions.
    CompetitionDelete(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr currentFile, GolfCompetitionPtr competition);

    StandardCompetition *getEditor() const { return dispComp; }
    StandardCompetitionListBoxPanel *getChooser() const { return chooser; }
    StandardButton *getDeleteButton() const { return deleteButton; }
    StandardButton *getCancelButton() const { return cancelButton; }

public slots:
    void Delete_actionPerformed();
    void CompName_actionPerformed(const QString &command);
    void Cancel_actionPerformed();

private:
    GolfFilePtr currentFile;
    GolfCompetitionPtr competition;
    StandardCompetitionListBoxPanel *chooser = nullptr;
    StandardCompetition *dispComp;
    StandardButton *deleteButton;
    StandardButton *cancelButton;
};

} // namespace golf
