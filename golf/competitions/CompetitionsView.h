#pragma once

#include "golf/model/GolfAllCompetitionsList.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

class QItemSelection;

namespace golf {

class CompetitionsViewTable;
class StandardButton;

// "View Competitions": every stroke-play, stableford and match-play
// competition of the file in one table, the latest end date first; "View
// Competition" opens the selected row's own view. The Print button prints
// the overview. Nothing changes the file.
class CompetitionsView : public StandardDialog
{
    Q_OBJECT
    friend struct platform::Children<CompetitionsView>;

public:
    CompetitionsView(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file);

    const std::shared_ptr<GolfAllCompetitionsList> &getCompetitionsList() const { return competitionsList; }

public slots:
    void lineSelected();
    void jButton1_actionPerformed();

private:
    GolfFilePtr currentFile;
    std::shared_ptr<GolfAllCompetitionsList> competitionsList;
    CompetitionsViewTable *jPanel1;
    StandardButton *viewPlayer;
    QWidget *StoreFrame;
};

} // namespace golf
