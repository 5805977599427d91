#pragma once

#include "golf/model/CompType.h"
#include "golf/model/Diarisable.h"
#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfHandicap.h"
#include "golf/model/GolfPlayer.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>
#include <optional>

namespace golf {

class GolfCardList;

class GolfCard;
using GolfCardPtr = std::shared_ptr<GolfCard>;

// One round played by one player. The card holds its own copies of the
// course and course card, and the scores live in the holes of that copy, so
// later changes to the file's course card leave played cards alone. An empty
// CompetitionRef makes it a practice card.
class GolfCard : public platform::objstream::Storable, public Diarisable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    // Card types of isValid: STROKE_PLAY; any other value is stableford.
    using enum CompType;

    // A new empty player, course and course card, a zero handicap snapshot,
    // and both dates now.
    GolfCard();
    // For the reader, which sets every stored field next.
    explicit GolfCard(platform::objstream::FilledByStream);

    // getFullName.
    QString toString() const;
    // A copy with its own course card (and holes) and handicap snapshot; the
    // player and the course are the same objects.
    GolfCardPtr clone() const;

    // Changes the tees and keeps the 18 gross scores.
    void setRoundDetails(const GolfCourseCard &courseCard);
    void setHandicapFrom(bool used);
    // The playing handicap, also pushed into the holes (which keep theirs
    // outside GolfHole::MinHandicap..MaxHandicap).
    void setHandicap(int handicap);
    // Reads a date in the original platform's short date form of the default
    // locale ("dd/MM/yy" in the United Kingdom, platform::parseShortDate),
    // midnight of that day; a text that does not parse leaves the date and
    // reports nothing.
    void setDate(const QString &text);
    // The card keeps a clone of the course / course card.
    void setCourse(const GolfCourse &course);
    void setCard(const GolfCourseCard &courseCard);
    // The course card must be valid and every counted hole scored 1..99 for
    // STROKE_PLAY, 0..99 otherwise; leaves the reason in errorMsg.
    bool isValid(int cardType);

    // "HH:mm a".
    QString getTime() const;
    bool getHandicapFrom() const { return handicapFrom; }
    int getHandicap() const { return PlayerHandicap; }
    // "<date> Practice" or "<date> - Round <n> - <course>".
    QString getFullName() const;

    // A card is one diary entry: its date, getDiaryName() and no link.
    QList<qint64> getDiaryDates() const override;
    QStringList getDiaryNames() const override;
    QStringList getDiaryLinks() const override;
    // "Practice Card - " and the player's name.
    QString getDiaryName() const;

    // "dd MMM yy".
    QString getDateNoTime() const;
    // "dd MMM yyyy HH:mm a".
    QString getDate() const;
    // By date, earlier first: negative, 0 or positive.
    int compareTo(const GolfCard &other) const;

    // Validates the edited copy for the card type (which leaves its reason in
    // the copy), then as the two-argument form; on failure the copy's reason
    // becomes this card's.
    bool amend(GolfCard &newValues, GolfCardList &cardList, int cardType);
    // Takes over the copy's values and re-sorts the list; always true.
    bool amend(const GolfCard &newValues, GolfCardList &cardList);
    // Takes over every stored value, sharing the copy's objects.
    void amend(const GolfCard &newValues);

    const GolfPlayerPtr &getPlayer() const { return Player; }
    void setPlayer(GolfPlayerPtr player);
    const GolfCoursePtr &getCourse() const { return Course; }
    const GolfCourseCardPtr &getCourseCard() const { return CourseCard; }
    // The holes of the card's own course card.
    const GolfCardHolesPtr &getHoles() const { return CourseCard->getHoles(); }
    const QString &getCompetitionRef() const { return CompetitionRef; }
    void setCompetitionRef(const QString &competitionName) { CompetitionRef = competitionName; }
    bool isPractice() const { return CompetitionRef.isEmpty(); }
    int getRound() const { return Round; }
    void setRound(int round) { Round = round; }
    // The date as milliseconds since 1970-01-01 UTC.
    qint64 getDateTime() const { return Date; }
    void setDateTime(qint64 msecsSinceEpoch) { Date = msecsSinceEpoch; }
    // None: the card never counts for handicap.
    const std::optional<qint64> &getApplyHandicapDate() const { return ApplyHandicapDate; }
    void setApplyHandicapDate(std::optional<qint64> msecsSinceEpoch) { ApplyHandicapDate = msecsSinceEpoch; }
    // The handicap snapshot written by the handicap engine.
    const GolfHandicapPtr &getHandicapSnapshot() const { return Handicap; }
    void setHandicapSnapshot(GolfHandicapPtr snapshot);
    const ErrorMessage &getErrorMsg() const { return errorMsg; }

private:
    GolfPlayerPtr Player;
    GolfCoursePtr Course;
    GolfCourseCardPtr CourseCard;
    QString CompetitionRef;
    GolfHandicapPtr Handicap;
    qint32 PlayerHandicap = 0;
    ErrorMessage errorMsg;
    qint32 Round = 0;
    qint64 Date = 0;
    std::optional<qint64> ApplyHandicapDate;
    bool handicapFrom = false;
};

} // namespace golf
