/*
 * Removes the shown card from the file's list through the base dialog's action button. Without a
 * record there is nothing to remove, and the action just closes the dialog.
 */
#include "golf/screens/courses/CourseCardDelete.h"

#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CourseCardDelete::CourseCardDelete(
    QWidget *owner, const QString &title, int x, int y, GolfFilePtr file, const GolfCourseCardPtr &card)
    : CourseCardFileDialog(owner, title, QStringLiteral("CourseCardDelete"), DialogMode::Delete, x, y,
        std::move(file), card, 298)
{
    // Comes before the connect below, which needs the button to exist.
    addButton(QStringLiteral("Delete"));
    // With no card to delete the button still closes the dialog.
    connect(getActionButton(), &QPushButton::clicked, this, [this] {
        if (!getRecord())
            accept();
    });
    startCard(*this);
}

void CourseCardDelete::Delete_actionPerformed()
{
    actionButton_actionPerformed();
    if (!getRecord())
        accept();
}

std::optional<ErrorMessage> CourseCardDelete::commit(GolfCourseCard &copy, GolfFile &file)
{
    Q_UNUSED(copy);
    GolfCourseCardList &cards = *file.getCourseCardList();
    cards.setFirst();
    while (cards.getNext()) {
        // Compares pointers, so another card with equal contents stays; the loop ends at once
        // because deleting changes the list being walked.
        if (cards.getCurrent() == getRecord()) {
            cards.deleteCurrent();
            break;
        }
    }
    return std::nullopt;
}

} // namespace golf

#include "moc_CourseCardDelete.cpp"
