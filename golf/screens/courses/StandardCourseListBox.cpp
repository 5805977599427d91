#include "golf/screens/courses/StandardCourseListBox.h"

#include <QPainter>

namespace golf {

StandardCourseListBox::StandardCourseListBox(QWidget *parent)
    : StandardComboBox(parent)
    , CourseList(std::make_shared<GolfCourseList>())
{
}

void StandardCourseListBox::setListBoxEntries(GolfCourseListPtr list)
{
    CourseList = list ? std::move(list) : std::make_shared<GolfCourseList>();
    clear();
    for (const GolfCoursePtr &course : CourseList->items())
        addItem(course->getName());
}

GolfCoursePtr StandardCourseListBox::getSelectedCourse() const
{
    const int selected = currentIndex();
    if (selected < 0 || selected >= CourseList->size())
        return nullptr;
    return CourseList->get(selected);
}

void StandardCourseListBox::paintEvent(QPaintEvent *event)
{
    StandardComboBox::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(150, 150, 255), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace golf
