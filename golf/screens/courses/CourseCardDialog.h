#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCourseCard;

// Adds, amends or deletes one course card for a caller that keeps the cards
// itself: it checks the card and hands the accepted one back (none after
// "Cancel"); the caller stores it. The file is never touched here.
class CourseCardDialog : public StandardDialog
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

    const GolfCourseCardPtr &getCourseCard() const { return courseCard; }
    StandardCourseCard *getCardDetails() const { return cardDetails; }
    StandardButton *getActionButton() const { return actionButton; }
    StandardButton *getCancelButton() const { return cancel; }

public slots:
    void actionButton_actionPerformed();
    void Cancel_actionPerformed();
    // The close box and Escape leave the dialog open: only its buttons close it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static GolfCourseCardPtr run(CourseCardDialog &dialog);
    void refuse(const ErrorMessage &message);

    GolfCoursePtr course;
    GolfCourseCardPtr courseCard;
    StandardCourseCard *cardDetails;
    StandardButton *actionButton;
    StandardButton *cancel;
    GolfCourseCardListPtr courseCards;
    GolfFilePtr file;
    DialogMode mode;
};

} // namespace golf
