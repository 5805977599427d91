#include "golf/screens/courses/CourseNew.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/courses/StandardCourseCards.h"
#include "golf/screens/courses/StandardCourseFacilities.h"
#include "golf/shell/GolfFile.h"

namespace golf {

CourseNew::CourseNew(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file)
    : CourseDialog(frame, x, y, std::move(file), nullptr,
        { title, QStringLiteral("CourseCreate"), DialogMode::Add, DialogMode::Add, DialogMode::Add,
            QStringLiteral("OK"), false, false })
{
}

void CourseNew::action_actionPerformed()
{
    const GolfCoursePtr added = getDetails()->getCourse();
    getFacilities()->addDetailsToCourse(*added);
    if (!added->isValid())
        return refuse(added->getError());
    if (!file || !added->addCourse(*file->getCourseList()))
        return refuse(added->getError());
    course = added;
    for (const GolfCourseCardPtr &card : tabCards()) {
        card->setCourse(added);
        file->getCourseCardList()->add(card);
    }
    accept();
}

} // namespace golf
