/*
 * Sets up the card dialog in Amend mode and, on the action button, has the stored card judge and
 * take over the edited copy.
 */
#include "golf/screens/courses/CourseCardAmend.h"

#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CourseCardAmend::CourseCardAmend(
    QWidget *owner, const QString &title, int x, int y, GolfFilePtr file, const GolfCourseCardPtr &card)
    : CourseCardFileDialog(
        owner, title, QStringLiteral("CourseCardAmend"), DialogMode::Amend, x, y, std::move(file), card, 293)
{
    addButton(QStringLiteral("Amend"));
    startCard(*this);
}

void CourseCardAmend::AmendCourseCard_actionPerformed()
{
    actionButton_actionPerformed();
}

std::optional<ErrorMessage> CourseCardAmend::commit(GolfCourseCard &copy, GolfFile &file)
{
    GolfCourseCard &stored = *getRecord();
    // A refusal is read from the stored card, not the copy, because amend is called on it.
    if (!stored.amend(copy, *file.getCourseCardList()))
        return stored.getErrorMsg();
    return std::nullopt;
}

} // namespace golf

#include "moc_CourseCardAmend.cpp"
