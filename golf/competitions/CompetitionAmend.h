#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCompetition;
class StandardCompetitionListBoxPanel;

// "Amend Competition": a copy of the given or chosen competition edited on
// the competition editor; "Amend" commits it to the stored competition and
// recomputes the handicaps, "Cancel" leaves the stored one as it was.
class CompetitionAmend : public StandardDialog
{
    Q_OBJECT

public:
    // Without a competition the dialog offers the file's competitions.
    CompetitionAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr currentFile, GolfCompetitionPtr competition);

    StandardCompetition *getEditor() const { return dispComp; }
    // None when a competition was given.
    StandardCompetitionListBoxPanel *getChooser() const { return chooser; }
    StandardButton *getAmendButton() const { return amendButton; }
    StandardButton *getCancelButton() const { return cancelButton; }
    const GolfCompetitionPtr &getAmendedCompetition() const { return competition; }

public slots:
    void CompName_actionPerformed(const QString &command);
    void Cancel_actionPerformed();
    void Amend_actionPerformed();

private:
    GolfFilePtr currentFile;
    GolfCompetitionPtr competition;
    StandardCompetitionListBoxPanel *chooser = nullptr;
    StandardCompetition *dispComp;
    StandardButton *amendButton;
    StandardButton *cancelButton;
};

} // namespace golf
