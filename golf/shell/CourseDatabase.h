#pragma once

#include "golf/model/Address.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "platform/InstallationSettings.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

namespace golf {

class CourseSearchCondition;

// One connection to the online course database (MySQL), opened for one
// operation and closed when this object goes, so that no connection stays
// open between operations. Host, database, user, password and the CA file
// that makes it encrypted come from the installation settings (opened by
// MySqlOpener); a short connect time-out keeps an offline machine from
// hanging.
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

    // One hit of a course search: the course's key and card count from
    // COURSE, the displayed name and address from its ADDRESS row.
    struct Hit
    {
        qint32 courseId = 0;
        qint32 cards = 0;
        QString name;
        AddressPtr address;
    };
    static constexpr int MaxHits = 50;
    // Up to 50 courses under the condition, in name order; false when the
    // connection or a statement fails or a hit has no ADDRESS row.
    bool search(const CourseSearchCondition &condition, std::vector<Hit> *hits);

    // A course read: its record, or why there is none. Failed: the
    // connection or the statement failed; Refused: the stored value is
    // missing, too large or not a course.
    struct CourseRead
    {
        enum class Status { Read, Failed, Refused };
        Status status = Status::Failed;
        GolfCoursePtr course;
        QString error;
    };
    CourseRead readCourse(qint32 courseId);

    // The stored cards of a course: those of the rows under its name whose
    // own copy of the course has that name (case included), country and
    // post code, one per card name; values that cannot be read are skipped
    // with their reasons (naming the row) in refused. A card of the course
    // holding a value outside what the records accept (CourseValueChecks) is
    // hostile: its reason (naming the card) is kept in hostile. With either,
    // the course is not to be added. complete is false when the
    // statement failed.
    struct CardsRead
    {
        bool complete = false;
        std::vector<GolfCourseCardPtr> cards;
        QStringList refused;
        QStringList hostile;
    };
    CardsRead readCards(const GolfCourse &course);

    // The cards of `found` that belong to `course` as above, in their order.
    static std::vector<GolfCourseCardPtr> cardsOfCourse(
        const GolfCourse &course, const std::vector<GolfCourseCardPtr> &found);

    // Why the last open, insert, search or card read failed.
    const QString &lastError() const { return errorText; }

private:
    platform::InstallationSettings settings;
    QString connectionName;
    QString errorText;
};

} // namespace golf
