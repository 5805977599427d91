#pragma once

#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardCourseCard;

// Shows a course card read-only; its Print button prints the card. Closing
// changes nothing.
class CourseCardView : public StandardDialog
{
    Q_OBJECT
public:
    CourseCardView(QWidget *frame, const QString &title, Modality modal, int x, int y,
        const GolfFilePtr &file, const GolfCourseCardPtr &card);

private:
    StandardCourseCard *CardDetails;
    GolfCourseListPtr CourseList;
    GolfCourseCardListPtr CourseCardList;
    GolfCourseCardPtr courseCard;
};

} // namespace golf
