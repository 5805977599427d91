/*
 * Defines the logging category that the shell's warnings go through.
 */
#include "golf/shell/ShellLog.h"

namespace golf {

Q_LOGGING_CATEGORY(shellLog, "fairvale.shell")

} // namespace golf
