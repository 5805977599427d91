#include "golf/screens/courses/StandardCourseListBox.h"

namespace golf {

StandardCourseListBox::StandardCourseListBox(QWidget *parent)
    : NamedRecordListBox(parent)
{
}

} // namespace golf
