#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/screens/courses/CourseFacility.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "platform/Children.h"

#include <array>
#include <optional>

namespace golf {

class StandardCheckBox;
class StandardFramePanel;
class StandardIconButton;

// The "Facilities" panel of a course: seven facility buttons and, below
// them, the details frame of the facility whose button was pressed last,
// over the panel's own copy of the course.
class StandardCourseFacilities : public StandardPanel
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 415;
    static constexpr int HEIGHT = 250;

    explicit StandardCourseFacilities(DialogMode mode, QWidget *parent = nullptr);

    void setBounds(int x, int y, int width, int height);

    void changeCourse(const GolfCourse &course);
    const GolfCoursePtr &getCourse() const { return course; }
    // Writes the ticked facilities of the copy into the course a dialog commits.
    void addDetailsToCourse(GolfCourse &target) const;
    void highlightDifferences(const GolfCourse &other);

public slots:
    // A facility button opens its details frame.
    void facilityButton_actionPerformed(CourseFacility facility);
    // A presence box removes, creates or keeps the facility's record.
    void facilityBox_actionPerformed(CourseFacility facility);
    void clubHouseBar_actionPerformed();
    void clubHouseFood_actionPerformed();
    void clubHouseChanging_actionPerformed();

private:
    friend struct platform::Children<StandardCourseFacilities>;

    StandardIconButton *getButton(CourseFacility facility) const { return buttons[index(facility)]; }
    StandardCheckBox *getBox(CourseFacility facility) const { return boxes[index(facility)]; }

    static std::size_t index(CourseFacility facility) { return std::size_t(facility); }
    void jbInit();
    void setPanel(std::optional<CourseFacility> facility);
    void CopyCourse();

    DialogMode mode;
    GolfCoursePtr course;
    std::optional<CourseFacility> opened;
    std::array<StandardIconButton *, 7> buttons {};
    std::array<StandardCheckBox *, 7> boxes {};
    std::array<StandardFramePanel *, 7> frames {};
    StandardCheckBox *clubBar = nullptr;
    StandardCheckBox *clubFood = nullptr;
    StandardCheckBox *clubChanging = nullptr;
};

} // namespace golf
