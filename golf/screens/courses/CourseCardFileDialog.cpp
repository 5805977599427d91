/*
 * Builds the shared part of the dialogs over a stored course card. Opened with a card, it shows
 * only the panel and buttons; opened without one, it adds a course box whose changes refill the
 * card box. display loads a card into the panel and returns the panel's own copy, so edits stay
 * out of the file until a subclass's commit writes them.
 */
#include "golf/screens/courses/CourseCardFileDialog.h"

#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/screens/courses/StandardCourseCardListBox.h"
#include "golf/screens/courses/StandardCourseCardListBoxPanel.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/courses/StandardCourseListBoxPanel.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

namespace {

// With the choice boxes shown, the panel and buttons sit below them.
constexpr int ChoiceRowHeight = 45;

} // namespace

CourseCardFileDialog::CourseCardFileDialog(QWidget *owner, const QString &title, const QString &helpID,
    DialogMode mode, int x, int y, GolfFilePtr file, const GolfCourseCardPtr &card, int cardBoxX)
    : RecordDialog(owner, title, Modality::Modal, QPoint(x + 40, y + 40), std::move(file), card,
        Form { .helpID = helpID, .chooserAt = QPoint(cardBoxX, 0) })
{
    setModal(true);
    CardDetails = new StandardCourseCard(mode, this);
    CardDetails->setBounds(0, showsListBox() ? ChoiceRowHeight : 0, 0, 0);
    CardDetails->setEditable(false);
    // Only the amend dialog edits; the delete dialog stays read-only, also
    // while it shows no card.
    if (mode == DialogMode::Amend)
        CardDetails->setAmendable();
    // With a card given there is nothing to choose, so CourseSelectionPanel stays null from here
    // on.
    if (!showsListBox())
        return;
    CourseSelectionPanel = new StandardCourseListBoxPanel(this);
    CourseSelectionPanel->move(0, 0);
    // The base's start fills the card box with the first course's cards.
    CourseSelectionPanel->getNameBox()->setListBoxEntries(
        getFile()->getCourseList()->getCoursesWithCards(*getFile()->getCourseCardList()));
    // Connected after the box is filled, so the filling itself does not run the slot.
    connect(CourseSelectionPanel->getNameBox(), &StandardComboBox::actionPerformed, this,
        &CourseCardFileDialog::CourseName_actionPerformed);
}

void CourseCardFileDialog::addButton(const QString &action)
{
    const int top = showsListBox() ? ChoiceRowHeight : 0;
    // Example: the buttons' y is 341 without the choice boxes and 341 + 45 = 386 with them.
    addButtons({ .action = action,
        .actionBounds = QRect(100, 341 + top, 70, 23),
        .cancelBounds = QRect(180, 341 + top, 70, 23) });
}

GolfCourseCard *CourseCardFileDialog::display(const GolfCourseCardPtr &stored)
{
    CardDetails->setCard(*stored);
    return CardDetails->getCourseCard().get();
}

void CourseCardFileDialog::CourseName_actionPerformed(const QString &command)
{
    // Other commands are ignored, as is a call while there is no card box to refill.
    if (command != QStringLiteral("comboBoxChanged") || !getChooser())
        return;
    StandardCourseCardListBox *cards = getChooser()->getNameBox();
    const GolfCoursePtr chosen = CourseSelectionPanel->getNameBox()->getSelectedCourse();
    if (!chosen) {
        // No course means no cards to offer, so the previous course's list is replaced by none.
        cards->setListBoxEntries(nullptr);
        return;
    }
    // The file's own card objects; the panel edits a copy.
    cards->setListBoxEntries(
        std::make_shared<GolfCourseCardList>(chosen->getName(), *getFile()->getCourseCardList()));
}

void CourseCardFileDialog::CardName_actionPerformed(const QString &command)
{
    if (command == QStringLiteral("comboBoxChanged") && getChooser())
        chooser_actionPerformed(command);
}

} // namespace golf

#include "moc_CourseCardFileDialog.cpp"
