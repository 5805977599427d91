#include "golf/screens/courses/CourseDialog.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/courses/StandardCourseListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"

namespace golf {

CourseDialog::CourseDialog(
    QWidget *frame, int x, int y, GolfFilePtr currentFile, GolfCoursePtr shown, const Form &form)
    : StandardDialog(frame, form.title, Modality::Modal, currentFile,
        form.printable && shown ? PrintObject(shown) : PrintObject(), form.helpID)
    , course(std::move(shown))
    , file(std::move(currentFile))
    , tabs(new StandardTabbedPane(this))
    , details(new StandardCourse(form.detailsMode))
    , facilities(new StandardCourseFacilities(form.facilitiesMode))
    , cardsMode(form.cardsMode)
{
    const bool choosing = form.withChoice && !course;
    const int top = form.withChoice ? 50 : 0;
    if (choosing) {
        choice = new StandardCourseListBoxPanel(this);
        choice->move(0, 0);
        choice->getNameBox()->setListBoxEntries(file ? file->getCourseList() : nullptr);
        choice->getNameBox()->setCurrentIndex(-1);
    }
    tabs->setGeometry(0, top, form.actionText.isEmpty() ? 425 : 420, 330);
    tabs->addTab(QStringLiteral("Course Details"), details);
    tabs->addTab(QStringLiteral("Facilities"), facilities);
    showCards(course);
    if (!form.actionText.isEmpty()) {
        action = new StandardButton(form.actionText, this);
        action->setBounds(192, top + 345, 70, StandardButton::HEIGHT);
        cancel = new StandardButton(QStringLiteral("Cancel"), this);
        cancel->setBounds(272, top + 345, 70, StandardButton::HEIGHT);
        // With the choice box the button waits for a course to be chosen.
        action->setEnabled(!choice);
    }
    if (course)
        showCourse(*course);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    if (!form.printable)
        setFixedSize(size());

    if (action) {
        connect(action, &QPushButton::clicked, this, [this] { action_actionPerformed(); });
        connect(cancel, &QPushButton::clicked, this, &CourseDialog::Cancel_actionPerformed);
    }
    if (choice) {
        connect(choice->getNameBox(), &StandardComboBox::actionPerformed, this,
            &CourseDialog::CourseName_actionPerformed);
    }
}

void CourseDialog::showCourse(const GolfCourse &shown)
{
    details->changeCourse(shown);
    facilities->changeCourse(shown);
}

void CourseDialog::showCards(const GolfCoursePtr &shown)
{
    GolfCourseCardList copies;
    if (shown && file) {
        const GolfCourseCardList own(*file->getCourseCardList(), *shown);
        for (const GolfCourseCardPtr &card : own.items())
            copies.add(card->clone());
    }
    auto *fresh
        = new StandardCourseCards(cardsMode, copies, frame, file, this, shown ? shown : details->getCourse());
    if (cards) {
        tabs->removeTab(2);
        cards->deleteLater();
    }
    cards = fresh;
    tabs->addTab(QStringLiteral("Score Cards"), cards);
}

std::vector<GolfCourseCardPtr> CourseDialog::tabCards() const
{
    cards->applyDefaults();
    return cards->getCards()->items();
}

void CourseDialog::Cancel_actionPerformed()
{
    reject();
}

void CourseDialog::CourseName_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged") || !choice)
        return;
    const GolfCoursePtr chosen = choice->getNameBox()->getSelectedCourse();
    if (!chosen)
        return;
    course = chosen;
    if (action)
        action->setEnabled(true);
    showCourse(*course);
    showCards(course);
    tabs->setCurrentIndex(0);
}

void CourseDialog::refuse(const ErrorMessage &error)
{
    ErrorBox::selectedOption(this, x(), y(), error, ErrorBox::OK_BOX);
}

} // namespace golf
