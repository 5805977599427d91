#pragma once

#include <QLoggingCategory>

namespace golf {

// "fairvale.online": the online services' messages (course database, web publishing).
Q_DECLARE_LOGGING_CATEGORY(onlineLog)

} // namespace golf
