/*
 * Covers a player's names, handicap, photo and address, and the operations that keep him
 * consistent with the lists he is in. Edits are made on a clone and passed to amend: the form
 * without a list copies the fields straight away, while the form with a list first checks the
 * names and the duplicates and afterwards restores the order. A refused operation returns false
 * and leaves its title and message in getError() of the player it was called on. Handicaps can be
 * set through several methods, which differ in limiting, rounding and dating.
 */
#include "golf/model/GolfPlayer.h"
#include "RecordBuilders.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfPlayerList.h"
#include "platform/JavaText.h"

#include <QDateTime>

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using golf::GolfCardPtr;
using golf::GolfPlayer;
using golf::GolfPlayerPtr;

using golf::fixtures::player;

namespace {

// A card of the player at `date`, nothing else set.
GolfCardPtr datedCard(const GolfPlayerPtr &p, qint64 date)
{
    auto card = std::make_shared<golf::GolfCard>();
    card->setPlayer(p);
    card->setDateTime(date);
    return card;
}

QStringList fullNames(const golf::GolfPlayerList &list)
{
    // Names are collected in list order, so one comparison checks both who is in the list and how
    // it is sorted.
    QStringList out;
    for (const GolfPlayerPtr &p : list.items())
        out << p->getFullName(false);
    return out;
}

} // namespace

TEST(GolfPlayer, NewPlayerIsAPlayingMaleWithTheThreeCardRule)
{
    const GolfPlayer p;
    EXPECT_TRUE(p.getFirstName().isEmpty());
    EXPECT_TRUE(p.getSurname().isEmpty());
    EXPECT_EQ(p.getSex(), GolfPlayer::MALE);
    EXPECT_EQ(p.getPlaying(), GolfPlayer::PLAYER);
    EXPECT_TRUE(p.get3CardRule());
    EXPECT_EQ(p.getInitialHcap(), 0.0f);
    EXPECT_FALSE(p.getHandicapDate().has_value());
    EXPECT_EQ(p.getPhotoPixels(), nullptr);
    // The address object exists from the start, whereas a missing photo is a null pointer.
    ASSERT_NE(p.getPlayerAddress(), nullptr);
}

TEST(GolfPlayer, ValidityTestsFirstNameThenSurname)
{
    struct Case
    {
        QString first;
        QString surname;
        bool valid;
        QString title;
        QString message;
    };
    // With both names missing only the first name is reported, because it is tested first. A valid
    // player has an empty title and message.
    const Case cases[] = {
        { "", "", false, "First name is not valid", "Please enter a first name" },
        { "", "Lee", false, "First name is not valid", "Please enter a first name" },
        { "Ann", "", false, "Surname is not valid", "Please enter a surname" },
        { "Ann", "Lee", true, "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.first + "/" + c.surname).toStdString());
        GolfPlayerPtr p = player(c.first, c.surname);
        EXPECT_EQ(p->isValid(), c.valid);
        EXPECT_EQ(p->getError().getTitle(), c.title);
        EXPECT_EQ(p->getError().getMessage(), c.message);
    }
}

TEST(GolfPlayer, TypedInitialHandicapIsLimitedAndRoundedToOneDecimal)
{
    struct Case
    {
        QString text;
        QString shown;
    };
    // Typed text is held between -6.0 and 28.0 and rounded to one decimal, so 30 gives 28.0, -8
    // gives -6.0 and 12.35 gives 12.4. Values such as 12.35 and 0.05 have no exact binary form,
    // which makes them the delicate rows for rounding. Blanks around the number are ignored.
    const Case cases[] = {
        { "30", "28.0" },
        { "-8", "-6.0" },
        { "12.34", "12.3" },
        { "12.35", "12.4" },
        { "28.04", "28.0" },
        { "-6.04", "-6.0" },
        { "-5.96", "-6.0" },
        { "-5.94", "-5.9" },
        { "0.05", "0.1" },
        { "7", "7.0" },
        { " 9.5 ", "9.5" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        GolfPlayer p;
        p.setInitialHandicap(c.text);
        EXPECT_EQ(platform::floatToString(p.getInitialHcap()), c.shown);
        // setInitialHandicap leaves the date unset, unlike setNewHandicap and setHandicap.
        EXPECT_FALSE(p.getHandicapDate().has_value());
    }
}

TEST(GolfPlayer, TextThatIsNoNumberLeavesTheInitialHandicap)
{
    // The comma does not count as a decimal sign, nan and inf are refused as handicaps, and 1e50
    // is larger than a float can hold. Each one must leave the 15.2 set just before.
    for (const QString &text :
        { QString("abc"), QString(""), QString("12,3"), QString("nan"), QString("inf"), QString("1e50") }) {
        SCOPED_TRACE(text.toStdString());
        GolfPlayer p;
        p.setInitialHandicap(QString("15.2"));
        p.setInitialHandicap(text);
        EXPECT_EQ(p.getInitialHcap(), 15.2f);
    }
}

TEST(GolfPlayer, NumericInitialHandicapHasOnlyTheUpperLimit)
{
    struct Case
    {
        float value;
        float stored;
    };
    // The float overload caps 30 at 28 but lets -8 through and keeps 12.34 unrounded, so its
    // results differ from those for the same values typed as text.
    const Case cases[] = { { 30.0f, 28.0f }, { -8.0f, -8.0f }, { 12.34f, 12.34f }, { 28.0f, 28.0f } };
    for (const Case &c : cases) {
        GolfPlayer p;
        p.setInitialHandicap(c.value);
        EXPECT_EQ(p.getInitialHcap(), c.stored) << c.value;
    }
}

TEST(GolfPlayer, NewAndResetHandicapsAreDatedNow)
{
    // The clock is read before and after the calls. The comparisons allow equal times, since
    // everything may happen within one millisecond.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();

    GolfPlayer fresh;
    // setNewHandicap applies the limit for typed text, so 30 is stored as 28, and sets the date as
    // well.
    fresh.setNewHandicap("30");
    EXPECT_EQ(fresh.getInitialHcap(), 28.0f);
    ASSERT_TRUE(fresh.getHandicapDate().has_value());
    EXPECT_GE(*fresh.getHandicapDate(), before);

    // setHandicap neither limits nor rounds.
    GolfPlayer reset;
    reset.setHandicap(QString("30.25"));
    EXPECT_EQ(reset.getInitialHcap(), 30.25f);
    ASSERT_TRUE(reset.getHandicapDate().has_value());

    GolfPlayer exact;
    exact.setHandicap(-8.04f);
    EXPECT_EQ(exact.getInitialHcap(), -8.04f);

    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    for (const GolfPlayer *p : { &fresh, &reset, &exact })
        EXPECT_LE(*p->getHandicapDate(), after);
}

TEST(GolfPlayer, BadHandicapTextStillDatesTheHandicap)
{
    GolfPlayer p;
    p.setInitialHandicap(10.0f);
    // The text cannot be read, so 10.0 stays, yet the date is set. A handicap date is therefore no
    // proof that the value changed.
    p.setHandicap(QString("x"));
    EXPECT_EQ(p.getInitialHcap(), 10.0f);
    EXPECT_TRUE(p.getHandicapDate().has_value());

    GolfPlayer q;
    q.setInitialHandicap(10.0f);
    q.setNewHandicap("x");
    EXPECT_EQ(q.getInitialHcap(), 10.0f);
    EXPECT_TRUE(q.getHandicapDate().has_value());
}

TEST(GolfPlayer, FullNameInEitherOrder)
{
    const GolfPlayerPtr p = player("Ann", "Lee");
    EXPECT_EQ(p->getFullName(false), "Ann Lee");
    EXPECT_EQ(p->getFullName(true), "Lee, Ann");
    EXPECT_EQ(p->toString(), "Lee, Ann");
}

TEST(GolfPlayer, OrdersBySurnameThenFirstNameCaseSensitive)
{
    struct Case
    {
        QString first1, surname1, first2, surname2;
        int sign;
    };
    // The surname decides first, so Zoe Adams comes before Ann Brown. Capitals sort before small
    // letters, which puts John before john and Smith before smith, and a name that begins another,
    // such as Smith and Smithson, comes first.
    const Case cases[] = {
        { "Ann", "Adams", "Zoe", "Brown", -1 },
        { "Zoe", "Adams", "Ann", "Brown", -1 },
        { "Ann", "Smith", "Bob", "Smith", -1 },
        { "John", "Smith", "John", "Smith", 0 },
        { "John", "Smith", "john", "Smith", -1 },
        { "John", "smith", "John", "Smith", 1 },
        { "Ann", "Smith", "Ann", "Smithson", -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.first1 + " " + c.surname1 + " / " + c.first2 + " " + c.surname2).toStdString());
        const int result = player(c.first1, c.surname1)->compareTo(*player(c.first2, c.surname2));
        // Only the sign of compareTo counts, so it is reduced to -1, 0 or 1 before the comparison.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        // Swapping the two players must turn the sign round; a sort relies on that.
        const int back = player(c.first2, c.surname2)->compareTo(*player(c.first1, c.surname1));
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
    }
}

TEST(GolfPlayer, CloneHasItsOwnAddressAndSharesThePhoto)
{
    GolfPlayerPtr p = player("Ann", "Lee");
    p->setSex(GolfPlayer::FEMALE);
    p->setIsPlaying(GolfPlayer::NON_PLAYER);
    p->set3CardRule(false);
    p->setHandicap(14.6f);
    p->getPlayerAddress()->setPC("AB1 2CD");
    // The array must hold exactly width times height pixels, or setPhotoPixels throws.
    p->setPhotoPixels(std::make_shared<const GolfPlayer::PhotoPixels>(
        GolfPlayer::imageWidth * GolfPlayer::imageHeight, 0x00ff00));

    const GolfPlayerPtr copy = p->clone();
    EXPECT_EQ(copy->getFullName(true), "Lee, Ann");
    EXPECT_EQ(copy->getSex(), GolfPlayer::FEMALE);
    EXPECT_EQ(copy->getPlaying(), GolfPlayer::NON_PLAYER);
    EXPECT_FALSE(copy->get3CardRule());
    EXPECT_EQ(copy->getInitialHcap(), 14.6f);
    EXPECT_EQ(copy->getHandicapDate(), p->getHandicapDate());
    // Both players point at one photo array, which is constant and so cannot be edited through
    // either of them.
    EXPECT_EQ(copy->getPhotoPixels(), p->getPhotoPixels());

    // The address can be edited in place, so the clone needs its own; with a shared one the new
    // postcode below would show up in the original too.
    ASSERT_NE(copy->getPlayerAddress(), p->getPlayerAddress());
    EXPECT_TRUE(copy->getPlayerAddress()->isIdentical(*p->getPlayerAddress()));
    copy->getPlayerAddress()->setPC("ZZ9");
    EXPECT_EQ(p->getPlayerAddress()->getPC(), "AB1 2CD");
}

TEST(GolfPlayer, AmendTakesOverAllButThePlayingStatus)
{
    GolfPlayerPtr p = player("Ann", "Lee");
    GolfPlayerPtr edited = p->clone();
    edited->setFirstName("Anne");
    edited->setSurname("Leigh");
    edited->setSex(GolfPlayer::FEMALE);
    edited->setIsPlaying(GolfPlayer::NON_PLAYER);
    edited->set3CardRule(false);
    edited->setNewHandicap("18.2");

    p->amend(*edited);
    EXPECT_EQ(p->getFullName(false), "Anne Leigh");
    EXPECT_EQ(p->getSex(), GolfPlayer::FEMALE);
    EXPECT_FALSE(p->get3CardRule());
    EXPECT_EQ(p->getInitialHcap(), 18.2f);
    EXPECT_EQ(p->getHandicapDate(), edited->getHandicapDate());
    // The pointer itself is taken over, so from here on the player and the edited clone have the
    // same address object.
    EXPECT_EQ(p->getPlayerAddress(), edited->getPlayerAddress());
    // The clone was set to NON_PLAYER, but amend leaves this one field alone.
    EXPECT_EQ(p->getPlaying(), GolfPlayer::PLAYER);
}

TEST(GolfPlayer, PhotoMustBeEightyThreeByOneHundred)
{
    GolfPlayer p;
    // 83 * 99 is 8217 pixels, 83 short of the 8300 required. The refusal leaves the player without
    // a photo.
    EXPECT_THROW(
        p.setPhotoPixels(std::make_shared<const GolfPlayer::PhotoPixels>(83 * 99)), std::invalid_argument);
    EXPECT_EQ(p.getPhotoPixels(), nullptr);
    p.setPhotoPixels(std::make_shared<const GolfPlayer::PhotoPixels>(83 * 100));
    ASSERT_NE(p.getPhotoPixels(), nullptr);
    // A null pointer is accepted and removes the photo.
    p.setPhotoPixels(nullptr);
    EXPECT_EQ(p.getPhotoPixels(), nullptr);
}

TEST(GolfPlayer, AddRefusesTheSameNamesButNotADifferentCase)
{
    golf::GolfPlayerList list;
    ASSERT_TRUE(player("John", "Smith")->addPlayer(list));
    ASSERT_TRUE(player("john", "Smith")->addPlayer(list));
    ASSERT_TRUE(player("Ann", "Adams")->addPlayer(list));

    GolfPlayerPtr second = player("John", "Smith");
    EXPECT_FALSE(second->addPlayer(list));
    EXPECT_EQ(second->getError().getTitle(), "Player Already Exists");
    EXPECT_EQ(second->getError().getMessage(), "Please enter a new name or amend the original");
    // The refused player is missing from the list, and John stands before john because capitals
    // sort first.
    EXPECT_EQ(fullNames(list), (QStringList { "Ann Adams", "John Smith", "john Smith" }));

    // Adding does not validate.
    EXPECT_TRUE(player("", "")->addPlayer(list));
    // Three players went in above, the second John Smith was refused, and the nameless player
    // makes four.
    EXPECT_EQ(list.size(), 4);
}

TEST(GolfPlayer, AmendRefusesAnotherPlayersNamesAndKeepsTheListInOrder)
{
    golf::GolfPlayerList list;
    GolfPlayerPtr ann = player("Ann", "Adams");
    GolfPlayerPtr zoe = player("Zoe", "Brown");
    ASSERT_TRUE(ann->addPlayer(list));
    ASSERT_TRUE(zoe->addPlayer(list));

    // The clone carries the names of another listed player. The refusal is reported on zoe, on
    // whom amend is called, and her own names stay as they were.
    GolfPlayerPtr taken = zoe->clone();
    taken->setFirstName("Ann");
    taken->setSurname("Adams");
    EXPECT_FALSE(zoe->amend(*taken, list));
    EXPECT_EQ(zoe->getError().getTitle(), "Player Already Exists");
    EXPECT_EQ(zoe->getError().getMessage(), "This player name is already taken, please choose another");
    EXPECT_EQ(zoe->getFullName(false), "Zoe Brown");

    // The validity check reads the names in the clone, but again the message lands in zoe and
    // nothing is taken over.
    GolfPlayerPtr invalid = zoe->clone();
    invalid->setFirstName("");
    EXPECT_FALSE(zoe->amend(*invalid, list));
    EXPECT_EQ(zoe->getError().getTitle(), "First name is not valid");
    EXPECT_EQ(zoe->getFullName(false), "Zoe Brown");

    // Its own unchanged name is no duplicate.
    GolfPlayerPtr same = zoe->clone();
    same->set3CardRule(false);
    // Zoe Brown is in the list already, so the duplicate check must not count the player who is
    // being amended.
    EXPECT_TRUE(zoe->amend(*same, list));
    EXPECT_FALSE(zoe->get3CardRule());

    GolfPlayerPtr renamed = zoe->clone();
    renamed->setSurname("Aaron");
    renamed->setIsPlaying(GolfPlayer::NON_PLAYER);
    EXPECT_TRUE(zoe->amend(*renamed, list));
    // Aaron sorts before Adams, so Zoe moves from the second place to the first. She is still the
    // same object, as the next line confirms.
    EXPECT_EQ(fullNames(list), (QStringList { "Zoe Aaron", "Ann Adams" }));
    EXPECT_EQ(list.get(0), zoe);
    EXPECT_EQ(zoe->getPlaying(), GolfPlayer::PLAYER);
}

TEST(GolfPlayer, DeleteTakesHisPracticeCardsButNotANamesakesCards)
{
    golf::GolfPlayerList players;
    GolfPlayerPtr ann = player("Ann", "Lee");
    GolfPlayerPtr bob = player("Bob", "Hay");
    // The namesake is never added to the player list. He exists to own a card that a match by name
    // would wrongly take.
    GolfPlayerPtr namesake = player("Ann", "Lee");
    ASSERT_TRUE(ann->addPlayer(players));
    ASSERT_TRUE(bob->addPlayer(players));

    golf::GolfCardList cards;
    // Ann's cards first and next to each other, then mixed in.
    const std::vector<std::pair<GolfPlayerPtr, qint64>> played = {
        { ann, 1000 },
        { ann, 2000 },
        { bob, 3000 },
        { namesake, 4000 },
        { ann, 5000 },
        { bob, 6000 },
        { ann, 7000 },
    };
    for (const auto &[who, when] : played)
        cards.add(datedCard(who, when));

    // A competition's cards live in other lists and stay.
    golf::GolfCardList competitionCards;
    competitionCards.add(datedCard(ann, 8000));

    // Only the list passed in is searched, so the card in competitionCards has to survive.
    ann->deletePlayer(players, cards);

    EXPECT_EQ(fullNames(players), (QStringList { "Bob Hay" }));
    std::vector<qint64> left;
    for (const GolfCardPtr &card : cards.items()) {
        EXPECT_NE(card->getPlayer(), ann);
        left.push_back(card->getDateTime());
    }
    // What remains are Bob's cards at 3000 and 6000 and the namesake's at 4000, still in date
    // order.
    EXPECT_EQ(left, (std::vector<qint64> { 3000, 4000, 6000 }));
    EXPECT_EQ(competitionCards.size(), 1);
}
