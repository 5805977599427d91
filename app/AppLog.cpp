/*
 * Supplies the single definition of the logging category that the header declares.
 */
#include "app/AppLog.h"

Q_LOGGING_CATEGORY(appLog, "fairvale.app")
