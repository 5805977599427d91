#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/cards/PracticeCardDialogTraits.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardCard;

// "Add Practice Card": a new practice card entered on the score-card panel
// and added to the file's card list, after which the handicaps of every
// card of its player are recomputed. The dialog is given the fresh card
// (see RecordDialog), so it has no chooser of its own: the panel's player,
// course and course card boxes fill the card.
class PracticeCardNew final : public RecordDialog<PracticeCardDialogTraits>
{
    Q_OBJECT
public:
    PracticeCardNew(QWidget *owner, int x, int y, GolfFilePtr file);

public slots:
    void Name_actionPerformed(const QString &command);
    void CourseName_actionPerformed(const QString &command);
    void Card_actionPerformed(const QString &command);

protected:
    GolfCard *display(const GolfCardPtr &fresh) override;
    std::optional<ErrorMessage> commit(GolfCard &copy, GolfFile &file) override;

private:
    friend struct platform::Children<PracticeCardNew>;

    GolfCardPtr PracticeCard;
    GolfCourseListPtr ValidCourseList;
    StandardCard *cardPanel;
    bool playerChosen = false;
};

} // namespace golf
