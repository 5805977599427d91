#pragma once

#include "platform/InstallationSettings.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace golf {

// One connection to the online course database (MySQL), opened for one
// operation and closed when this object goes, so that no connection stays
// open between operations. Host, database, user and password come from the
// installation settings; a short connect time-out keeps an offline machine
// from hanging.
class CourseDatabase
{
public:
    explicit CourseDatabase(const platform::InstallationSettings &settings);
    ~CourseDatabase();
    CourseDatabase(const CourseDatabase &) = delete;
    CourseDatabase &operator=(const CourseDatabase &) = delete;

    // False when the driver is missing, the host is unusable or the server
    // refuses the connection.
    bool open();
    // The open connection, for statements of its own.
    QSqlDatabase database() const;

    // One row of UPLOADS, both values bound: the kind of the offered item
    // ("0" a course, "1" a course card) and its object stream.
    bool insertUpload(int type, const QByteArray &stream);

    // Why the last open or insert failed.
    const QString &lastError() const { return errorText; }

private:
    platform::InstallationSettings settings;
    QString connectionName;
    QString errorText;
};

} // namespace golf
