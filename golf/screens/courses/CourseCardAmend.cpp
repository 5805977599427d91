#include "golf/screens/courses/CourseCardAmend.h"

#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CourseCardAmend::CourseCardAmend(QWidget *owner, const QString &title, int x, int y,
    GolfCourseListPtr courseList, GolfCourseCardListPtr courseCardList, const GolfCourseCardPtr &card)
    : CourseCardFileDialog(owner, title, QStringLiteral("CourseCardAmend"), DialogMode::Amend,
        std::move(courseList), std::move(courseCardList), card, 293)
    , AmendCourseCard(new StandardButton(QStringLiteral("Amend"), this))
{
    finish(AmendCourseCard, x, y);
    connect(AmendCourseCard, &QPushButton::clicked, this, &CourseCardAmend::AmendCourseCard_actionPerformed);
}

void CourseCardAmend::AmendCourseCard_actionPerformed()
{
    // No card shown: nothing to amend, the dialog stays open.
    if (!CourseCard)
        return;
    if (!CourseCard->amend(*CardDetails->getCourseCard(), *CourseCardList)) {
        ErrorBox::selectedOption(frame, this->x(), this->y(), CourseCard->getErrorMsg(), ErrorBox::OK_BOX);
        return;
    }
    accept();
}

} // namespace golf
