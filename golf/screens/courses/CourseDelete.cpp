/*
 * Sets up the shared course dialog for deletion, with all three tabs in Delete mode, room for a
 * choice box above them and a Delete button whose commit removes the dialog's record from the
 * file.
 */
#include "golf/screens/courses/CourseDelete.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/shell/GolfFile.h"

namespace golf {

CourseDelete::CourseDelete(
    QWidget *frame, const QString &title, int x, int y, GolfFilePtr file, GolfCoursePtr course)
    : CourseDialog(frame, x, y, std::move(file), std::move(course),
        { .title = title,
            .helpID = QStringLiteral("CourseDelete"),
            .detailsMode = DialogMode::Delete,
            .facilitiesMode = DialogMode::Delete,
            .cardsMode = DialogMode::Delete,
            .actionText = QStringLiteral("Delete"),
            .withChoice = true,
            .printable = false })
{
    startCourse(*this);
}

std::optional<ErrorMessage> CourseDelete::commit(GolfCourse &, GolfFile &file)
{
    // The copy passed in goes unused: the deletion acts on the record itself and needs both lists,
    // since the course's cards go with it.
    getRecord()->deleteCourse(*file.getCourseList(), *file.getCourseCardList());
    return std::nullopt;
}

} // namespace golf

#include "moc_CourseDelete.cpp"
