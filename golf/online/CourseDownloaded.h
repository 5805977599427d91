#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "golf/ui/widgets/Children.h"

#include <vector>

namespace golf {

class StandardCourse;
class StandardCourseCards;
class StandardCourseFacilities;
class StandardTabbedPane;

// The record kind of the downloaded course's dialog (see RecordDialog): the
// course read from the database, always given.
struct DownloadedCourseTraits
{
    using Record = GolfCourse;
    using Ptr = GolfCoursePtr;
    using Chooser = void;
};

// "Downloaded Course": a course read from the online course database with
// its stored cards, read-only in the course screens' three tabs, and "Add
// Course", which puts the course and the cards into the open file.
class CourseDownloaded final : public RecordDialog<DownloadedCourseTraits>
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
    const GolfCoursePtr &getCourse() const { return getRecord(); }
    StandardCourse *getCourseDetails() const { return CourseDetails; }
    StandardCourseFacilities *getCourseFacilities() const { return courseFacilities; }

public slots:
    void Cancel_actionPerformed();
    void Add_actionPerformed();

protected:
    GolfCourse *display(const GolfCoursePtr &stored) override;
    // Refused for an invalid course or one whose name the file holds;
    // otherwise adds the course and the shown cards.
    std::optional<ErrorMessage> commit(GolfCourse &course, GolfFile &file) override;

private:
    friend struct Children<CourseDownloaded>;

    void jbInit();

    std::vector<GolfCourseCardPtr> storedCards;
    StandardCourse *CourseDetails = nullptr;
    StandardCourseFacilities *courseFacilities = nullptr;
    StandardCourseCards *CardDetails = nullptr;
    StandardTabbedPane *mainPane = nullptr;
    bool saved = false;
};

} // namespace golf
