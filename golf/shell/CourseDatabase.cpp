#include "golf/shell/CourseDatabase.h"

#include "golf/shell/CourseSearchCondition.h"
#include "golf/shell/CourseValueChecks.h"
#include "golf/shell/CourseValueReader.h"
#include "golf/shell/MySqlOpener.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <set>

namespace golf {

namespace {

QString newConnectionName()
{
    static std::atomic<int> counter { 0 };
    return QStringLiteral("fairvale-course-database-%1").arg(++counter);
}

// The address's fields that tell one course of a name from another.
QString countryOf(const AddressPtr &address)
{
    if (!address)
        return QString();
    return address->clone()->getCountryID();
}

QString postCodeOf(const AddressPtr &address)
{
    return address ? address->getPC() : QString();
}

// A stored name as a message gives it: a long one by its start.
QString shownName(const QString &name)
{
    constexpr int Shown = 60;
    if (name.size() <= Shown)
        return name;
    int end = Shown - 3;
    if (name.at(end - 1).isHighSurrogate())
        --end;
    return name.left(end) + QStringLiteral("...");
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
    const MySqlAccount account { settings.courseDatabaseHost(), settings.courseDatabaseName(),
        settings.courseDatabaseUser(), settings.courseDatabasePassword(), settings.courseDatabaseTlsCa() };
    return MySqlOpener::open(connectionName, account, settings, &errorText);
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

bool CourseDatabase::search(const CourseSearchCondition &condition, std::vector<Hit> *hits)
{
    QSqlDatabase db = database();
    if (!db.isOpen()) {
        errorText = QStringLiteral("not connected");
        return false;
    }
    std::vector<Hit> found;
    {
        QSqlQuery courses(db);
        courses.setForwardOnly(true);
        if (!courses.prepare(QStringLiteral("SELECT COURSEID, CARDS, NAME FROM COURSE WHERE ")
                + condition.whereClause() + QStringLiteral(" ORDER BY NAME LIMIT %1").arg(MaxHits))) {
            errorText = courses.lastError().text();
            return false;
        }
        for (const QString &value : condition.boundValues())
            courses.addBindValue(value);
        if (!courses.exec()) {
            errorText = courses.lastError().text();
            return false;
        }
        while (courses.next() && int(found.size()) < MaxHits) {
            Hit hit;
            hit.courseId = courses.value(0).toInt();
            hit.cards = courses.value(1).toInt();
            hit.name = courses.value(2).toString();
            found.push_back(std::move(hit));
        }
    }
    for (Hit &hit : found) {
        QSqlQuery address(db);
        address.setForwardOnly(true);
        if (!address.prepare(QStringLiteral("SELECT NAME, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4, ADDRESSPC "
                                            "FROM ADDRESS WHERE COURSEID = ?"))) {
            errorText = address.lastError().text();
            return false;
        }
        address.addBindValue(hit.courseId);
        if (!address.exec()) {
            errorText = address.lastError().text();
            return false;
        }
        // Every stored course has its address row: a hit without one fails
        // the search.
        if (!address.next()) {
            errorText = QStringLiteral("the course %1 has no ADDRESS row").arg(hit.courseId);
            return false;
        }
        hit.address = std::make_shared<Address>();
        hit.name = address.value(0).toString();
        hit.address->setAddress(address.value(1).toString(), address.value(2).toString(),
            address.value(3).toString(), address.value(4).toString(), address.value(5).toString());
    }
    *hits = std::move(found);
    return true;
}

CourseDatabase::CourseRead CourseDatabase::readCourse(qint32 courseId)
{
    CourseRead read;
    QSqlDatabase db = database();
    if (!db.isOpen()) {
        read.error = QStringLiteral("not connected");
        return read;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT LENGTH(COURSEOBJECT), "
                                      "IF(LENGTH(COURSEOBJECT) <= ?, COURSEOBJECT, NULL) "
                                      "FROM COURSE WHERE COURSEID = ?"))) {
        read.error = query.lastError().text();
        return read;
    }
    query.addBindValue(CourseValueReader::MaxValueBytes);
    query.addBindValue(courseId);
    if (!query.exec()) {
        read.error = query.lastError().text();
        return read;
    }
    read.status = CourseRead::Status::Refused;
    if (!query.next()) {
        read.error = QStringLiteral("the course is no longer in the database");
        return read;
    }
    if (query.value(0).toLongLong() > CourseValueReader::MaxValueBytes) {
        read.error = QStringLiteral("the stored course is larger than %1 bytes")
                         .arg(CourseValueReader::MaxValueBytes);
        return read;
    }
    read.course = CourseValueReader::readCourse(query.value(1).toByteArray(), &read.error);
    if (read.course)
        read.status = CourseRead::Status::Read;
    return read;
}

CourseDatabase::CardsRead CourseDatabase::readCards(const GolfCourse &course)
{
    CardsRead read;
    QSqlDatabase db = database();
    if (!db.isOpen()) {
        errorText = QStringLiteral("not connected");
        return read;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT LENGTH(CARDOBJECT), "
                                      "IF(LENGTH(CARDOBJECT) <= ?, CARDOBJECT, NULL) "
                                      "FROM COURSECARDS WHERE COURSENAME = ?"))) {
        errorText = query.lastError().text();
        return read;
    }
    query.addBindValue(CourseValueReader::MaxValueBytes);
    query.addBindValue(course.getName());
    if (!query.exec()) {
        errorText = query.lastError().text();
        return read;
    }
    std::vector<GolfCourseCardPtr> found;
    for (int row = 1; query.next(); ++row) {
        // An unreadable card is known by its row only.
        const QString which = QStringLiteral("the stored course card in row %1 of \"%2\"").arg(row);
        QString error;
        if (query.value(0).toLongLong() > CourseValueReader::MaxValueBytes) {
            read.refused.append(which.arg(shownName(course.getName()))
                + QStringLiteral(" is larger than %1 bytes").arg(CourseValueReader::MaxValueBytes));
            continue;
        }
        if (GolfCourseCardPtr card = CourseValueReader::readCardShape(query.value(1).toByteArray(), &error))
            found.push_back(std::move(card));
        else
            read.refused.append(
                which.arg(shownName(course.getName())) + QStringLiteral(" cannot be read: ") + error);
    }
    // A row that fails half way ends the read with what came before it.
    read.complete = !query.lastError().isValid();
    if (!read.complete)
        errorText = query.lastError().text();
    read.cards = cardsOfCourse(course, found);
    for (const GolfCourseCardPtr &card : read.cards) {
        if (const QString problem = CourseValueChecks::cardProblem(*card); !problem.isEmpty())
            read.hostile.append(
                QStringLiteral("the stored course card \"%1\" ").arg(shownName(card->getName())) + problem);
    }
    return read;
}

std::vector<GolfCourseCardPtr> CourseDatabase::cardsOfCourse(
    const GolfCourse &course, const std::vector<GolfCourseCardPtr> &found)
{
    const QString country = countryOf(course.getCourseAddress());
    const QString postCode = postCodeOf(course.getCourseAddress());
    std::vector<GolfCourseCardPtr> kept;
    std::set<QString> names;
    for (const GolfCourseCardPtr &card : found) {
        const GolfCoursePtr &own = card ? card->getCourse() : nullptr;
        if (!own || own->getName() != course.getName() || countryOf(own->getCourseAddress()) != country
            || postCodeOf(own->getCourseAddress()) != postCode)
            continue;
        if (!names.insert(card->getName()).second)
            continue;
        kept.push_back(card);
    }
    return kept;
}

} // namespace golf
