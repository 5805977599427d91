/*
 * Passes the parent on; list handling and selection come from NamedRecordListBox.
 */
#include "golf/screens/courses/StandardCourseListBox.h"

namespace golf {

StandardCourseListBox::StandardCourseListBox(QWidget *parent)
    : NamedRecordListBox(parent)
{
}

} // namespace golf

#include "moc_StandardCourseListBox.cpp"
