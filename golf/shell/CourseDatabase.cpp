/*
 * Exchanges uploads, searches, courses and cards with the online course database over one named Qt
 * connection per object. The caller runs open() first; insertUpload(), search(), readCourse() and
 * readCards() then look the connection up by name and end with a "not connected" failure when it
 * is not open. Stored objects pass through CourseValueReader, whose refusals are carried on as a
 * cause and a detail. Cards are judged by sortCards(), which needs no connection, so
 * cardsOfCourse() can put cards already in memory through the same rules.
 */
#include "golf/shell/CourseDatabase.h"

#include "golf/shell/CourseSearchCondition.h"
#include "golf/shell/CourseValueChecks.h"
#include "golf/shell/MySqlOpener.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <set>

namespace golf {

namespace {

// Qt keeps its connections in one registry, where adding one under a name in use replaces the
// older. The atomic counter gives each call its own number, also across threads.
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
    // Up to 60 characters stay whole; a name of 61 is cut to 57 and three dots, which makes 60
    // again.
    int end = Shown - 3;
    // A character outside the basic plane takes two units. Where the cut would part them, the
    // first half goes too, leaving 56 units and the dots.
    if (name.at(end - 1).isHighSurrogate())
        --end;
    return name.left(end) + QStringLiteral("...");
}

// What the user is told of a value that was refused, by why: the reader's
// own words are for the log, a value out of range is said as it is.
QString refusedValue(CourseValueReader::Refusal refusal, const QString &what, const QString &error)
{
    switch (refusal) {
    case CourseValueReader::Refusal::Empty:
        return QStringLiteral("the database's copy of %1 is empty").arg(what);
    case CourseValueReader::Refusal::Damaged:
        return QStringLiteral("the database's copy of %1 is damaged").arg(what);
    case CourseValueReader::Refusal::TooLarge:
        return QStringLiteral("%1 is larger than %2 bytes").arg(what).arg(CourseValueReader::MaxValueBytes);
    case CourseValueReader::Refusal::Done:
    case CourseValueReader::Refusal::Hostile:
        break;
    }
    return error;
}

// Why a card's own copy of its course is of another course; empty when it
// is of this one.
QString otherCourse(const GolfCourse &course, const GolfCourse &own)
{
    if (own.getName() != course.getName())
        return QStringLiteral("belongs to another course, \"%1\"").arg(shownName(own.getName()));
    const auto orNone = [](const QString &text) { return text.isEmpty() ? QStringLiteral("none") : text; };
    // Below, both texts go in by one arg() call, which fills the markers in a single pass: a
    // stored name holding "%2" stays as it is, where chained calls would replace it.
    const QString country = countryOf(own.getCourseAddress());
    if (country != countryOf(course.getCourseAddress()))
        return QStringLiteral("belongs to \"%1\" in another country (%2)")
            .arg(shownName(own.getName()), orNone(country));
    const QString postCode = postCodeOf(own.getCourseAddress());
    if (postCode != postCodeOf(course.getCourseAddress()))
        return QStringLiteral("belongs to \"%1\" at another post code (%2)")
            .arg(shownName(own.getName()), orNone(postCode));
    return QString();
}

// A statement the server refused, with its reason.
CourseExchangeOutcome failed(const QSqlQuery &query)
{
    return { CourseExchange::Failed, query.lastError().text() };
}

CourseExchangeOutcome notConnected()
{
    return { CourseExchange::Failed, QStringLiteral("not connected") };
}

QString noLongerStored()
{
    return QStringLiteral("the course is no longer in the database");
}

// The cause of a course read whose stored value the reader refused.
CourseReadCause readCause(CourseValueReader::Refusal refusal)
{
    switch (refusal) {
    case CourseValueReader::Refusal::Empty:
        return CourseReadCause::Empty;
    case CourseValueReader::Refusal::TooLarge:
        return CourseReadCause::TooLarge;
    case CourseValueReader::Refusal::Hostile:
        return CourseReadCause::Hostile;
    // Done shares the Damaged result, so a refused read cannot come out with the cause that means
    // success.
    case CourseValueReader::Refusal::Done:
    case CourseValueReader::Refusal::Damaged:
        break;
    }
    return CourseReadCause::Damaged;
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
        // The handle has its own block because Qt wants no QSqlDatabase copy left when the
        // connection is removed; with one alive it warns and the connection's queries stop
        // working. The false keeps the lookup from opening the connection.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
}

CourseExchangeOutcome CourseDatabase::open()
{
    const MySqlAccount account { settings.courseDatabaseHost(), settings.courseDatabaseName(),
        settings.courseDatabaseUser(), settings.courseDatabasePassword(), settings.courseDatabaseTlsCa() };
    const MySqlOutcome opened = MySqlOpener::open(connectionName, account, settings);
    if (!opened)
        return { CourseExchange::Failed, opened.detail() };
    return {};
}

// Qt ties a connection to the thread that made it, so open() and the operations belong on one
// thread. An unknown name gives an invalid handle, whose isOpen() is false; the operations rely on
// that.
QSqlDatabase CourseDatabase::database() const
{
    return QSqlDatabase::database(connectionName, false);
}

CourseExchangeOutcome CourseDatabase::insertUpload(int type, const QByteArray &stream)
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return notConnected();
    QSqlQuery insert(db);
    // No columns are named, so the two values go in the table's own column order: kind first,
    // stream second.
    if (!insert.prepare(QStringLiteral("INSERT INTO UPLOADS VALUES (?, ?)")))
        return failed(insert);
    insert.addBindValue(QString::number(type));
    insert.addBindValue(stream);
    if (!insert.exec())
        return failed(insert);
    return {};
}

// Works in two passes: one statement collects the hits, then one per hit fetches its address, so
// fifty hits take 51 statements. A failed address statement gives up the hits already gathered.
CourseExchangeResult<std::vector<CourseDatabase::Hit>> CourseDatabase::search(
    const CourseSearchCondition &condition)
{
    using Found = CourseExchangeResult<std::vector<Hit>>;
    QSqlDatabase db = database();
    if (!db.isOpen())
        return Found(notConnected());
    std::vector<Hit> found;
    {
        // The block ends this query before the address statements start. A forward-only result may
        // still have rows waiting on the connection, and MySQL refuses another statement until
        // they are fetched or freed.
        QSqlQuery courses(db);
        courses.setForwardOnly(true);
        if (!courses.prepare(QStringLiteral("SELECT COURSEID, CARDS, NAME FROM COURSE WHERE ")
                + condition.whereClause() + QStringLiteral(" ORDER BY NAME LIMIT %1").arg(MaxHits)))
            return Found(failed(courses));
        // The values must go in the order of the clause's markers. The words "old links" give
        // "%old%" and "%links%", then the country, for three markers.
        for (const QString &value : condition.boundValues())
            courses.addBindValue(value);
        if (!courses.exec())
            return Found(failed(courses));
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
                                            "FROM ADDRESS WHERE COURSEID = ?")))
            return Found(failed(address));
        address.addBindValue(hit.courseId);
        if (!address.exec())
            return Found(failed(address));
        // Every stored course has its address row: a hit without one fails
        // the search.
        if (!address.next())
            return { CourseExchange::Failed,
                QStringLiteral("the course %1 has no ADDRESS row").arg(hit.courseId) };
        hit.address = std::make_shared<Address>();
        hit.name = address.value(0).toString();
        hit.address->setAddress(address.value(1).toString(), address.value(2).toString(),
            address.value(3).toString(), address.value(4).toString(), address.value(5).toString());
    }
    return found;
}

CourseDatabase::CourseRead CourseDatabase::readCourse(qint32 courseId)
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return { CourseReadCause::Failed, notConnected().detail() };
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The server sends the length in each case but the value only when it is within the limit, so
    // an oversized object arrives as NULL and its bytes are not transferred. The markers take the
    // limit first, then the key.
    if (!query.prepare(QStringLiteral("SELECT LENGTH(COURSEOBJECT), "
                                      "IF(LENGTH(COURSEOBJECT) <= ?, COURSEOBJECT, NULL) "
                                      "FROM COURSE WHERE COURSEID = ?")))
        return { CourseReadCause::Failed, failed(query).detail() };
    query.addBindValue(CourseValueReader::MaxValueBytes);
    query.addBindValue(courseId);
    if (!query.exec())
        return { CourseReadCause::Failed, failed(query).detail() };
    if (!query.next())
        return { CourseReadCause::Missing, noLongerStored() };
    // Tested before the value is used: an oversized one came as NULL and would otherwise pass for
    // an empty one. A value of exactly MaxValueBytes is let through both here and by the
    // statement.
    if (query.value(0).toLongLong() > CourseValueReader::MaxValueBytes)
        return {
            CourseReadCause::TooLarge,
            QStringLiteral("the stored course is larger than %1 bytes").arg(CourseValueReader::MaxValueBytes)
        };
    CourseValueReader::Read<GolfCoursePtr> course
        = CourseValueReader::readCourse(query.value(1).toByteArray());
    if (!course)
        return { readCause(course.cause()), course.detail() };
    return std::move(course).value();
}

QString CourseDatabase::refusalShown(const CourseRead &read)
{
    using Refusal = CourseValueReader::Refusal;
    // Turns the cause back into the reader's refusal so that courses and cards share one wording;
    // read.detail() reaches the user only for Hostile.
    const auto value = [&read](Refusal refusal) {
        return refusedValue(refusal, QStringLiteral("the course"), read.detail());
    };
    switch (read.cause()) {
    case CourseReadCause::Done:
    case CourseReadCause::Failed:
        break;
    case CourseReadCause::Missing:
        return noLongerStored();
    case CourseReadCause::Empty:
        return value(Refusal::Empty);
    case CourseReadCause::Damaged:
        return value(Refusal::Damaged);
    case CourseReadCause::TooLarge:
        return value(Refusal::TooLarge);
    case CourseReadCause::Hostile:
        return value(Refusal::Hostile);
    }
    return QString();
}

// Rows are found by course name alone, so cards of a namesake elsewhere come back too; sortCards()
// takes them out by country and post code. A refused card does not end the read: its row carries
// the refusal instead.
CourseExchangeResult<CourseDatabase::CardsRead> CourseDatabase::readCards(const GolfCourse &course)
{
    using Read = CourseExchangeResult<CardsRead>;
    QSqlDatabase db = database();
    if (!db.isOpen())
        return Read(notConnected());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT LENGTH(CARDOBJECT), "
                                      "IF(LENGTH(CARDOBJECT) <= ?, CARDOBJECT, NULL) "
                                      "FROM COURSECARDS WHERE COURSENAME = ?")))
        return Read(failed(query));
    query.addBindValue(CourseValueReader::MaxValueBytes);
    query.addBindValue(course.getName());
    if (!query.exec())
        return Read(failed(query));
    std::vector<CardRow> rows;
    // The number, from 1 in order of arrival, serves the messages only; it is no stored key and
    // may differ on another read.
    for (int row = 1; query.next(); ++row) {
        if (query.value(0).toLongLong() > CourseValueReader::MaxValueBytes)
            rows.push_back({ row,
                { CourseValueReader::Refusal::TooLarge,
                    QStringLiteral("the stored course card is larger than %1 bytes")
                        .arg(CourseValueReader::MaxValueBytes) } });
        else
            rows.push_back({ row, CourseValueReader::readCardShape(query.value(1).toByteArray()) });
    }
    // A row that fails half way ends the read.
    if (query.lastError().isValid())
        return Read(failed(query));
    return sortCards(course, rows);
}

// Each row stops at the first test it fails, so it ends in exactly one of the two lists. The later
// tests use the card that the first one proves to be there.
CourseDatabase::CardsRead CourseDatabase::sortCards(
    const GolfCourse &course, const std::vector<CardRow> &rows)
{
    CardsRead read;
    // Holds only the names of cards that came through. If rows 1 and 2 are both "Red" and row 1
    // fails a check, row 2 is still kept. Names differing in case are different names.
    std::set<QString> names;
    for (const CardRow &row : rows) {
        const auto leaveOut = [&](const QString &shown, const QString &detail) {
            QString logged = QStringLiteral("row %1 of the cards of \"%2\": %3")
                                 .arg(row.row)
                                 .arg(shownName(course.getName()), shown);
            // The detail is added only when it says more: for a hostile value the text shown is
            // already the reader's detail.
            if (!detail.isEmpty() && detail != shown)
                logged += QStringLiteral(" (") + detail + QStringLiteral(")");
            read.leftOut.push_back({ shown, logged });
        };
        if (!row.card) {
            leaveOut(refusedValue(row.card.cause(), QStringLiteral("the card in row %1").arg(row.row),
                         row.card.detail()),
                row.card.detail());
            continue;
        }
        GolfCourseCard &card = **row.card;
        const QString which = card.getName().isEmpty()
            ? QStringLiteral("the card without a name in row %1").arg(row.row)
            : QStringLiteral("the card \"%1\"").arg(shownName(card.getName()));
        // A card that gets here must have its course, as the pointer is followed; cardsOfCourse()
        // drops cards without one beforehand.
        if (const QString other = otherCourse(course, *card.getCourse()); !other.isEmpty()) {
            leaveOut(which + QLatin1Char(' ') + other, QString());
            continue;
        }
        // Comes before isValid(), so the card's own checks run only on values that passed the
        // range checks.
        if (const QString problem = CourseValueChecks::cardProblem(card); !problem.isEmpty()) {
            leaveOut(which + QLatin1Char(' ') + problem, QString());
            continue;
        }
        if (!card.isValid()) {
            leaveOut(which + QStringLiteral(" fails the card's checks: ") + card.getErrorMsg().getTitle(),
                card.getErrorMsg().getMessage());
            continue;
        }
        // A course holds one card of a name, as the course card dialog
        // requires: the first that can be used is kept.
        if (!names.insert(card.getName()).second) {
            leaveOut(QStringLiteral("a second card \"%1\", as the course has a card of that name")
                         .arg(shownName(card.getName())),
                QString());
            continue;
        }
        read.cards.push_back(*row.card);
    }
    return read;
}

std::vector<GolfCourseCardPtr> CourseDatabase::cardsOfCourse(
    const GolfCourse &course, const std::vector<GolfCourseCardPtr> &found)
{
    std::vector<CardRow> rows;
    for (const GolfCourseCardPtr &card : found) {
        // Null pointers and cards without a course get no row, and the numbers stay consecutive:
        // with a null first, a usable second entry becomes row 1.
        if (card && card->getCourse())
            rows.push_back({ int(rows.size()) + 1, card });
    }
    return sortCards(course, rows).cards;
}

} // namespace golf
