#pragma once

#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCompetition;

// "New Competition": a fresh stroke-play competition, "New Golf
// Competition" until renamed, edited on the competition editor and added to
// the file's competitions by "Add".
class CompetitionNew : public StandardDialog
{
    Q_OBJECT

public:
    CompetitionNew(
        QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr currentFile);

    StandardCompetition *getEditor() const { return dispComp; }
    StandardButton *getAddButton() const { return addButton; }
    StandardButton *getCancelButton() const { return cancelButton; }

public slots:
    void add_actionPerformed();
    void Cancel_actionPerformed();

private:
    GolfFilePtr currentFile;
    StandardCompetition *dispComp;
    StandardButton *addButton;
    StandardButton *cancelButton;
};

} // namespace golf
