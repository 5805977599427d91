#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardCard;

// "New Competition Round": a round card of the competition entered on the
// score-card panel in template form, starting on the file's first course
// with its default card, and added to the competition's round list.
class CompetitionCardNew final : public RecordDialog<CompetitionCardDialogTraits>
{
    Q_OBJECT

public:
    CompetitionCardNew(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr currentFile, GolfCompetitionPtr competition);

public slots:
    void CourseName_actionPerformed(const QString &command);
    void Card_actionPerformed(const QString &command);

protected:
    // The new round is the panel's own blank card.
    GolfCard *display(const GolfCardPtr &fresh) override;
    std::optional<ErrorMessage> commit(GolfCard &copy, GolfFile &file) override;

private:
    friend struct platform::Children<CompetitionCardNew>;

    GolfCompetitionPtr competition;
    GolfCourseCardListPtr CCCourseCardList;
    StandardCard *card;
};

} // namespace golf
