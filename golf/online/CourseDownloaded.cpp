/*
 * Shows a downloaded course in three view-only tabs and, on "Add Course", puts it into the open
 * file. The constructor passes the course through shownCourse, builds the tabs with jbInit, adds
 * the buttons and calls start last. The stored cards must be set before jbInit, which reads them
 * through getAllCards. Adding ends in commit, which sets the flag that courseSaved returns to its
 * caller.
 */
#include "golf/online/CourseDownloaded.h"

#include "golf/model/GolfCourseList.h"
#include "golf/online/OnlineLog.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"

#include <exception>

namespace golf {

namespace {

// The course given, never none: a failed read gives none, which shows as
// an empty course that "Add Course" refuses.
GolfCoursePtr shownCourse(GolfCoursePtr downloaded)
{
    GolfCoursePtr course = downloaded ? std::move(downloaded) : std::make_shared<GolfCourse>();
    // A downloaded course can lack an address too, so both kinds leave here with one.
    if (!course->getCourseAddress())
        course->setCourseAddress(std::make_shared<Address>());
    return course;
}

} // namespace

bool CourseDownloaded::courseSaved(QWidget *frame, int x, int y, GolfFilePtr currentFile,
    GolfCoursePtr course, const std::vector<GolfCourseCardPtr> &storedCards)
{
    // The dialog lives on the stack: exec blocks until it closes, and the flag is read before it
    // is destroyed.
    CourseDownloaded dialog(frame, QStringLiteral("Downloaded Course"), Modality::Modal, x, y,
        std::move(currentFile), std::move(course), storedCards);
    dialog.exec();
    return dialog.isSaved();
}

CourseDownloaded::CourseDownloaded(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCoursePtr downloaded, const std::vector<GolfCourseCardPtr> &cards)
    : RecordDialog(frame, title, modal, QPoint(x + 40, y + 40), std::move(file),
        shownCourse(std::move(downloaded)), { .helpID = QStringLiteral("CourseCardCreate") })
    , storedCards(cards)
{
    // A failure while building the tabs is logged and the dialog still gets its buttons. Tabs not
    // reached keep their null pointers, which is why display and commit test them.
    try {
        jbInit();
    } catch (const std::exception &failure) {
        qCWarning(onlineLog).noquote() << "Downloaded Course:" << failure.what();
    }
    addButtons({ .action = QStringLiteral("Add Course"),
        .actionBounds = QRect(127, 345, 90, StandardButton::HEIGHT),
        .cancelBounds = QRect(227, 345, 70, StandardButton::HEIGHT) });
    start(*this);
}

GolfCourseCardListPtr CourseDownloaded::getAllCards() const
{
    // Null entries are dropped here, so jbInit can clone each card of the list without a test.
    auto list = std::make_shared<GolfCourseCardList>();
    for (const GolfCourseCardPtr &card : storedCards) {
        if (card)
            list->add(card);
    }
    return list;
}

void CourseDownloaded::jbInit()
{
    const GolfCourseCardListPtr stored = getAllCards();
    GolfCourseCardList copies;
    // The cards tab is given clones, so the stored cards stay as they were read.
    for (const GolfCourseCardPtr &card : stored->items())
        copies.add(card->clone());

    mainPane = new StandardTabbedPane(this);
    mainPane->setGeometry(0, 0, 425, 330);
    CourseDetails = new StandardCourse(DialogMode::View);
    courseFacilities = new StandardCourseFacilities(DialogMode::View);
    CardDetails = new StandardCourseCards(DialogMode::View, copies, frame, getFile(), this, getRecord());
    mainPane->addTab(QStringLiteral("Course Details"), CourseDetails);
    mainPane->addTab(QStringLiteral("Facilities"), courseFacilities);
    mainPane->addTab(QStringLiteral("Score Cards"), CardDetails);
}

GolfCourse *CourseDownloaded::display(const GolfCoursePtr &stored)
{
    // Whatever was built before a failure shows the course.
    if (CourseDetails)
        CourseDetails->changeCourse(*stored);
    if (courseFacilities)
        courseFacilities->changeCourse(*stored);
    return stored.get();
}

void CourseDownloaded::Cancel_actionPerformed()
{
    reject();
}

void CourseDownloaded::Add_actionPerformed()
{
    actionButton_actionPerformed();
}

std::optional<ErrorMessage> CourseDownloaded::commit(GolfCourse &course, GolfFile &file)
{
    // An invalid course is turned away before anything is changed. A returned message means
    // refusal, an empty result success.
    if (!course.isValid())
        return course.getError();
    course.setUploaded(true);
    // The course goes in before its cards, so a refusal here leaves the file's card list untouched
    // and the saved flag false.
    if (!course.addCourse(*file.getCourseList()))
        return course.getError();
    // The cards came from the database as the course did: they are not
    // offered back to it.
    if (CardDetails) {
        for (const GolfCourseCardPtr &card : CardDetails->getCards()->items()) {
            // Each card is tied to this dialog's course before the file's card list takes it.
            card->setCourse(getRecord());
            card->setUploaded(true);
            file.getCourseCardList()->add(card);
        }
    }
    saved = true;
    return std::nullopt;
}

} // namespace golf

#include "moc_CourseDownloaded.cpp"
