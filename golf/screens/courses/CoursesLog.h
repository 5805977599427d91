#pragma once

#include <QLoggingCategory>

namespace golf {

// "fairvale.screens.courses": the course screens' messages.
Q_DECLARE_LOGGING_CATEGORY(coursesLog)

} // namespace golf
