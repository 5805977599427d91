#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardMatchPlayCompetition;

// "New Matchplay Competition Knockout": the editor on a new competition,
// added to the file's list under a name no other competition has.
class MatchPlayCompetitionNew : public StandardDialog
{
    Q_OBJECT

public:
    MatchPlayCompetitionNew(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file);

    StandardMatchPlayCompetition *getEditor() const { return competitionPanel; }
    const GolfMatchPlayCompetitionPtr &getCompetition() const { return competition; }
    StandardButton *getAddButton() const { return addButton; }
    StandardButton *getCancelButton() const { return cancelButton; }

public slots:
    void addButton_actionPerformed();

private:
    GolfFilePtr currentFile;
    GolfMatchPlayCompetitionPtr competition;
    StandardMatchPlayCompetition *competitionPanel;
    StandardButton *addButton;
    StandardButton *cancelButton;
};

} // namespace golf
