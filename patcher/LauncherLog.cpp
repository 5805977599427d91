/*
 * Holds the single definition of the logging category its header declares.
 */
#include "patcher/LauncherLog.h"

namespace patcher {

Q_LOGGING_CATEGORY(launcherLog, "fairvale.launcher")

} // namespace patcher
