/*
 * Checks a single card: its defaults, the texts made from its date, its validity by type of play,
 * and what it shares or copies. playedCard gives a scored card on tees of par 72, and the tests
 * change it through the holes it hands out. Ownership is the main theme: setting tees or a course
 * stores a copy, clone shares the player and course but not the scores, and amend takes over the
 * contents of an edited clone once that is valid. The fixture fixes the locale, because the date
 * texts depend on it.
 */
#include "golf/model/GolfCard.h"
#include "RecordBuilders.h"
#include "golf/model/GolfCardList.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <vector>

using golf::GolfCard;
using golf::GolfCardList;
using golf::GolfCardPtr;
using golf::GolfCourse;
using golf::GolfCourseCard;
using golf::GolfCourseCardPtr;
using golf::GolfCoursePtr;
using golf::GolfHandicap;
using golf::GolfPlayer;
using golf::GolfPlayerPtr;

using golf::fixtures::course;

namespace {

// The texts of these tests are those of an English locale.
class GolfCardTest : public ::testing::Test
{
protected:
    // Changes a setting of the whole process, so TearDown has to put it back or later tests would
    // read and write dates in this locale.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(saved); }

private:
    // A default-built QLocale copies the default locale of that moment. The fixture is constructed
    // before SetUp runs, so this holds the setting from before the test.
    QLocale saved;
};

// Local time, midnight unless a time is given. That default is what the setDate test compares
// with, since a date without a time means midnight there.
qint64 at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

// Par 4 everywhere, SI 1..18, 400 yards; valid as a course card.
GolfCourseCardPtr tees(const QString &name, const GolfCoursePtr &ofCourse)
{
    // The pars add up to 18 x 4 = 72, equal to the SSS. The stroke index equals the hole number,
    // so a handicap of 1 gives its one shot at hole 1.
    auto card = std::make_shared<GolfCourseCard>();
    card->setName(name);
    card->setSSS(72);
    card->setCourse(ofCourse);
    for (int hole = 1; hole <= 18; ++hole) {
        card->getHoles()->setHolePar(hole, 4);
        card->getHoles()->setHoleSI(hole, hole);
        card->getHoles()->setHoleYards(hole, 400);
    }
    return card;
}

// The gross is 18 times the score: 4 gives 72 and 5 gives 90. A score of 0 stands for a hole
// without a score, so playedCard(0) is a card not yet played.
GolfCardPtr playedCard(int score)
{
    const auto ashby = course("Ashby");
    auto card = std::make_shared<GolfCard>();
    card->setCourse(*ashby);
    card->setCard(*tees("White", ashby));
    for (int hole = 1; hole <= 18; ++hole)
        card->getHoles()->setHoleScore(hole, score);
    return card;
}

std::vector<int> grossScores(const GolfCard &card)
{
    std::vector<int> scores;
    for (int hole = 1; hole <= 18; ++hole)
        scores.push_back(card.getHoles()->getHoleScore(hole));
    return scores;
}

} // namespace

TEST_F(GolfCardTest, NewCardIsAnEmptyPracticeCardOfNow)
{
    // The clock is read before and after the construction, so the card's date can be checked
    // without knowing the exact millisecond.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    GolfCard card;
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    EXPECT_TRUE(card.isPractice());
    EXPECT_FALSE(card.getCompetitionRef().isNull());
    ASSERT_TRUE(card.getPlayer());
    ASSERT_TRUE(card.getCourse());
    ASSERT_TRUE(card.getCourseCard());
    ASSERT_TRUE(card.getHandicapSnapshot());
    EXPECT_EQ(card.getHandicapSnapshot()->getExactHandicap(), 0.0f);
    EXPECT_EQ(card.getHandicap(), 0);
    EXPECT_EQ(card.getRound(), 0);
    EXPECT_FALSE(card.getHandicapFrom());
    EXPECT_GE(card.getDateTime(), before);
    EXPECT_LE(card.getDateTime(), after);
    // The apply date is optional, so this also shows that it is set on a new card: an empty one
    // would not equal the date.
    EXPECT_EQ(card.getApplyHandicapDate(), card.getDateTime());
}

TEST_F(GolfCardTest, NamesShowDateAndKindOfCard)
{
    GolfCard card;
    card.setCourse(*course("Ashby"));
    card.setDateTime(at(2005, 3, 5, 14, 30));

    // The hour is on the 24-hour clock and still followed by the AM/PM mark, so half past two
    // reads "14:30 PM".
    EXPECT_EQ(card.getFullName(), "05 Mar 2005 14:30 PM Practice");
    EXPECT_EQ(card.toString(), card.getFullName());
    EXPECT_EQ(card.getDate(), "05 Mar 2005 14:30 PM");
    EXPECT_EQ(card.getDateNoTime(), "05 Mar 05");
    EXPECT_EQ(card.getTime(), "14:30 PM");

    // A competition reference turns the practice card into a competition card. Its name then shows
    // the round and the course, but not the competition.
    card.setCompetitionRef("Spring Cup");
    card.setRound(2);
    EXPECT_EQ(card.getFullName(), "05 Mar 2005 14:30 PM - Round 2 - Ashby");
    EXPECT_EQ(card.toString(), "05 Mar 2005 14:30 PM - Round 2 - Ashby");
}

TEST_F(GolfCardTest, SetDateReadsTheShortDateFormatAndIgnoresOtherText)
{
    GolfCard card;
    card.setDateTime(at(2005, 3, 5, 14, 30));
    card.setDate("not a date");
    EXPECT_EQ(card.getDateTime(), at(2005, 3, 5, 14, 30));

    // The British short form has a two-digit year.
    card.setDate("05/03/05");
    // The earlier time of 14:30 is gone: setting a date by text puts the card at midnight. Day
    // comes before month, and the year 05 is read as 2005.
    EXPECT_EQ(card.getDateTime(), at(2005, 3, 5));
    // A month without its leading zero and a four-digit year are accepted as well, and so are dots
    // as separators in the next text.
    card.setDate("21/7/2006");
    EXPECT_EQ(card.getDateTime(), at(2006, 7, 21));
    card.setDate("21.07.06");
    EXPECT_EQ(card.getDateTime(), at(2006, 7, 21));
}

TEST_F(GolfCardTest, DiaryShowsOnePracticeEntryOnTheCardsDate)
{
    GolfCard card;
    card.getPlayer()->setFirstName("Ann");
    card.getPlayer()->setSurname("Lee");
    card.setDateTime(at(2005, 3, 5, 14, 30));

    EXPECT_EQ(card.getDiaryDates(), QList<qint64> { at(2005, 3, 5, 14, 30) });
    EXPECT_EQ(card.getDiaryNames(), QStringList { "Practice Card - Ann Lee" });
    // One empty link, not an empty list: dates, names and links belong together by index and need
    // the same length.
    EXPECT_EQ(card.getDiaryLinks(), QStringList { "" });
}

TEST_F(GolfCardTest, DiaryOfACardWithoutAPlayerHasAnEmptyName)
{
    GolfCard card;
    card.setPlayer(nullptr);
    card.setDateTime(at(2005, 3, 5, 14, 30));

    // The missing player leaves the text after the dash empty, and the entry itself remains, so
    // the three lists still match.
    EXPECT_EQ(card.getDiaryNames(), QStringList { "Practice Card - " });
    EXPECT_EQ(card.getDiaryDates(), QList<qint64> { at(2005, 3, 5, 14, 30) });
    EXPECT_EQ(card.getDiaryLinks(), QStringList { "" });
}

TEST_F(GolfCardTest, ValidityFollowsTheCardType)
{
    const QString scoreTitle = "Score is not valid";
    const QString scoreMessage = "Please check score for each hole ensuring that they range from 1 to 99";

    struct Case
    {
        int unscoredHoles;
        int cardType;
        bool valid;
    };
    // The same single unscored hole fails under stroke play and passes under types 1 and 2, so
    // validity has to be asked for a given type.
    const Case cases[] = {
        { 0, GolfCard::STROKE_PLAY, true },
        { 1, GolfCard::STROKE_PLAY, false },
        { 1, 1, true }, // stableford accepts a hole without a score
        { 1, 2, true },
    };
    for (const auto &c : cases) {
        // A fresh card for each case, so neither cleared scores nor an error message are left from
        // the case before.
        auto card = playedCard(5);
        for (int hole = 1; hole <= c.unscoredHoles; ++hole)
            card->getHoles()->setHoleScore(hole, 0);
        EXPECT_EQ(card->isValid(c.cardType), c.valid) << c.unscoredHoles << " " << c.cardType;
        if (!c.valid) {
            EXPECT_EQ(card->getErrorMsg().getTitle(), scoreTitle);
            EXPECT_EQ(card->getErrorMsg().getMessage(), scoreMessage);
        }
    }
}

TEST_F(GolfCardTest, InvalidCourseCardIsReportedFirst)
{
    // Both the scores and the tees name are invalid here, so the message shows which check comes
    // first. With valid tees the same card would get the score message.
    auto card = playedCard(0);
    card->getCourseCard()->setName("");
    EXPECT_FALSE(card->isValid(GolfCard::STROKE_PLAY));
    EXPECT_EQ(card->getErrorMsg().getTitle(), "Card Name is not valid");
    EXPECT_EQ(card->getErrorMsg().getMessage(), "Please enter a CardName ie, Red, Yellow or White");
}

TEST_F(GolfCardTest, SetHandicapReachesTheHoles)
{
    auto card = playedCard(5);
    card->setHandicap(18);
    EXPECT_EQ(card->getHandicap(), 18);
    EXPECT_EQ(card->getHoles()->getShotsReceived(), 18);
    // Gross 90 less 18 shots, one at each hole, is 72.
    EXPECT_EQ(card->getHoles()->getNetScore(), 72);

    // A lady's 32 reaches the holes; beyond 36 only the card handicap changes.
    card->setHandicap(32);
    EXPECT_EQ(card->getHoles()->getShotsReceived(), 32);
    // The two handicaps part here: the card stores 40 while the holes keep the 32 from the call
    // before, so the net score still counts 32 shots.
    card->setHandicap(40);
    EXPECT_EQ(card->getHandicap(), 40);
    EXPECT_EQ(card->getHoles()->getShotsReceived(), 32);
}

TEST_F(GolfCardTest, SetRoundDetailsKeepsTheScoresOnTheNewTees)
{
    auto card = playedCard(4);
    card->getHoles()->setHoleScore(1, 6);
    // On the white tees hole 1 has stroke index 1, so the single shot falls there. The change of
    // tees has to move it.
    card->setHandicap(1);
    const std::vector<int> before = grossScores(*card);

    // Yellow: hole 1 is a par 5 with SI 18, hole 18 takes SI 1.
    const auto yellow = tees("Yellow", card->getCourse());
    yellow->getHoles()->setHolePar(1, 5);
    yellow->getHoles()->setHoleSI(1, 18);
    yellow->getHoles()->setHoleSI(18, 1);
    yellow->getHoles()->setHandicap(1);
    card->setRoundDetails(*yellow);

    EXPECT_EQ(card->getCourseCard()->getName(), "Yellow");
    // The card holds a copy of the tees, so the scores moved onto them do not appear on `yellow`,
    // whose total stays 0 below.
    EXPECT_NE(card->getCourseCard(), yellow);
    EXPECT_EQ(grossScores(*card), before);
    EXPECT_EQ(card->getHoles()->getHoleStableford(1), 1); // par 5, score 6, no shot
    EXPECT_EQ(card->getHoles()->getHoleNetScore(18), 3); // the shot moved to hole 18
    EXPECT_EQ(yellow->getHoles()->getScore(), 0);
}

TEST_F(GolfCardTest, CardKeepsItsOwnCopyOfTheCourseCard)
{
    const auto ashby = course("Ashby");
    const auto white = tees("White", ashby);
    GolfCard card;
    card.setCourse(*ashby);
    card.setCard(*white);

    white->getHoles()->setHolePar(1, 3);
    white->getHoles()->setHoleYards(1, 150);
    white->getHoles()->setHoleSI(1, 17);
    ashby->setName("Ashby Park");

    // Without the copy the par would now be 71, hole 1 would be 150 yards with stroke index 17,
    // and the course would have its new name.
    EXPECT_EQ(card.getHoles()->getPar(), 72);
    EXPECT_EQ(card.getHoles()->getHoleYards(1), 400);
    EXPECT_EQ(card.getHoles()->getHoleSI(1), 1);
    EXPECT_EQ(card.getCourse()->getName(), "Ashby");
}

TEST_F(GolfCardTest, CompareToOrdersByDate)
{
    GolfCard early, late, sameAsEarly;
    early.setDateTime(at(2005, 3, 5));
    sameAsEarly.setDateTime(at(2005, 3, 5));
    late.setDateTime(at(2005, 3, 6));
    // The tests fix the sign of the result, not its size, so callers should compare it with 0.
    EXPECT_LT(early.compareTo(late), 0);
    EXPECT_GT(late.compareTo(early), 0);
    EXPECT_EQ(early.compareTo(sameAsEarly), 0);
}

TEST_F(GolfCardTest, CloneSharesThePlayerAndCourseButNotTheScores)
{
    auto card = playedCard(4);
    card->setHandicapSnapshot(std::make_shared<GolfHandicap>(12.3f, 14.0f, 11.0f));
    const auto copy = card->clone();

    EXPECT_EQ(copy->getPlayer(), card->getPlayer());
    EXPECT_EQ(copy->getCourse(), card->getCourse());
    // The player is one object for both cards, so a new surname set through one is seen through
    // the other. Scores do not behave this way.
    card->getPlayer()->setSurname("Lee");
    EXPECT_EQ(copy->getPlayer()->getSurname(), "Lee");

    EXPECT_NE(copy->getCourseCard(), card->getCourseCard());
    EXPECT_NE(copy->getHoles(), card->getHoles());
    copy->getHoles()->setHoleScore(1, 7);
    EXPECT_EQ(card->getHoles()->getHoleScore(1), 4);

    ASSERT_NE(copy->getHandicapSnapshot(), card->getHandicapSnapshot());
    EXPECT_EQ(copy->getHandicapSnapshot()->getExactHandicap(), 12.3f);
    EXPECT_EQ(copy->getDateTime(), card->getDateTime());
}

TEST_F(GolfCardTest, AmendTakesOverTheEditedCopyAndResortsTheList)
{
    auto first = playedCard(4);
    auto second = playedCard(4);
    first->setDateTime(at(2005, 3, 1));
    second->setDateTime(at(2005, 3, 2));
    GolfCardList list;
    list.add(first);
    list.add(second);

    auto edit = first->clone();
    edit->setDateTime(at(2005, 3, 9));
    edit->setCompetitionRef("Spring Cup");
    edit->setRound(2);
    edit->setHandicap(9);
    edit->setHandicapFrom(true);
    // An empty apply date has to be carried over like a set one; otherwise the date from before
    // the edit would survive.
    edit->setApplyHandicapDate(std::nullopt);
    EXPECT_TRUE(first->amend(*edit, list, GolfCard::STROKE_PLAY));

    EXPECT_EQ(first->getDateTime(), at(2005, 3, 9));
    EXPECT_EQ(first->getCompetitionRef(), "Spring Cup");
    EXPECT_EQ(first->getRound(), 2);
    EXPECT_EQ(first->getHandicap(), 9);
    EXPECT_TRUE(first->getHandicapFrom());
    EXPECT_FALSE(first->getApplyHandicapDate());
    // amend takes the tees object of the copy itself, so from here on a change made through `edit`
    // would also reach `first`.
    EXPECT_EQ(first->getCourseCard(), edit->getCourseCard());
    // The card moved from 1 to 9 March and now belongs after the one of 2 March. The list is
    // passed to amend so that it can be put in order again.
    EXPECT_EQ(list.items(), (std::vector<GolfCardPtr> { second, first }));
}

TEST_F(GolfCardTest, AmendRefusesAnInvalidCopyAndKeepsTheCard)
{
    auto card = playedCard(4);
    GolfCardList list;
    list.add(card);
    // Kept so that the refused amend can be checked for leaving the very same holes object in
    // place, not just equal scores.
    const auto holes = card->getHoles();

    auto edit = card->clone();
    // One hole without a score is enough to make the copy invalid under stroke play. The new round
    // number must then not be taken over either.
    edit->getHoles()->setHoleScore(5, 0);
    edit->setRound(3);
    EXPECT_FALSE(card->amend(*edit, list, GolfCard::STROKE_PLAY));
    EXPECT_EQ(card->getErrorMsg().getTitle(), "Score is not valid");
    EXPECT_EQ(card->getRound(), 0);
    EXPECT_EQ(card->getHoles(), holes);

    // The stableford rules accept the same copy.
    EXPECT_TRUE(card->amend(*edit, list, 1));
    EXPECT_EQ(card->getRound(), 3);
}
