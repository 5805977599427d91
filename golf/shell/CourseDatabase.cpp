#include "golf/shell/CourseDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace golf {

namespace {

QString newConnectionName()
{
    static std::atomic<int> counter { 0 };
    return QStringLiteral("fairvale-course-database-%1").arg(++counter);
}

} // namespace

CourseDatabase::CourseDatabase(const platform::InstallationSettings &installation)
    : settings(installation)
    , connectionName(newConnectionName())
{
}

CourseDatabase::~CourseDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
}

bool CourseDatabase::open()
{
    const platform::HostAndPort server = platform::HostAndPort::parse(
        settings.courseDatabaseHost(), platform::InstallationSettings::DefaultMySqlPort);
    if (server.host.isEmpty()) {
        errorText = QStringLiteral("the course database's host is not usable");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    if (!db.isValid()) {
        errorText = QStringLiteral("no MySQL driver");
        return false;
    }
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setDatabaseName(settings.courseDatabaseName());
    db.setUserName(settings.courseDatabaseUser());
    db.setPassword(settings.courseDatabasePassword());
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                        "MYSQL_OPT_WRITE_TIMEOUT=%3")
                             .arg(settings.connectTimeoutSeconds())
                             .arg(settings.readTimeoutSeconds())
                             .arg(settings.writeTimeoutSeconds()));
    if (db.open())
        return true;
    errorText = db.lastError().text();
    return false;
}

QSqlDatabase CourseDatabase::database() const
{
    return QSqlDatabase::database(connectionName, false);
}

bool CourseDatabase::insertUpload(int type, const QByteArray &stream)
{
    QSqlDatabase db = database();
    if (!db.isOpen()) {
        errorText = QStringLiteral("not connected");
        return false;
    }
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO UPLOADS VALUES (?, ?)"))) {
        errorText = insert.lastError().text();
        return false;
    }
    insert.addBindValue(QString::number(type));
    insert.addBindValue(stream);
    if (insert.exec())
        return true;
    errorText = insert.lastError().text();
    return false;
}

} // namespace golf
