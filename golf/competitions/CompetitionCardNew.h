#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCard;

// "New Competition Round": a round card of the competition entered on the
// score-card panel in template form, starting on the file's first course
// with its default card, and added to the competition's round list.
class CompetitionCardNew : public StandardDialog
{
    Q_OBJECT

public:
    CompetitionCardNew(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr currentFile, GolfCompetitionPtr competition);

    StandardCard *getCardPanel() const { return card; }
    StandardButton *getAddButton() const { return addButton; }
    StandardButton *getCancelButton() const { return cancelButton; }

public slots:
    void jButton2_actionPerformed();
    void jButton1_actionPerformed();
    void CourseName_actionPerformed(const QString &command);
    void Card_actionPerformed(const QString &command);

private:
    GolfFilePtr currentFile;
    GolfCompetitionPtr competition;
    GolfCourseCardListPtr CCCourseCardList;
    StandardCard *card;
    StandardButton *addButton;
    StandardButton *cancelButton;
};

} // namespace golf
