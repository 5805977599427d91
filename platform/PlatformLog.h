#pragma once

#include <QLoggingCategory>

namespace platform {

// "fairvale.platform": the platform layer's messages.
Q_DECLARE_LOGGING_CATEGORY(platformLog)

} // namespace platform
