#pragma once

#include <QLoggingCategory>

namespace golf {

// "fairvale.shell": the data file's, the settings' and the started processes' messages.
Q_DECLARE_LOGGING_CATEGORY(shellLog)

} // namespace golf
