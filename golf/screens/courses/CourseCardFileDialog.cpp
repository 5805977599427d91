#include "golf/screens/courses/CourseCardFileDialog.h"

#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseCardListBoxPanel.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/courses/StandardCourseListBoxPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

namespace {

// With the choice boxes shown, the panel and buttons sit below them.
constexpr int ChoiceRowHeight = 45;

} // namespace

CourseCardFileDialog::CourseCardFileDialog(QWidget *owner, const QString &title, const QString &helpID,
    DialogMode mode, GolfCourseListPtr courseList, GolfCourseCardListPtr courseCardList,
    const GolfCourseCardPtr &card, int cardBoxX)
    : StandardDialog(owner, title, Modality::Modal, helpID)
    , CourseList(std::move(courseList))
    , CourseCardList(std::move(courseCardList))
    , showListBox(!card)
{
    setModal(true);
    CardDetails = new StandardCourseCard(mode, this);
    CardDetails->setBounds(0, showListBox ? ChoiceRowHeight : 0, 0, 0);
    CardDetails->setEditable(false);
    // Only the amend dialog edits; the delete dialog stays read-only, also
    // while it shows no card.
    if (mode == DialogMode::Amend)
        CardDetails->setAmendable();
    ValidCourseList = CourseList->getCoursesWithCards(*CourseCardList);
    if (card) {
        CourseCard = card;
        CardDetails->setCard(*card);
        return;
    }
    CourseSelectionPanel = new StandardCourseListBoxPanel(this);
    CourseSelectionPanel->move(0, 0);
    CourseCardSelectionPanel = new StandardCourseCardListBoxPanel(this);
    CourseCardSelectionPanel->setBounds(cardBoxX, 0, 0, 0);
    connect(CourseSelectionPanel->getNameBox(), &StandardComboBox::actionPerformed, this,
        &CourseCardFileDialog::CourseName_actionPerformed);
    connect(CourseCardSelectionPanel->getNameBox(), &StandardComboBox::actionPerformed, this,
        &CourseCardFileDialog::CardName_actionPerformed);
    // Filling the boxes chooses the first course and its first card.
    CourseSelectionPanel->getNameBox()->setListBoxEntries(ValidCourseList);
}

void CourseCardFileDialog::finish(StandardButton *action, int x, int y)
{
    const int top = showListBox ? ChoiceRowHeight : 0;
    action->setBounds(100, 341 + top, 70, 23);
    Cancel = new StandardButton(QStringLiteral("Cancel"), this);
    Cancel->setBounds(180, 341 + top, 70, 23);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    setFixedSize(size());
    connect(Cancel, &QPushButton::clicked, this, &CourseCardFileDialog::Cancel_actionPerformed);
}

void CourseCardFileDialog::CourseName_actionPerformed(const QString &command)
{
    if (command != QStringLiteral("comboBoxChanged") || !CourseCardSelectionPanel)
        return;
    StandardCourseCardListBox *cards = CourseCardSelectionPanel->getNameBox();
    const GolfCoursePtr chosen = CourseSelectionPanel->getNameBox()->getSelectedCourse();
    if (!chosen) {
        cards->setListBoxEntries(nullptr);
        return;
    }
    // The file's own card objects, not copies.
    cards->setListBoxEntries(std::make_shared<GolfCourseCardList>(chosen->getName(), *CourseCardList));
}

void CourseCardFileDialog::CardName_actionPerformed(const QString &command)
{
    if (command != QStringLiteral("comboBoxChanged") || !CourseCardSelectionPanel)
        return;
    if (const GolfCourseCardPtr chosen = CourseCardSelectionPanel->getNameBox()->getSelectedCourseCard()) {
        CourseCard = chosen;
        CardDetails->setCard(*chosen);
    }
}

void CourseCardFileDialog::Cancel_actionPerformed()
{
    reject();
}

} // namespace golf
