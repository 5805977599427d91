#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardCourseCard;

// The record kind of the card dialog (see RecordDialog): the card is
// always given, so there is no chooser.
struct CourseCardDialogTraits
{
    using Record = GolfCourseCard;
    using Ptr = GolfCourseCardPtr;
    using Chooser = void;
};

// Adds, amends or deletes one course card for a caller that keeps the cards
// itself: it checks the card and hands the accepted one back (none after
// "Cancel"); the caller stores it. The file is never touched here: the
// action commits into the dialog's own result.
class CourseCardDialog final : public RecordDialog<CourseCardDialogTraits>
{
    Q_OBJECT
public:
    // `list` is what the duplicate check runs against (for amending, the
    // caller's cards without the card being amended). The card's course
    // becomes `course`.
    CourseCardDialog(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file,
        GolfCoursePtr course, DialogMode mode, const GolfCourseCardPtr &card, const GolfCourseCardList &list);

    static GolfCourseCardPtr getNewCard(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file,
        GolfCoursePtr course, DialogMode mode, const GolfCourseCardList &list);
    static GolfCourseCardPtr getAmendCard(QWidget *frame, const QString &title, int x, int y,
        GolfFilePtr file, GolfCoursePtr course, DialogMode mode, const GolfCourseCardPtr &card,
        const GolfCourseCardList &list);
    static GolfCourseCardPtr getDeleteCard(QWidget *frame, const QString &title, int x, int y,
        GolfFilePtr file, GolfCoursePtr course, DialogMode mode, const GolfCourseCardPtr &card,
        const GolfCourseCardList &list);

    // The card the action accepted; none before and after "Cancel".
    const GolfCourseCardPtr &getCourseCard() const { return courseCard; }

public slots:
    // The close box and Escape leave the dialog open: only its buttons close it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    GolfCourseCard *display(const GolfCourseCardPtr &given) override;
    std::optional<ErrorMessage> commitOwn(GolfCourseCard &copy) override;

private:
    friend struct platform::Children<CourseCardDialog>;

    static GolfCourseCardPtr run(CourseCardDialog &dialog);

    GolfCoursePtr course;
    GolfCourseCardPtr courseCard;
    StandardCourseCard *cardDetails;
    GolfCourseCardListPtr courseCards;
    DialogMode mode;
};

} // namespace golf
