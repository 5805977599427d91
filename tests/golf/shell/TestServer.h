#pragma once

#include <QString>

// The MariaDB server the test run starts for the database suites
// (tests/db/mariadb-fixture.sh): FV_MARIADB_DIR is its folder.
namespace shelltest {

inline QString serverDir()
{
    return QStringLiteral(FV_MARIADB_DIR);
}

// One of the server's files: the accounts' settings (checker.ini, installation.ini, ...).
inline QString serverFile(const QString &name)
{
    return serverDir() + QLatin1Char('/') + name;
}

} // namespace shelltest
