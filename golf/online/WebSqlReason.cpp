/*
 * Gives the trimmed server text of an SQL error, or else the driver's.
 */
#include "golf/online/WebSqlReason.h"

#include <QSqlError>

namespace golf {

QString WebSqlReason::of(const QSqlError &error)
{
    const QString server = error.databaseText().trimmed();
    return server.isEmpty() ? error.driverText().trimmed() : server;
}

} // namespace golf
