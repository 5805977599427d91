/*
 * Writes an amended course and its card tab back into the data file. The course goes first: if it
 * refuses the copy, commit returns before any card is touched. The file's cards then take the new
 * course name, and the tab's cards are merged over them, so that stored cards left without a
 * partner are removed at the end.
 */
#include "golf/screens/courses/CourseAmend.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/CourseRenameRules.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/shell/GolfFile.h"

namespace golf {

CourseAmend::CourseAmend(
    QWidget *frame, const QString &title, int x, int y, GolfCoursePtr course, GolfFilePtr file)
    : CourseDialog(frame, x, y, std::move(file), std::move(course),
        { .title = title,
            .helpID = QStringLiteral("CourseAmend"),
            .detailsMode = DialogMode::Amend,
            .facilitiesMode = DialogMode::Amend,
            .cardsMode = DialogMode::Amend,
            .actionText = QStringLiteral("Amend"),
            .withChoice = true,
            .printable = false })
{
    startCourse(*this);
}

std::optional<ErrorMessage> CourseAmend::commit(GolfCourse &copy, GolfFile &file)
{
    const GolfCoursePtr &course = getRecord();
    getFacilities()->addDetailsToCourse(copy);
    // Copied before amend, which may change the name; the rename below needs both.
    const QString oldName = course->getName();
    if (!course->amend(copy, *file.getCourseList()))
        return course->getError();
    CourseRenameRules::renameOnCards(file, oldName, course->getName());
    GolfCourseCardList &fileCards = *file.getCourseCardList();
    // Starts as the course's stored cards; matched ones are struck off below, so what remains is
    // to be deleted.
    std::vector<GolfCourseCardPtr> oldCards = GolfCourseCardList(fileCards, *course).items();
    for (const GolfCourseCardPtr &card : tabCards()) {
        card->setCourse(course);
        if (const GolfCourseCardPtr matching = fileCards.getMatchingCard(*card)) {
            // Only a card that differs is amended and marked not uploaded; the default choice is
            // carried over either way.
            if (!matching->isIdentical(*card)) {
                matching->amend(*card);
                matching->setUploaded(false);
            }
            matching->setDefaultCard(card->isDefaultCard());
            std::erase(oldCards, matching);
        } else {
            card->setUploaded(false);
            fileCards.add(card);
        }
    }
    // Cards deleted or renamed in the tab.
    for (const GolfCourseCardPtr &old : oldCards) {
        for (int i = 0; i < fileCards.size(); ++i) {
            if (fileCards.items()[std::size_t(i)] == old) {
                fileCards.getItem(i);
                fileCards.deleteCurrent();
                // The list has just shrunk, so the index loop must not go on.
                break;
            }
        }
    }
    fileCards.setFirst();
    return std::nullopt;
}

} // namespace golf

#include "moc_CourseAmend.cpp"
