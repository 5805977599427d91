/*
 * Defines the logging category that the header declares.
 */
#include "golf/screens/courses/CoursesLog.h"

namespace golf {

Q_LOGGING_CATEGORY(coursesLog, "fairvale.screens.courses")

} // namespace golf
