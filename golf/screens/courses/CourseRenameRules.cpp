/*
 * Visits the file's own cards, then the card and round lists of each competition, and gives the
 * new name to course copies that carry the old one.
 */
#include "golf/screens/courses/CourseRenameRules.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/shell/GolfFile.h"

namespace golf {

void CourseRenameRules::renameOnCards(GolfFile &file, const QString &from, const QString &to)
{
    if (from == to)
        return;
    // Copies may be shared by several cards (a card's clone keeps its
    // course); each is renamed once it is met.
    const auto rename = [&](const GolfCoursePtr &course) {
        // A shared copy met again already has the new name and fails this test, so repeated visits
        // do no harm. A null course is passed over.
        if (course && course->getName() == from)
            course->setName(to);
    };
    const auto renameList = [&](const GolfCardListPtr &list) {
        // Any of the three kinds of list may be null and then counts as empty.
        if (!list)
            return;
        for (const GolfCardPtr &card : list->items()) {
            rename(card->getCourse());
            // The course card may be missing, and its course can be a different object from the
            // card's own, so both are visited.
            if (const GolfCourseCardPtr &tees = card->getCourseCard())
                rename(tees->getCourse());
        }
    };
    renameList(file.getCardList());
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
        renameList(competition->getCompCardsList());
        renameList(competition->getCompRoundList());
    }
}

} // namespace golf
