#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

#include <vector>

namespace golf {

class StandardButton;
class StandardCourse;
class StandardCourseCards;
class StandardCourseFacilities;
class StandardTabbedPane;

// "Downloaded Course": a course read from the online course database with
// its stored cards, read-only in the course screens' three tabs, and "Add
// Course", which puts the course and the cards into the open file.
class CourseDownloaded : public StandardDialog
{
    Q_OBJECT
public:
    // Shows the dialog modally; whether the course was added.
    static bool courseSaved(QWidget *frame, int x, int y, GolfFilePtr currentFile, GolfCoursePtr course,
        const std::vector<GolfCourseCardPtr> &storedCards);

    CourseDownloaded(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr currentFile, GolfCoursePtr course, const std::vector<GolfCourseCardPtr> &storedCards);

    // A new list of the course's stored cards, as read with the course.
    GolfCourseCardListPtr getAllCards() const;

    bool isSaved() const { return saved; }
    const GolfCoursePtr &getCourse() const { return course; }

public slots:
    void Cancel_actionPerformed();
    void Add_actionPerformed();

private:
    friend struct platform::Children<CourseDownloaded>;

    void jbInit();

    GolfCoursePtr course;
    std::vector<GolfCourseCardPtr> storedCards;
    StandardCourse *CourseDetails = nullptr;
    StandardCourseFacilities *courseFacilities = nullptr;
    StandardCourseCards *CardDetails = nullptr;
    StandardTabbedPane *mainPane = nullptr;
    StandardButton *Add = nullptr;
    StandardButton *Cancel = nullptr;
    GolfFilePtr currentFile;
    bool saved = false;
};

} // namespace golf
