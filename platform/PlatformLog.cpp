/*
 * Defines the single category object that the header's declaration refers to.
 */
#include "platform/PlatformLog.h"

namespace platform {

Q_LOGGING_CATEGORY(platformLog, "fairvale.platform")

} // namespace platform
