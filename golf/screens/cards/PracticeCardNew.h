#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCourseList.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCard;

// "Add Practice Card": a new practice card entered on the score-card panel
// and added to the file's card list, after which the handicaps of every
// card of its player are recomputed.
class PracticeCardNew : public StandardDialog
{
    Q_OBJECT
public:
    PracticeCardNew(QWidget *owner, int x, int y, GolfFilePtr file);

    StandardCard *getCardPanel() const { return cardPanel; }
    StandardButton *getAddButton() const { return addButton; }
    StandardButton *getCancelButton() const { return cancelButton; }

public slots:
    void Name_actionPerformed(const QString &command);
    void CourseName_actionPerformed(const QString &command);
    void Card_actionPerformed(const QString &command);
    void jButton1_actionPerformed();
    void jButton2_actionPerformed();

private:
    GolfFilePtr file;
    GolfCardPtr PracticeCard;
    GolfCourseListPtr ValidCourseList;
    StandardCard *cardPanel;
    StandardButton *addButton;
    StandardButton *cancelButton;
    bool playerChosen = false;
};

} // namespace golf
