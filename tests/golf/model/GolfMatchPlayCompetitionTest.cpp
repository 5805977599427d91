/*
 * Checks how GolfMatchPlayCompetition builds, reads, amends, copies and resets a knockout bracket.
 * The bracket is a flat list of ties with the final at index 0, where each tie holds the list
 * indexes of the two ties that feed it. Rounds are counted from the final backwards. A test sets
 * the competitors and the random source first and then calls setTies, since the size of the
 * bracket follows from the competitors. Round lists and labels are then read by following the
 * feeders, so they change with any feeder or winner set later.
 */
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"

#include "MatchPlayTestSupport.h"
#include "platform/JavaText.h"

#include <QDateTime>

#include <gtest/gtest.h>

using golf::GolfMatchPlayCompetition;
using golf::GolfMatchPlayCompetitionList;
using golf::GolfMatchPlayTie;
using matchplaytest::CountingRandom;
using matchplaytest::playerList;

namespace {

// Four competitors in a two-round bracket, laid out by hand: the first
// semi-final Ann Lee v Bob Ray, the second Cy Fox v Di Orr. The competitor
// list is in name order: Fox 0, Lee 1, Orr 2, Ray 3.
golf::GolfMatchPlayCompetitionPtr fourPlayerBracket()
{
    // The competitors go in before setTies, which sizes the bracket from them. The player numbers
    // are then overwritten, so the tests do not depend on how the draw fell.
    auto c = std::make_shared<GolfMatchPlayCompetition>();
    c->setCompetitors(*playerList({ { "Ann", "Lee" }, { "Bob", "Ray" }, { "Cy", "Fox" }, { "Di", "Orr" } }));
    c->setRandomSource(CountingRandom(1).source());
    c->setTies();
    const auto &ties = *c->getTies();
    // Player numbers are indexes into the competitor list in its sorted order, not in the order
    // the names are given above.
    ties[1]->setPlayer1No(1);
    ties[1]->setPlayer2No(3);
    ties[2]->setPlayer1No(0);
    ties[2]->setPlayer2No(2);
    return c;
}

} // namespace

TEST(GolfMatchPlayCompetition, NewCompetitionHasTheDefaults)
{
    // The time is taken before the competition is built, so the default start date can be equal to
    // it or later, but not earlier.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const GolfMatchPlayCompetition c;
    EXPECT_EQ(c.getName(), "New Competition");
    EXPECT_EQ(c.toString(), "New Competition");
    EXPECT_TRUE(c.getTies()->isEmpty());
    EXPECT_EQ(c.getCompetitors()->size(), 0);
    EXPECT_EQ(c.getRoundsBuilt(), 0);
    EXPECT_EQ(c.getCurrentRound(), 0);
    EXPECT_EQ(c.getWhenDrawn(), GolfMatchPlayCompetition::ROUNDBYROUND);
    EXPECT_EQ(c.getHcapMultiplier(), 1.0f);
    EXPECT_EQ(c.getRoundDrawn(), 0);
    EXPECT_GE(c.getStartDate(), before);
    EXPECT_EQ(c.getStartDate(), c.getEndDate());
    // A new competition already has a picture and a sponsor object, both blank, so a reader asks
    // them for their state and not for null.
    ASSERT_NE(c.getTrophyPicture(), nullptr);
    EXPECT_FALSE(c.getTrophyPicture()->hasPhoto());
    ASSERT_NE(c.getSponsor(), nullptr);
    EXPECT_FALSE(c.getSponsor()->getSponsored());
    EXPECT_FALSE(c.getCompetitionStarted());
    EXPECT_FALSE(c.getCompetitionDrawn());
    EXPECT_FALSE(c.getCompetitionComplete());
    EXPECT_FALSE(c.getAllowByeVBye());
}

TEST(GolfMatchPlayCompetition, RoundsHoldDoublingTiesNumberedFromTheFinal)
{
    struct Case
    {
        int round;
        int ties;
        int total;
        int first;
        int last;
    };
    // Round r has 2^(r-1) ties, numbered from 2^(r-1) to 2^r - 1, and rounds 1 to r hold 2^r - 1
    // together. Round 3 has 4 ties, numbers 4 to 7, of 7 in all. Rounds below 1 give an empty
    // range, from 1 to 0.
    const Case cases[] = {
        { -1, 1, 0, 1, 0 },
        { 0, 1, 0, 1, 0 },
        { 1, 1, 1, 1, 1 },
        { 2, 2, 3, 2, 3 },
        { 3, 4, 7, 4, 7 },
        { 4, 8, 15, 8, 15 },
        { 7, 64, 127, 64, 127 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.round);
        EXPECT_EQ(GolfMatchPlayCompetition::getRoundTies(c.round), c.ties);
        EXPECT_EQ(GolfMatchPlayCompetition::getTotalTies(c.round), c.total);
        EXPECT_EQ(GolfMatchPlayCompetition::getRoundFirstTieNo(c.round), c.first);
        EXPECT_EQ(GolfMatchPlayCompetition::getRoundLastTieNo(c.round), c.last);
    }
    // Doubling up to round 40 would need 2^39 ties, far beyond a 32-bit int, so the call throws.
    EXPECT_THROW(GolfMatchPlayCompetition::getRoundTies(40), std::out_of_range);
}

TEST(GolfMatchPlayCompetition, BracketRoundsFollowTheCompetitorCountFromTheFinalOn)
{
    struct Case
    {
        int competitors;
        int built;
    };
    // Two or fewer play the final alone.
    const Case cases[] = { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 2 }, { 4, 2 }, { 5, 3 }, { 8, 3 }, { 9, 4 },
        { 16, 4 }, { 17, 5 }, { 70, 7 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.competitors);
        auto comp = matchplaytest::competition(c.competitors, CountingRandom(7), true);
        // The count the screens show before the draw is the bracket the draw builds.
        EXPECT_EQ(comp->getBracketRounds(), c.built);
        // Asking for the bracket size works it out from the competitors and builds nothing.
        EXPECT_EQ(comp->getRoundsBuilt(), 0);
        comp->setTies();
        EXPECT_EQ(comp->getRoundsBuilt(), c.built);
        EXPECT_EQ(comp->getBracketRounds(), c.built);
        EXPECT_EQ(comp->getTies()->size(), GolfMatchPlayCompetition::getTotalTies(c.built));
    }
}

TEST(GolfMatchPlayCompetition, RoundNamesDependOnTheBracket)
{
    // 9 competitors need four rounds and 5 need three, which gives two brackets to compare the
    // same round number in.
    auto four = matchplaytest::competition(9, CountingRandom(3));
    four->setTies();
    ASSERT_EQ(four->getRoundsBuilt(), 4);
    auto three = matchplaytest::competition(5, CountingRandom(3));
    three->setTies();
    ASSERT_EQ(three->getRoundsBuilt(), 3);

    EXPECT_EQ(four->getRoundName(1), "Final");
    EXPECT_EQ(four->getRoundName(2), "Semi-Finals");
    EXPECT_EQ(four->getRoundName(3), "Quarter-Finals");
    EXPECT_EQ(four->getRoundName(4), "Last 16");
    // Round 4 has a name only where it was built; the three-round bracket returns an empty string
    // for it below.
    EXPECT_EQ(four->getRoundName(5), "");
    EXPECT_EQ(four->getRoundName(0), "");
    EXPECT_EQ(three->getRoundName(4), "");
    EXPECT_EQ(three->getRoundName(2), "Semi-Finals");

    auto seven = matchplaytest::competition(70, CountingRandom(3));
    seven->setTies();
    // From round 4 on, the name gives the number of places in the round, 2^r: 32 for round 5 and
    // 128 for round 7.
    EXPECT_EQ(seven->getRoundName(5), "Last 32");
    EXPECT_EQ(seven->getRoundName(7), "Last 128");
}

TEST(GolfMatchPlayCompetition, WalksEachRoundThroughTheFeeders)
{
    auto c = matchplaytest::competition(9, CountingRandom(5));
    c->setTies();
    const auto &ties = *c->getTies();
    // Round 3 of a four-round bracket: tie numbers 4 to 7, list indexes 3 to 6.
    const auto round3 = c->getRound(3);
    ASSERT_EQ(round3.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(round3[std::size_t(i)], ties[3 + i]);
    // Given a tie, getRound returns its round number; a tie that is not in the bracket gives 0.
    EXPECT_EQ(c->getRound(ties[5]), 3);
    EXPECT_EQ(c->getRound(ties[0]), 1);
    // Index 14 is tie number 15, the last of round 4.
    EXPECT_TRUE(c->tieInRound(4, ties[14]));
    EXPECT_FALSE(c->tieInRound(3, ties[14]));
    EXPECT_EQ(c->getRound(std::make_shared<GolfMatchPlayTie>()), 0);

    // The walking order follows the feeders, not the list.
    ties[1]->setParent1(4);
    ties[1]->setParent2(3);
    const auto reordered = c->getRound(3);
    EXPECT_EQ(reordered[0], ties[4]);
    EXPECT_EQ(reordered[1], ties[3]);
}

TEST(GolfMatchPlayCompetition, RoundsOutsideTheBracketAreEmpty)
{
    auto two = matchplaytest::competition(2, CountingRandom(5));
    two->setTies();
    ASSERT_EQ(two->getRoundsBuilt(), 1);
    // Rounds below 1 or beyond the one that was built give an empty result and do not throw.
    for (const int round : { -3, 0, 2, 5 }) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(two->getRound(round).empty());
        EXPECT_FALSE(two->tieInRound(round, two->getTies()->at(0)));
    }
    EXPECT_EQ(two->getRound(1).size(), 1u);
    // Without a draw, not even the final exists.
    EXPECT_TRUE(GolfMatchPlayCompetition().getRound(1).empty());
}

TEST(GolfMatchPlayCompetition, ChildrenLeadTowardsTheFinal)
{
    auto c = matchplaytest::competition(8, CountingRandom(5));
    c->setTies();
    const auto &ties = *c->getTies();
    // The child is the tie that the winner goes on to: index 6 feeds index 2, which is (6 - 1) / 2
    // rounded down. The final has none and gives null.
    EXPECT_EQ(c->getTieChild(ties[6]), ties[2]);
    EXPECT_EQ(c->getTieChild(ties[1]), ties[0]);
    EXPECT_EQ(c->getTieChild(ties[0]), nullptr);

    // Two ties share each child, and it is listed once: the four ties of round 3 lead to two.
    const auto children = c->getTiesChildren(c->getRound(3));
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], ties[1]);
    EXPECT_EQ(children[1], ties[2]);
    EXPECT_TRUE(c->getTiesChildren({ ties[0] }).empty());
}

TEST(GolfMatchPlayCompetition, TieLabelsNestUndecidedTies)
{
    auto c = fourPlayerBracket();
    const auto &ties = *c->getTies();
    // An undecided tie names both sides in brackets, first name first. A decided one gives the
    // winner alone, last name first.
    EXPECT_EQ(c->getTieName(*ties[1]), "(Ann Lee or Bob Ray)");
    EXPECT_EQ(c->getTieName(*ties[0]), "((Ann Lee or Bob Ray) or (Cy Fox or Di Orr))");
    EXPECT_EQ(c->getTiePlayerName(*ties[1], 1), "Lee, Ann");
    EXPECT_EQ(c->getTiePlayerName(*ties[1], 2), "Ray, Bob");
    EXPECT_EQ(c->getTiePlayerName(*ties[0], 2), "(Cy Fox or Di Orr)");

    // Only the semi-final is changed, yet the label of the final follows, because labels are put
    // together from the feeders each time they are asked for.
    ties[1]->setWinner(GolfMatchPlayTie::PLAYER1, 2, 1);
    EXPECT_EQ(c->getTieName(*ties[1]), "Lee, Ann");
    EXPECT_EQ(c->getTiePlayerName(*ties[0], 1), "Lee, Ann");
    EXPECT_EQ(c->getTieName(*ties[0]), "(Lee, Ann or (Cy Fox or Di Orr))");

    // Won on side 2: recorded on side 1 after the swap.
    ties[2]->setWinner(GolfMatchPlayTie::PLAYER2, 1, 0);
    EXPECT_EQ(c->getTieName(*ties[2]), "Orr, Di");
    // Both lost: the label reads side 2, first name first.
    ties[2]->resetTie();
    ties[2]->setWinner(GolfMatchPlayTie::BOTHLOST, 0, 0);
    EXPECT_EQ(c->getTieName(*ties[2]), "Cy Fox");
}

TEST(GolfMatchPlayCompetition, ByesAndLostCompetitorsReadBye)
{
    auto c = fourPlayerBracket();
    const auto &ties = *c->getTies();
    ties[2]->setPlayer2No(GolfMatchPlayTie::BYE);
    EXPECT_EQ(c->getTiePlayerName(*ties[2], 2), "Bye");
    EXPECT_EQ(c->getTieName(*ties[2]), "(Cy Fox or Bye)");
    // A number left over from a longer competitor list.
    ties[2]->setPlayer1No(12);
    EXPECT_EQ(c->getTiePlayerName(*ties[2], 1), "Bye");
    ties[2]->setWinner(GolfMatchPlayTie::PLAYER1, 0, 0);
    EXPECT_EQ(c->getTieName(*ties[2]), "Bye");
}

TEST(GolfMatchPlayCompetition, LabelOfALoopingBracketEnds)
{
    auto c = fourPlayerBracket();
    const auto &ties = *c->getTies();
    // A damaged file: the final feeds itself.
    ties[0]->setParent1(0);
    // Following the feeders would never end here, so the nesting has to stop at some depth. Only
    // the two ends of the label are checked, which leaves the exact depth open.
    const QString label = c->getTieName(*ties[0]);
    EXPECT_TRUE(label.startsWith("(((("));
    EXPECT_TRUE(label.endsWith("(Cy Fox or Di Orr))"));
}

TEST(GolfMatchPlayCompetition, NameIsRequiredUnderTheCompetitionsOwnTitle)
{
    GolfMatchPlayCompetition c;
    EXPECT_TRUE(c.isValid());
    // The setter accepts an empty name. It is isValid that finds it and fills in the error, so it
    // has to run before getError is read.
    c.setName("");
    EXPECT_FALSE(c.isValid());
    EXPECT_EQ(c.getError().getTitle(), "Competition name is not valid");
    EXPECT_EQ(c.getError().getMessage(), "Please enter a Competition name");
}

TEST(GolfMatchPlayCompetition, AmendRefusesAnotherCompetitionsName)
{
    GolfMatchPlayCompetitionList list;
    auto spring = std::make_shared<GolfMatchPlayCompetition>();
    spring->setName("Spring");
    auto autumn = std::make_shared<GolfMatchPlayCompetition>();
    autumn->setName("Autumn");
    list.add(spring);
    list.add(autumn);

    // Edits are made on a clone, and amend then takes them over into the original. When it
    // refuses, the original keeps its values and carries the error.
    auto edited = spring->clone();
    edited->setName("Autumn");
    EXPECT_FALSE(spring->amend(*edited, list));
    EXPECT_EQ(spring->getError().getTitle(), "Competition Already Exists");
    EXPECT_EQ(
        spring->getError().getMessage(), "This competition name is already taken, please choose another");
    EXPECT_EQ(spring->getName(), "Spring");

    // Case matters, and keeping one's own name is fine.
    edited->setName("autumn");
    EXPECT_TRUE(spring->amend(*edited, list));
    EXPECT_EQ(spring->getName(), "autumn");
    // The competition is itself in the list, so the search for a clash must not count its own
    // entry.
    auto same = spring->clone();
    same->setHcapMultiplier(0.75f);
    EXPECT_TRUE(spring->amend(*same, list));
    EXPECT_EQ(spring->getHcapMultiplier(), 0.75f);
}

TEST(GolfMatchPlayCompetition, AmendTakesTheEditedCopysErrorWhenItIsNotValid)
{
    GolfMatchPlayCompetitionList list;
    auto c = std::make_shared<GolfMatchPlayCompetition>();
    list.add(c);
    auto edited = c->clone();
    // The copy's own check fails, and its title is then read from the original, so a caller needs
    // to look only at the object it amended.
    edited->setName("");
    EXPECT_FALSE(c->amend(*edited, list));
    EXPECT_EQ(c->getError().getTitle(), "Competition name is not valid");
    EXPECT_EQ(c->getName(), "New Competition");
}

TEST(GolfMatchPlayCompetition, AmendTakesOverTheEditedValuesAndResorts)
{
    GolfMatchPlayCompetitionList list;
    auto alpha = std::make_shared<GolfMatchPlayCompetition>();
    alpha->setName("Alpha");
    auto mid = std::make_shared<GolfMatchPlayCompetition>();
    mid->setName("Mid");
    list.add(alpha);
    list.add(mid);
    // These two values differ from the ones given to the copy below, so the last checks can tell
    // that amend does not take them over.
    alpha->setRoundDrawn(3);
    alpha->setCompetitionDrawn(true);

    auto edited = alpha->clone();
    edited->setName("Zulu");
    edited->setCompetitors(*matchplaytest::numberedPlayers(5));
    edited->setRandomSource(CountingRandom(2).source());
    edited->setTies();
    edited->setCurrentRound(2);
    edited->setWhenDrawn(GolfMatchPlayCompetition::ONCEATSTART);
    edited->setAllowByeVBye(true);
    edited->setCompetitionStarted(true);
    edited->setStartDate(1000);
    edited->setEndDate(2000);
    edited->setRoundDrawn(1);
    edited->setCompetitionDrawn(false);

    ASSERT_TRUE(alpha->amend(*edited, list));
    // The bracket and the competitors are handed over as the same objects, not copied. After
    // amend, a change made to them through the edited copy also shows in the original.
    EXPECT_EQ(alpha->getTies(), edited->getTies());
    EXPECT_EQ(alpha->getCompetitors(), edited->getCompetitors());
    EXPECT_EQ(alpha->getRoundsBuilt(), 3);
    EXPECT_EQ(alpha->getCurrentRound(), 2);
    EXPECT_EQ(alpha->getWhenDrawn(), GolfMatchPlayCompetition::ONCEATSTART);
    EXPECT_TRUE(alpha->getAllowByeVBye());
    EXPECT_TRUE(alpha->getCompetitionStarted());
    EXPECT_EQ(alpha->getStartDate(), 1000);
    EXPECT_EQ(alpha->getEndDate(), 2000);
    EXPECT_EQ(alpha->getTrophyPicture(), edited->getTrophyPicture());
    EXPECT_EQ(alpha->getSponsor(), edited->getSponsor());
    // The draw state the screens keep stays.
    EXPECT_EQ(alpha->getRoundDrawn(), 3);
    EXPECT_TRUE(alpha->getCompetitionDrawn());
    // The order was Mid, Alpha. Renamed to Zulu, the entry belongs first, so amend must also sort
    // the list it is given.
    EXPECT_EQ(list.get(0), alpha);
}

TEST(GolfMatchPlayCompetition, CloneHasItsOwnDrawAndCompetitorList)
{
    auto c = matchplaytest::competition(5, CountingRandom(11));
    c->setTies();
    c->getSponsor()->setName("Acme");
    const auto copy = c->clone();

    EXPECT_EQ(copy->getRoundsBuilt(), 3);
    // The clone has its own list and its own ties, equal in value. Shared ties would let an edit
    // reach the original before it is accepted.
    EXPECT_NE(copy->getTies(), c->getTies());
    ASSERT_EQ(copy->getTies()->size(), c->getTies()->size());
    // The copied list keeps the same capacity as well as the same size.
    EXPECT_EQ(copy->getTies()->capacity(), c->getTies()->capacity());
    for (int i = 0; i < c->getTies()->size(); ++i) {
        const auto &mine = *c->getTies()->at(i);
        const auto &theirs = *copy->getTies()->at(i);
        EXPECT_NE(&mine, &theirs);
        EXPECT_EQ(mine.getPlayer1No(), theirs.getPlayer1No());
        EXPECT_EQ(mine.getPlayer2No(), theirs.getPlayer2No());
        EXPECT_EQ(mine.getWinner(), theirs.getWinner());
        EXPECT_EQ(mine.getLeaf(), theirs.getLeaf());
    }
    // An edit of the copy that is dropped leaves the draw as it was.
    copy->getTies()->at(0)->setWinner(GolfMatchPlayTie::BOTHLOST, 0, 0);
    // Emptying the copy's bracket is the strongest test: the original still has its 7 ties, the
    // full count for three rounds.
    copy->resetCompetition();
    EXPECT_FALSE(c->getTies()->at(0)->getTieComplete());
    EXPECT_EQ(c->getTies()->size(), 7);

    EXPECT_NE(copy->getCompetitors(), c->getCompetitors());
    ASSERT_EQ(copy->getCompetitors()->size(), 5);
    // Only the list is copied; the players in it are the same objects, so a change to a player
    // shows in both competitions.
    EXPECT_EQ(copy->getCompetitors()->get(3), c->getCompetitors()->get(3));
    EXPECT_NE(copy->getSponsor(), c->getSponsor());
    EXPECT_EQ(copy->getSponsor()->getName(), "Acme");
    EXPECT_NE(copy->getTrophyPicture(), c->getTrophyPicture());
}

TEST(GolfMatchPlayCompetition, CompetitorsShareTheGivenListsPlayers)
{
    auto players = playerList({ { "Ann", "Lee" } });
    players->setName("Members");
    GolfMatchPlayCompetition c;
    // The competition keeps a list object with its own name, but over the same players. Adding
    // through either list shows in the other, as the two sizes below prove.
    c.setCompetitors(*players);
    EXPECT_EQ(c.getCompetitors()->getName(), "Players");
    players->add(matchplaytest::player("Bob", "Ray"));
    EXPECT_EQ(c.getCompetitors()->size(), 2);
    c.getCompetitors()->add(matchplaytest::player("Cy", "Fox"));
    EXPECT_EQ(players->size(), 3);
    // Adding players does not select one: the cursor stays at -1.
    EXPECT_EQ(c.getCompetitors()->getCursor(), -1);
}

TEST(GolfMatchPlayCompetition, ResetCompetitionEmptiesTheBracketOnly)
{
    // With one competitor the bracket is a final that the draw itself decides. This gives a
    // complete competition without any result being entered.
    auto c = matchplaytest::competition(1, CountingRandom(4));
    c->setName("Cup");
    c->setTies();
    c->setCompetitionStarted(true);
    c->setCompetitionDrawn(true);
    c->setRoundDrawn(1);
    c->setCurrentRound(1);
    ASSERT_TRUE(c->getCompetitionComplete());

    // All progress is cleared, the drawn, started and complete states included, while the name and
    // the entered competitors stay for a new draw.
    c->resetCompetition();
    EXPECT_TRUE(c->getTies()->isEmpty());
    EXPECT_EQ(c->getRoundsBuilt(), 0);
    EXPECT_EQ(c->getCurrentRound(), 0);
    EXPECT_EQ(c->getRoundDrawn(), 0);
    EXPECT_FALSE(c->getCompetitionStarted());
    EXPECT_FALSE(c->getCompetitionDrawn());
    EXPECT_FALSE(c->getCompetitionComplete());
    EXPECT_EQ(c->getName(), "Cup");
    EXPECT_EQ(c->getCompetitors()->size(), 1);
}

TEST(GolfMatchPlayCompetition, DiaryShowsStartAndFinish)
{
    GolfMatchPlayCompetition c;
    c.setName("Club Knockout");
    // Dates are in milliseconds since the epoch, and 86400000 is one day.
    c.setStartDate(86400000);
    c.setEndDate(2 * 86400000);
    // Dates, names and links are parallel lists with the start at index 0 and the finish at index
    // 1.
    EXPECT_EQ(c.getDiaryDates(), (QList<qint64> { 86400000, 2 * 86400000 }));
    EXPECT_EQ(c.getDiaryNames(), (QStringList { "Club Knockout - Starts", "Club Knockout - Finishes" }));
    // Both entries link to the same page, with the space in the name percent-encoded.
    EXPECT_EQ(c.getDiaryLinks(),
        (QStringList { "matchplaycompetition.php?COMPNAME=Club%20Knockout",
            "matchplaycompetition.php?COMPNAME=Club%20Knockout" }));
    // The expected text comes from the platform's own formatter instead of a fixed string, so the
    // test pins the pattern and not one rendering of the day.
    EXPECT_EQ(c.getStartDateString(), platform::formatDate(86400000, "dd MMM yyyy"));
    EXPECT_EQ(c.getEndDateString(), platform::formatDate(2 * 86400000, "dd MMM yyyy"));
}

TEST(GolfMatchPlayCompetition, RoundWinnersIsANewEmptyList)
{
    auto c = matchplaytest::competition(4, CountingRandom(4));
    c->setTies();
    const auto winners = c->getRoundWinners(2);
    EXPECT_EQ(winners->size(), 0);
    // The caller gets a list object of its own and not the competitors list.
    EXPECT_NE(winners, c->getCompetitors());
}
