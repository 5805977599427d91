/*
 * Defines the one logging category object that the header's declaration refers to.
 */
#include "golf/window/WindowLog.h"

namespace golf {

Q_LOGGING_CATEGORY(windowLog, "fairvale.window")

} // namespace golf
