#include "golf/screens/courses/CourseCardDialog.h"

#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

#include <QCloseEvent>

namespace golf {

CourseCardDialog::CourseCardDialog(QWidget *owner, const QString &title, int x, int y,
    GolfFilePtr currentFile, GolfCoursePtr cardCourse, DialogMode dialogMode, const GolfCourseCardPtr &card,
    const GolfCourseCardList &list)
    : StandardDialog(owner, title, Modality::Modal, QStringLiteral("CourseCardCreate"))
    , course(std::move(cardCourse))
    , courseCards(std::make_shared<GolfCourseCardList>(shareStorage, list))
    , file(std::move(currentFile))
    , mode(dialogMode)
{
    setModal(true);
    card->setCourse(course);
    cardDetails = new StandardCourseCard(mode, this);
    cardDetails->setBounds(0, 0, StandardCourseCard::WIDTH, StandardCourseCard::HEIGHT);
    cardDetails->setCard(*card);
    QString action;
    switch (mode) {
    case DialogMode::Add:
        action = QStringLiteral("Add");
        break;
    case DialogMode::Amend:
        action = QStringLiteral("Amend");
        break;
    case DialogMode::Delete:
        action = QStringLiteral("Delete");
        break;
    case DialogMode::View:
        break;
    }
    actionButton = new StandardButton(action, this);
    actionButton->setBounds(100, 341, 70, 23);
    cancel = new StandardButton(QStringLiteral("Cancel"), this);
    cancel->setBounds(180, 341, 70, 23);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    setFixedSize(size());

    connect(actionButton, &QPushButton::clicked, this, &CourseCardDialog::actionButton_actionPerformed);
    connect(cancel, &QPushButton::clicked, this, &CourseCardDialog::Cancel_actionPerformed);
}

GolfCourseCardPtr CourseCardDialog::run(CourseCardDialog &dialog)
{
    dialog.exec();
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

void CourseCardDialog::refuse(const ErrorMessage &message)
{
    ErrorBox::selectedOption(frame, this->x(), this->y(), message, ErrorBox::OK_BOX);
}

void CourseCardDialog::actionButton_actionPerformed()
{
    const GolfCourseCardPtr candidate = cardDetails->getCourseCard();
    if (mode == DialogMode::Add || mode == DialogMode::Amend) {
        if (!candidate->isValid()) {
            refuse(candidate->getErrorMsg());
            return;
        }
        if (courseCards->alreadyExists(*candidate)) {
            refuse(ErrorMessage(QStringLiteral("Card Already Exists"),
                QStringLiteral("This score card name already exists for this course")));
            return;
        }
    } else if (mode != DialogMode::Delete) {
        return;
    }
    courseCard = candidate;
    QDialog::done(Accepted);
}

void CourseCardDialog::Cancel_actionPerformed()
{
    courseCard = nullptr;
    QDialog::done(Rejected);
}

void CourseCardDialog::reject()
{
}

void CourseCardDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

} // namespace golf
