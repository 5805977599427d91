#pragma once

#include "golf/model/Address.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/shell/CourseValueReader.h"
#include "platform/InstallationSettings.h"
#include "platform/Outcome.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

namespace golf {

class CourseSearchCondition;

// How an exchange with the course database ended. Failed: no connection,
// or a statement the server refused (the detail is the database's reason,
// for the log only); Unusable: a stored value the records cannot take (the
// detail says which, for the user).
enum class CourseExchange { Done, Failed, Unusable };
using CourseExchangeOutcome = platform::Outcome<CourseExchange>;
template <class T> using CourseExchangeResult = platform::Result<T, CourseExchange>;

// Why a course read has no course. Failed: no connection, or a statement
// the server refused (the detail is the database's reason). The rest
// refuse what is stored: Missing, no course of the key; Empty, Damaged,
// TooLarge and Hostile, its value as CourseValueReader refuses it (the
// detail is the reader's reason, for the log; Hostile's says which value,
// and is what the user is told too).
enum class CourseReadCause { Done, Failed, Missing, Empty, Damaged, TooLarge, Hostile };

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

    // Failed when the driver is missing, the host is unusable or the server
    // refuses the connection.
    CourseExchangeOutcome open();
    // The open connection, for statements of its own.
    QSqlDatabase database() const;

    // One row of UPLOADS, both values bound: the kind of the offered item
    // ("0" a course, "1" a course card) and its object stream.
    CourseExchangeOutcome insertUpload(int type, const QByteArray &stream);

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
    // Up to 50 courses under the condition, in name order; Failed when the
    // connection or a statement fails or a hit has no ADDRESS row.
    CourseExchangeResult<std::vector<Hit>> search(const CourseSearchCondition &condition);

    // A course read: its record, or why there is none (CourseReadCause).
    using CourseRead = platform::Result<GolfCoursePtr, CourseReadCause>;
    CourseRead readCourse(qint32 courseId);
    // What the user is told of a refused read; empty for Failed, whose
    // detail is for the log only.
    static QString refusalShown(const CourseRead &read);

    // A card row of the course that is left out: shown names the card (or
    // its row, when no card can be read from it) and why, for the user;
    // logged adds the row and the reader's own reason, for the log.
    struct LeftOutCard
    {
        QString shown;
        QString logged;
    };

    // The stored cards of a course, from the rows under its name in the
    // order the server returns them. A card comes through when its own copy
    // of the course has the course's name (case included), country and post
    // code (its other details may differ),
    // every value is within what the records accept (CourseValueChecks), it
    // passes the card's own checks (GolfCourseCard::isValid) and no earlier
    // card that came through has its name, as the course card dialog
    // requires. Every other row is left out with its reason. Failed when
    // the statement failed.
    struct CardsRead
    {
        std::vector<GolfCourseCardPtr> cards;
        std::vector<LeftOutCard> leftOut;
    };
    CourseExchangeResult<CardsRead> readCards(const GolfCourse &course);

    // One row's card as read, or why none was.
    struct CardRow
    {
        int row = 0;
        CourseValueReader::Read<GolfCourseCardPtr> card;
    };
    // The rules above over rows already read.
    static CardsRead sortCards(const GolfCourse &course, const std::vector<CardRow> &rows);
    // The cards of `found` that come through for `course`, in their order.
    static std::vector<GolfCourseCardPtr> cardsOfCourse(
        const GolfCourse &course, const std::vector<GolfCourseCardPtr> &found);

private:
    platform::InstallationSettings settings;
    QString connectionName;
};

} // namespace golf
