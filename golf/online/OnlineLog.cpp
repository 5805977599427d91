/*
 * Defines, once for the program, the logging category its header declares.
 */
#include "golf/online/OnlineLog.h"

namespace golf {

Q_LOGGING_CATEGORY(onlineLog, "fairvale.online")

} // namespace golf
