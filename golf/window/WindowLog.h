#pragma once

#include <QLoggingCategory>

namespace golf {

// "fairvale.window": the main window's messages (file commands, help).
Q_DECLARE_LOGGING_CATEGORY(windowLog)

} // namespace golf
