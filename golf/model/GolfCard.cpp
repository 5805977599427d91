/*
 * Keeps one round: the player, the course, the handicap and the dates. The scores are not fields
 * of the card but sit in the holes of CourseCard, so whatever replaces or copies that object also
 * decides what happens to the scores. An edit is validated and taken over through amend, which
 * copies the stored values of another card and then has the list sorted. RecordRevision is told
 * when a card's player changes, in setPlayer and in amend alike.
 */
#include "golf/model/GolfCard.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/RecordRevision.h"
#include "platform/Clock.h"
#include "platform/JavaShortDate.h"
#include "platform/JavaText.h"
#include "platform/objstream/ClassForm.h"

#include <QDate>
#include <QLocale>
#include <QStringBuilder>
#include <QTime>

#include <array>
#include <utility>

namespace golf {

// ApplyHandicapDate is copied from Date, which works because Date is declared before it in the
// class; with the declarations swapped it would read Date before that is set. Using one clock
// reading makes both dates equal.
GolfCard::GolfCard()
    : Player(std::make_shared<GolfPlayer>())
    , Course(std::make_shared<GolfCourse>())
    , CourseCard(std::make_shared<GolfCourseCard>())
    , CompetitionRef(QStringLiteral(""))
    , Handicap(std::make_shared<GolfHandicap>())
    , Date(platform::currentMSecsSinceEpoch())
    , ApplyHandicapDate(Date)
{
}

// The pointers are null until the reader has filled them, so getHoles and clone must not be called
// before that.
GolfCard::GolfCard(platform::objstream::FilledByStream)
{
}

QString GolfCard::toString() const
{
    return getFullName();
}

GolfCardPtr GolfCard::clone() const
{
    // The copy constructor shares the objects behind the pointers. The course card and the
    // snapshot are then replaced by clones, since a score entered on the copy would otherwise
    // change the original too.
    auto copy = std::make_shared<GolfCard>(*this);
    copy->CourseCard = CourseCard->clone();
    copy->Handicap = Handicap->clone();
    return copy;
}

void GolfCard::setRoundDetails(const GolfCourseCard &courseCard)
{
    // The scores are saved first because they live in the holes that the next assignment replaces.
    std::array<int, GolfCardHoles::HoleCount> scores {};
    for (int hole = 1; hole <= GolfCardHoles::HoleCount; ++hole)
        scores[std::size_t(hole - 1)] = getHoles()->getHoleScore(hole);
    // The clone brings holes of its own, so the saved scores are written into those and the
    // caller's course card stays untouched.
    CourseCard = courseCard.clone();
    for (int hole = 1; hole <= GolfCardHoles::HoleCount; ++hole)
        getHoles()->setHoleScore(hole, scores[std::size_t(hole - 1)]);
}

void GolfCard::setHandicapFrom(bool used)
{
    handicapFrom = used;
}

void GolfCard::setHandicap(int handicap)
{
    PlayerHandicap = handicap;
    getHoles()->setHandicap(handicap);
}

void GolfCard::setDate(const QString &text)
{
    if (const std::optional<qint64> day = platform::parseShortDate(text))
        Date = *day;
}

void GolfCard::setCourse(const GolfCourse &course)
{
    Course = course.clone();
}

void GolfCard::setCard(const GolfCourseCard &courseCard)
{
    CourseCard = courseCard.clone();
}

bool GolfCard::isValid(int cardType)
{
    // The scores are looked at only once the course card itself is valid, so a problem with the
    // course card is reported before one with the scores.
    const bool valid = CourseCard->isValid()
        && (cardType == STROKE_PLAY ? CourseCard->isStrokeScoreValid()
                                    : CourseCard->isStablefordScoreValid());
    if (!valid)
        errorMsg = CourseCard->getErrorMsg();
    return valid;
}

QString GolfCard::getTime() const
{
    return platform::formatDate(Date, QStringLiteral("HH:mm a"));
}

QString GolfCard::getFullName() const
{
    if (CompetitionRef.isEmpty())
        return getDate() + QStringLiteral(" Practice");
    return getDate() + QStringLiteral(" - Round ") + QString::number(Round) + QStringLiteral(" - ")
        + Course->getName();
}

QList<qint64> GolfCard::getDiaryDates() const
{
    return { Date };
}

QStringList GolfCard::getDiaryNames() const
{
    return { getDiaryName() };
}

QString GolfCard::getDiaryName() const
{
    // A card without a player (a damaged file) still has its diary entry.
    return QStringLiteral("Practice Card - ") % (Player ? Player->getFullName(false) : QString());
}

QStringList GolfCard::getDiaryLinks() const
{
    // One empty text, not an empty list: the diary's lists run in parallel and this card has one
    // date.
    return { QStringLiteral("") };
}

QString GolfCard::getDateNoTime() const
{
    return platform::formatDate(Date, QStringLiteral("dd MMM yy"));
}

QString GolfCard::getDate() const
{
    return platform::formatDate(Date, QStringLiteral("dd MMM yyyy HH:mm a"));
}

int GolfCard::compareTo(const GolfCard &other) const
{
    // Compared rather than subtracted, because a difference in milliseconds does not fit an int:
    // 25 days are 2,160,000,000 ms, beyond the int limit of 2,147,483,647.
    return Date < other.Date ? -1 : (Date > other.Date ? 1 : 0);
}

bool GolfCard::amend(GolfCard &newValues, GolfCardList &cardList, int cardType)
{
    // On failure this card has changed in nothing but errorMsg.
    if (!newValues.isValid(cardType)) {
        errorMsg = newValues.errorMsg;
        return false;
    }
    return amend(newValues, cardList);
}

bool GolfCard::amend(const GolfCard &newValues, GolfCardList &cardList)
{
    // The values go in before the sort, so that the list is ordered by the new ones.
    amend(newValues);
    cardList.sort();
    return true;
}

void GolfCard::amend(const GolfCard &newValues)
{
    // Must come before the assignment below, after which the two pointers are equal and the change
    // would go unreported. The pointers are compared, so another object for the same person counts
    // as a change.
    if (Player != newValues.Player)
        RecordRevision::cardOwnerChanged();
    Player = newValues.Player;
    Course = newValues.Course;
    // Only the pointer is copied: from here on both cards use the same holes, and a score set
    // through newValues would show on this card as well.
    CourseCard = newValues.CourseCard;
    CompetitionRef = newValues.CompetitionRef;
    Handicap = newValues.Handicap;
    Round = newValues.Round;
    PlayerHandicap = newValues.PlayerHandicap;
    Date = newValues.Date;
    ApplyHandicapDate = newValues.ApplyHandicapDate;
    handicapFrom = newValues.handicapFrom;
}

void GolfCard::setPlayer(GolfPlayerPtr player)
{
    // Tested before the move, which leaves the argument empty.
    if (Player != player)
        RecordRevision::cardOwnerChanged();
    Player = std::move(player);
}

void GolfCard::setHandicapSnapshot(GolfHandicapPtr snapshot)
{
    // The card shares the object with the caller. It must not be null, as clone dereferences it.
    Handicap = std::move(snapshot);
}

namespace {

// The name reads the course, the scores live in the course card's holes and
// a copy copies the handicap snapshot; the player may be missing (a round
// card has none).
QString cardProblem(const GolfCard &card)
{
    if (!card.getCourse())
        return QStringLiteral("a card with no course");
    if (!card.getCourseCard())
        return QStringLiteral("a card with no course card");
    if (!card.getHandicapSnapshot())
        return QStringLiteral("a card with no handicap snapshot");
    return QString();
}

} // namespace

const platform::objstream::ClassForm &GolfCard::storedForm()
{
    // Binds the stored names to the fields. errorMsg is absent, so it is not saved, and
    // cardProblem reports the missing objects that other methods would dereference.
    static const auto form
        = platform::objstream::ClassForm::build<GolfCard>(QStringLiteral("golf.GolfCard"), 200)
              .record(QStringLiteral("Player"), &GolfCard::Player)
              .record(QStringLiteral("Course"), &GolfCard::Course)
              .record(QStringLiteral("CourseCard"), &GolfCard::CourseCard)
              .text(QStringLiteral("CompetitionRef"), &GolfCard::CompetitionRef)
              .record(QStringLiteral("Handicap"), &GolfCard::Handicap)
              .int32(QStringLiteral("PlayerHandicap"), &GolfCard::PlayerHandicap)
              .int32(QStringLiteral("Round"), &GolfCard::Round)
              .date(QStringLiteral("Date"), &GolfCard::Date)
              .date(QStringLiteral("ApplyHandicapDate"), &GolfCard::ApplyHandicapDate)
              .boolean(QStringLiteral("handicapFrom"), &GolfCard::handicapFrom)
              .check(&cardProblem);
    return form;
}

} // namespace golf
