/*
 * Builds the card choice box, leaving its behaviour to the base class.
 */
#include "golf/screens/courses/StandardCourseCardListBox.h"

namespace golf {

StandardCourseCardListBox::StandardCourseCardListBox(QWidget *parent)
    : NamedRecordListBox(parent)
{
}

} // namespace golf

#include "moc_StandardCourseCardListBox.cpp"
