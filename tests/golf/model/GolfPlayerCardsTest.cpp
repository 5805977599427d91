/*
 * Compares the cards that GolfPlayerCards groups by player with those a plain walk of every list
 * finds, and counts how often it has to group them. Society supplies the players, the practice
 * cards and two competitions, and its scanned() gives the reference answer. The first test keeps
 * one GolfPlayerCards through a chain of changes, each starting from the state the last one left,
 * so a grouping that has gone stale shows as a difference. The second test fixes which changes may
 * cause a new grouping.
 */
#include "CompetitionFixtures.h"

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfPlayerCards.h"
#include "golf/model/GolfPlayerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace playercardstest {

using golf::GolfCardList;
using golf::GolfCardListPtr;
using golf::GolfCardPtr;
using golf::GolfCompetition;
using golf::GolfCompetitionList;
using golf::GolfCompetitionListPtr;
using golf::GolfCompetitionPtr;
using golf::GolfPlayer;
using golf::GolfPlayerList;
using golf::GolfPlayerPtr;

// Three players with practice cards and cards in two competitions.
struct Society
{
    GolfPlayerList players;
    GolfPlayerPtr ann = golf::fixtures::player("Ann", "Archer");
    GolfPlayerPtr bob = golf::fixtures::player("Bob", "Baker");
    GolfPlayerPtr cy = golf::fixtures::player("Cy", "Cole");
    GolfCardListPtr practice = std::make_shared<GolfCardList>();
    GolfCompetitionListPtr competitions = std::make_shared<GolfCompetitionList>();

    Society()
    {
        for (const auto &p : { ann, bob, cy })
            players.add(p);
        // Even numbers go to Ann and odd ones to Bob, one day apart, so each has two practice
        // cards and Cy has none.
        for (int i = 0; i < 4; ++i)
            practice->add(practiceCard(i % 2 == 0 ? ann : bob, fixtures::startDate + i * fixtures::day));
        const auto spring
            = fixtures::competition(GolfCompetition::STROKE_PLAY, { .name = "Spring Cup", .rounds = 2 });
        const auto summer = fixtures::competition(1, { .name = "Summer Stableford", .rounds = 1 });
        for (const auto &competition : { spring, summer }) {
            // Bob enters neither competition, so at first all his cards are practice cards.
            for (const auto &p : { ann, cy })
                competition->getCompPlayerList()->add(p);
            // Two rounds in the first competition and one in the second give Ann and Cy three
            // competition cards each.
            for (int round = 1; round <= competition->getNoRounds(); ++round) {
                fixtures::addCard(*competition, ann, round, fixtures::allFours());
                fixtures::addCard(*competition, cy, round, fixtures::every(5));
            }
            competitions->add(competition);
        }
    }

    static GolfCardPtr practiceCard(const GolfPlayerPtr &p, qint64 date)
    {
        auto card = std::make_shared<golf::GolfCard>();
        card->setPlayer(p);
        card->setCard(*golf::fixtures::parFours());
        card->setDateTime(date);
        return card;
    }

    // The player's cards as a walk of every list finds them.
    std::vector<GolfCardPtr> scanned(const GolfPlayer &p) const
    {
        std::vector<GolfCardPtr> found;
        const auto walk = [&](const GolfCardListPtr &list) {
            for (const GolfCardPtr &card : list->items()) {
                // Cards belong to a player by object identity, not by name.
                if (card->getPlayer().get() == &p)
                    found.push_back(card);
            }
        };
        // The order matters, because the tests compare whole vectors: practice cards come first,
        // then the competitions in list order.
        walk(practice);
        for (const GolfCompetitionPtr &competition : competitions->items())
            walk(competition->getCompCardsList());
        return found;
    }
};

} // namespace playercardstest

TEST(GolfPlayerCards, EachPlayersCardsAreThoseAWalkOfTheListsFindsAfterEveryChange)
{
    using namespace playercardstest;
    Society society;
    golf::GolfPlayerCards grouped;
    using Step = std::pair<const char *, std::function<void()>>;
    // The steps depend on their order, since indexes such as get(1) refer to the lists as the
    // earlier steps left them. The lambdas capture by reference, so each one sees the lists that
    // society holds when it runs.
    const std::vector<Step> steps = {
        { "as built", [] {} },
        { "a practice card added",
            [&] { society.practice->add(society.practiceCard(society.cy, fixtures::startDate - 1)); } },
        { "a practice card amended to another player",
            [&] {
                const GolfCardPtr card = society.practice->get(1);
                const GolfCardPtr edited = card->clone();
                edited->setPlayer(society.cy);
                card->amend(*edited, *society.practice);
            } },
        { "a competition card given another player",
            [&] { society.competitions->get(0)->getCompCardsList()->get(0)->setPlayer(society.bob); } },
        { "a card moved to a later date, the list put back in order",
            [&] {
                const GolfCardPtr card = society.practice->get(0);
                const GolfCardPtr edited = card->clone();
                edited->setDateTime(fixtures::startDate + 30 * fixtures::day);
                card->amend(*edited, *society.practice);
            } },
        { "a practice card deleted",
            [&] {
                // getItem places the cursor, and deleteCurrent removes the card found there.
                society.practice->getItem(1);
                society.practice->deleteCurrent();
            } },
        { "a player deleted with his practice cards",
            [&] { society.bob->deletePlayer(society.players, *society.practice); } },
        { "a competition amended without one of its players",
            [&] {
                const GolfCompetitionPtr spring = society.competitions->get(0);
                const GolfCompetitionPtr edited = spring->clone();
                GolfPlayerList &entrants = *edited->getCompPlayerList();
                entrants.getItem(1);
                entrants.deleteCurrent();
                // A failed ASSERT leaves only this lambda, not the test, so the comparisons after
                // the step would still run.
                ASSERT_TRUE(spring->amend(*edited, *society.competitions));
            } },
        { "a competition added ahead of the others",
            [&] {
                const auto autumn = fixtures::competition(
                    GolfCompetition::STROKE_PLAY, { .name = "Autumn Cup", .rounds = 1 });
                // The competition starts with one round; the second must exist before a card for
                // round 2 is added below.
                fixtures::addRound(*autumn, fixtures::startDate + 60 * fixtures::day);
                fixtures::addCard(*autumn, society.cy, 1, fixtures::allFours());
                fixtures::addCard(*autumn, society.ann, 2, fixtures::allFours());
                society.competitions->add(autumn);
            } },
        { "a competition deleted",
            [&] {
                society.competitions->getItem(1);
                society.competitions->deleteCurrent();
            } },
        { "new lists in place of the old, as after a load",
            [&] {
                // Both pointers now lead to new list objects. Only Ann has a card left, so Bob and
                // Cy must come back with none, and nothing from the old lists may linger.
                society.practice = std::make_shared<GolfCardList>();
                society.practice->add(society.practiceCard(society.ann, fixtures::startDate));
                society.competitions = std::make_shared<GolfCompetitionList>();
            } },
    };
    for (const auto &[change, apply] : steps) {
        apply();
        // All three players are asked after each step, as a change to one player's cards can move
        // a card to or from another.
        for (const auto &p : { society.ann, society.bob, society.cy }) {
            EXPECT_EQ(grouped.cardsOf(*p, society.practice, society.competitions), society.scanned(*p))
                << change << ": " << p->getFirstName().toStdString();
        }
    }
}

TEST(GolfPlayerCards, TheCardsAreGroupedAgainOnlyAfterAChangeOfAListOrOfAPlayer)
{
    using namespace playercardstest;
    Society society;
    golf::GolfPlayerCards grouped;
    const auto ask
        = [&](const GolfPlayerPtr &p) { return grouped.cardsOf(*p, society.practice, society.competitions); };
    // Ann has practice cards 0 and 2, two cards from the two-round competition and one from the
    // other.
    EXPECT_EQ(ask(society.ann).size(), 2u + 3u);
    EXPECT_EQ(ask(society.bob).size(), 2u);
    EXPECT_EQ(ask(society.ann).size(), 5u);
    // Three questions about two players cost one grouping, so a single pass serves every player.
    EXPECT_EQ(grouped.getGroupings(), 1);

    // What a card holds besides its player is read by whoever asked.
    society.practice->get(0)->setDateTime(fixtures::startDate + 90 * fixtures::day);
    // The card is Ann's already, so setting her again changes nothing and must not cost a
    // grouping; nor may the new date set above.
    society.practice->get(0)->setPlayer(society.ann);
    EXPECT_EQ(ask(society.ann), society.scanned(*society.ann));
    EXPECT_EQ(grouped.getGroupings(), 1);

    // Now the card really changes hands, which makes the second grouping.
    society.practice->get(0)->setPlayer(society.cy);
    EXPECT_EQ(ask(society.cy), society.scanned(*society.cy));
    EXPECT_EQ(grouped.getGroupings(), 2);

    // An addition to a competition's own card list must be noticed just as one to the practice
    // list is.
    society.competitions->get(1)->getCompCardsList()->add(
        society.practiceCard(society.bob, fixtures::startDate));
    EXPECT_EQ(ask(society.bob), society.scanned(*society.bob));
    EXPECT_EQ(grouped.getGroupings(), 3);

    // clear() forces a new grouping although no card, list or player has changed since the last
    // question.
    grouped.clear();
    EXPECT_EQ(ask(society.bob), society.scanned(*society.bob));
    EXPECT_EQ(grouped.getGroupings(), 4);
}
