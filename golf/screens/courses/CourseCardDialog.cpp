/*
 * Runs a modal dialog over one course card and hands the accepted card back. The static functions
 * build the dialog on the stack and call run, which blocks in exec; meanwhile the action leads to
 * commitOwn, which checks the panel's card and stores it in courseCard. That member stays null
 * unless commitOwn accepts, so a null result tells the caller that nothing was confirmed.
 */
#include "golf/screens/courses/CourseCardDialog.h"

#include "golf/screens/courses/StandardCourseCard.h"

#include <QCloseEvent>

namespace golf {

namespace {

QString actionText(DialogMode mode)
{
    switch (mode) {
    case DialogMode::Add:
        return QStringLiteral("Add");
    case DialogMode::Amend:
        return QStringLiteral("Amend");
    case DialogMode::Delete:
        return QStringLiteral("Delete");
    case DialogMode::View:
        break;
    }
    return QString();
}

} // namespace

CourseCardDialog::CourseCardDialog(QWidget *owner, const QString &title, int x, int y,
    GolfFilePtr currentFile, GolfCoursePtr cardCourse, DialogMode dialogMode, const GolfCourseCardPtr &card,
    const GolfCourseCardList &list)
    : RecordDialog(owner, title, Modality::Modal, QPoint(x + 40, y + 40), std::move(currentFile), card,
        { .helpID = QStringLiteral("CourseCardCreate"),
            .commits = dialogMode == DialogMode::View ? Commits::Nothing : Commits::IntoOwn,
            .refusalOver = Over::Frame })
    , course(std::move(cardCourse))
    , courseCards(std::make_shared<GolfCourseCardList>(shareStorage, list))
    , mode(dialogMode)
{
    // Set before the panel clones the card, so that the clone carries the course too; the caller's
    // own card object is changed by this.
    card->setCourse(course);
    cardDetails = new StandardCourseCard(mode, this);
    cardDetails->setBounds(0, 0, StandardCourseCard::WIDTH, StandardCourseCard::HEIGHT);
    cardDetails->setCard(*card);
    addButtons({ .action = actionText(mode),
        .actionBounds = QRect(100, 341, 70, 23),
        .cancelBounds = QRect(180, 341, 70, 23) });
    start(*this);
    setFixedSize(size());
}

GolfCourseCard *CourseCardDialog::display(const GolfCourseCardPtr &)
{
    // The panel was built over a clone of the card given.
    return cardDetails->getCourseCard().get();
}

GolfCourseCardPtr CourseCardDialog::run(CourseCardDialog &dialog)
{
    dialog.exec();
    // Returned by value, so the card outlives the dialog, which the static callers destroy on
    // return.
    return dialog.getCourseCard();
}

GolfCourseCardPtr CourseCardDialog::getNewCard(QWidget *frame, const QString &title, int x, int y,
    GolfFilePtr file, GolfCoursePtr course, DialogMode mode, const GolfCourseCardList &list)
{
    CourseCardDialog dialog(frame, title, x, y, std::move(file), std::move(course), mode,
        std::make_shared<GolfCourseCard>(), list);
    return run(dialog);
}

GolfCourseCardPtr CourseCardDialog::getAmendCard(QWidget *frame, const QString &title, int x, int y,
    GolfFilePtr file, GolfCoursePtr course, DialogMode mode, const GolfCourseCardPtr &card,
    const GolfCourseCardList &list)
{
    // The mode argument alone decides what the dialog does; this body equals that of
    // getDeleteCard.
    CourseCardDialog dialog(frame, title, x, y, std::move(file), std::move(course), mode, card, list);
    return run(dialog);
}

GolfCourseCardPtr CourseCardDialog::getDeleteCard(QWidget *frame, const QString &title, int x, int y,
    GolfFilePtr file, GolfCoursePtr course, DialogMode mode, const GolfCourseCardPtr &card,
    const GolfCourseCardList &list)
{
    CourseCardDialog dialog(frame, title, x, y, std::move(file), std::move(course), mode, card, list);
    return run(dialog);
}

std::optional<ErrorMessage> CourseCardDialog::commitOwn(GolfCourseCard &)
{
    // Taken from the panel as a shared pointer, because the result must outlive the dialog; the
    // plain reference passed in could not be kept that way.
    const GolfCourseCardPtr &candidate = cardDetails->getCourseCard();
    // Deletion skips both checks, so even an invalid or duplicate card can be removed.
    if (mode != DialogMode::Delete) {
        if (!candidate->isValid())
            return candidate->getErrorMsg();
        if (courseCards->alreadyExists(*candidate))
            return ErrorMessage(QStringLiteral("Card Already Exists"),
                QStringLiteral("This score card name already exists for this course"));
    }
    courseCard = candidate;
    return std::nullopt;
}

// QDialog routes Escape here, and the empty body keeps it from closing the dialog.
void CourseCardDialog::reject()
{
}

void CourseCardDialog::closeEvent(QCloseEvent *event)
{
    // An ignored close event makes Qt keep the window open.
    event->ignore();
}

} // namespace golf

#include "moc_CourseCardDialog.cpp"
