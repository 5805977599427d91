#pragma once

#include <QLoggingCategory>

namespace patcher {

// "fairvale.launcher": the launcher's messages.
Q_DECLARE_LOGGING_CATEGORY(launcherLog)

} // namespace patcher
