#include "golf/screens/courses/CourseCardDelete.h"

#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CourseCardDelete::CourseCardDelete(QWidget *owner, const QString &title, int x, int y,
    GolfCourseListPtr courseList, GolfCourseCardListPtr courseCardList, const GolfCourseCardPtr &card)
    : CourseCardFileDialog(owner, title, QStringLiteral("CourseCardDelete"), DialogMode::Delete,
        std::move(courseList), std::move(courseCardList), card, 298)
    , Delete(new StandardButton(QStringLiteral("Delete"), this))
{
    finish(Delete, x, y);
    connect(Delete, &QPushButton::clicked, this, &CourseCardDelete::Delete_actionPerformed);
}

void CourseCardDelete::Delete_actionPerformed()
{
    if (CourseCard) {
        CourseCardList->setFirst();
        while (CourseCardList->getNext()) {
            if (CourseCardList->getCurrent() == CourseCard) {
                CourseCardList->deleteCurrent();
                break;
            }
        }
    }
    accept();
}

} // namespace golf
