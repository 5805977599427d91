#pragma once

#include <QLoggingCategory>

// "fairvale.app": the two programs' start-up messages.
Q_DECLARE_LOGGING_CATEGORY(appLog)
