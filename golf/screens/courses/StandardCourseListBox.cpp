#include "golf/screens/courses/StandardCourseListBox.h"

#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

StandardCourseListBox::StandardCourseListBox(QWidget *parent)
    : StandardComboBox(parent)
{
    setStyleSheet(QStringLiteral("QComboBox { border: 2px solid rgb(150, 150, 255); padding: 1px; }"));
}

void StandardCourseListBox::setListBoxEntries(GolfCourseListPtr courses)
{
    CourseList = std::move(courses);
    clear();
    if (!CourseList)
        return;
    for (const GolfCoursePtr &course : CourseList->items())
        addItem(course->getName());
}

GolfCoursePtr StandardCourseListBox::getSelectedCourse() const
{
    const int at = currentIndex();
    if (!CourseList || at < 0 || at >= CourseList->size())
        return nullptr;
    return CourseList->items()[std::size_t(at)];
}

StandardCourseListBoxPanel::StandardCourseListBoxPanel(QWidget *parent)
    : StandardFramePanel(parent)
{
    setSize(263, 40);
    auto *inner = new StandardPanel(this);
    inner->setBounds(5, 5, 253, 30);
    auto *label = new StandardLabel(QStringLiteral("Course Name"), inner);
    label->setBounds(5, 7, 80, 20);
    NameBox = new StandardCourseListBox(inner);
    NameBox->setBounds(90, 5, 158, 20);
}

} // namespace golf
