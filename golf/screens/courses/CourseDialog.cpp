/*
 * Builds the three tabs around one course and keeps them in step with the dialog's record. The
 * constructor makes the panels and a first cards tab; display then refills the details and
 * facilities for a stored course and returns the details panel's own course as the working copy.
 * The cards tab is replaced rather than refilled: showCards builds a new one, and cardsOf
 * remembers which course it was built for. Subclasses collect the edited cards through tabCards.
 */
#include "golf/screens/courses/CourseDialog.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/courses/StandardCourseListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"

namespace golf {

CourseDialog::CourseDialog(
    QWidget *frame, int x, int y, GolfFilePtr currentFile, GolfCoursePtr shown, const Form &form)
    : RecordDialog(frame, form.title, Modality::Modal, QPoint(x + 40, y + 40), std::move(currentFile),
        std::move(shown), { .helpID = form.helpID, .chooserAt = QPoint(0, 0) },
        form.printable ? Printing::Shown : Printing::None)
    , tabs(new StandardTabbedPane(this))
    , details(new StandardCourse(form.detailsMode))
    , facilities(new StandardCourseFacilities(form.facilitiesMode))
    , cardsMode(form.cardsMode)
    , adding(form.detailsMode == DialogMode::Add)
    , printable(form.printable)
{
    // With a choice box the tabs start at 50 and the buttons move down with them, from y 345 to
    // 395.
    const int top = form.withChoice ? 50 : 0;
    tabs->setGeometry(0, top, form.actionText.isEmpty() ? 425 : 420, 330);
    tabs->addTab(QStringLiteral("Course Details"), details);
    tabs->addTab(QStringLiteral("Facilities"), facilities);
    // A new course has no cards in the file, so null is passed and showCards uses the details
    // panel's course as the owner of the empty tab.
    showCards(adding ? nullptr : getRecord());
    // Noted so that the first display of this same course does not build the cards tab a second
    // time.
    cardsOf = getRecord();
    if (!form.actionText.isEmpty()) {
        addButtons({ .action = form.actionText,
            .actionBounds = QRect(192, top + 345, 70, StandardButton::HEIGHT),
            .cancelBounds = QRect(272, top + 345, 70, StandardButton::HEIGHT) });
        // With the choice box the button waits for a course to be chosen.
        getActionButton()->setEnabled(!getChooser());
    }
}

GolfCourse *CourseDialog::display(const GolfCoursePtr &stored)
{
    // A new course is the blank the panels start with.
    if (!adding) {
        details->changeCourse(*stored);
        facilities->changeCourse(*stored);
        // The pointers are compared, so showing the same course again keeps the cards tab with
        // whatever it holds, although the other two tabs are refilled.
        if (stored != cardsOf) {
            showCards(stored);
            cardsOf = stored;
        }
        tabs->setCurrentIndex(0);
    }
    if (StandardButton *action = getActionButton())
        action->setEnabled(true);
    return details->getCourse().get();
}

void CourseDialog::showCards(const GolfCoursePtr &shown)
{
    GolfCourseCardList copies;
    if (shown && getFile()) {
        // This list holds just the cards of the shown course; cloning them keeps edits in the tab
        // away from the file's cards.
        const GolfCourseCardList own(*getFile()->getCourseCardList(), *shown);
        for (const GolfCourseCardPtr &card : own.items())
            copies.add(card->clone());
    }
    auto *fresh = new StandardCourseCards(
        cardsMode, copies, frame, getFile(), this, shown ? shown : details->getCourse());
    // The cards are the third tab, so index 2 relies on the two tabs added in the constructor.
    // removeTab takes the page out without deleting it; deleteLater does that once control is back
    // in the event loop.
    if (cards) {
        tabs->removeTab(2);
        cards->deleteLater();
    }
    cards = fresh;
    tabs->addTab(QStringLiteral("Score Cards"), cards);
}

std::vector<GolfCourseCardPtr> CourseDialog::tabCards() const
{
    // The default flags live in the rows until this call, so it has to come before the list is
    // read.
    cards->applyDefaults();
    return cards->getCards()->items();
}

} // namespace golf

#include "moc_CourseDialog.cpp"
