#pragma once

#include <QString>

class QSqlError;

namespace golf {

// What the error list says of a refused statement: the server's own reason
// ("Data too long for column 'INFORMATION' at row 1"), without the driver's
// words that follow it ("QMYSQL: Unable to execute statement"); the
// driver's only when the server gave none.
class WebSqlReason
{
public:
    WebSqlReason() = delete;

    static QString of(const QSqlError &error);
};

} // namespace golf
