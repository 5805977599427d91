/*
 * Covers the order of a player list, the cursor that walks it and the storage that two lists may
 * share. The cursor rests at -1 before the first player; getNext and getItem move it, and
 * deleteCurrent and setCurrent work at the place where it stands, so the tests position it first.
 * Name, cursor and current player belong to each list, while the players themselves sit in the
 * storage. Expected contents are vectors of pointers, so two players of the same name are still
 * told apart.
 */
#include "golf/model/GolfPlayerList.h"
#include "ListCursor.h"
#include "RecordBuilders.h"
#include "golf/model/GolfCardList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using golf::GolfCard;
using golf::GolfCardList;
using golf::GolfPlayer;
using golf::GolfPlayerList;
using golf::GolfPlayerPtr;

using golf::fixtures::player;
using testsupport::cursorWalk;

TEST(GolfPlayerList, NewListIsEmptyNamedPlayersWithAnEmptyCurrentPlayer)
{
    GolfPlayerList list;
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.getCursor(), -1);
    EXPECT_EQ(list.getName(), "Players");
    EXPECT_EQ(list.getOrder(), u'P');
    // A new list has a blank player as its current one, whereas setFirst leaves no current player
    // at all.
    ASSERT_TRUE(list.getCurrent());
    EXPECT_TRUE(list.getCurrent()->getSurname().isEmpty());
}

TEST(GolfPlayerList, AddSortsBySurnameThenFirstNameKeepingEqualNamesInOrderAdded)
{
    GolfPlayerList list;
    const auto zoe = player("Zoe", "Brown");
    const auto ann = player("Ann", "Adams");
    const auto bob = player("Bob", "Brown");
    const auto ann2 = player("Ann", "Adams");
    for (const auto &p : { zoe, ann, bob, ann2 })
        EXPECT_TRUE(list.add(p));

    // ann and ann2 have equal names but are separate objects, so the comparison shows that the
    // sort keeps them in the order they were added.
    EXPECT_EQ(list.items(), (std::vector<GolfPlayerPtr> { ann, ann2, bob, zoe }));
}

TEST(GolfPlayerList, AnotherOrderKeepsInsertionOrder)
{
    GolfPlayerList list;
    // With an order other than P, neither add nor an explicit sort() moves a player.
    list.setOrder(u'X');
    const auto zoe = player("Zoe", "Brown");
    const auto ann = player("Ann", "Adams");
    list.add(zoe);
    list.add(ann);
    list.sort();
    EXPECT_EQ(list.items(), (std::vector<GolfPlayerPtr> { zoe, ann }));
}

TEST(GolfPlayerList, WalkVisitsEveryPlayerAndStopsPastTheEnd)
{
    GolfPlayerList empty;
    // Rewinding succeeds even on an empty list; it is getNext that reports there is nothing to
    // visit.
    EXPECT_TRUE(empty.setFirst());
    EXPECT_FALSE(empty.getNext());
    EXPECT_FALSE(empty.getCurrent());

    GolfPlayerList list;
    const auto a = player("Ann", "Adams");
    const auto b = player("Zoe", "Brown");
    list.add(b);
    list.add(a);
    EXPECT_EQ(cursorWalk(list), (std::vector<GolfPlayerPtr> { a, b }));

    // Past the end: false every time, the last player stays current.
    EXPECT_FALSE(list.getNext());
    EXPECT_FALSE(list.getNext());
    EXPECT_EQ(list.getCurrent(), b);

    // After a rewind no player is current until getNext has been called.
    EXPECT_TRUE(list.setFirst());
    EXPECT_EQ(list.getCursor(), -1);
    EXPECT_FALSE(list.getCurrent());
    ASSERT_TRUE(list.getNext());
    EXPECT_EQ(list.getCurrent(), a);
}

TEST(GolfPlayerList, GetItemMovesTheCursorAndGetRaisesOutsideTheList)
{
    GolfPlayerList list;
    const auto a = player("Ann", "Adams");
    const auto b = player("Zoe", "Brown");
    list.add(a);
    list.add(b);

    EXPECT_TRUE(list.getItem(1));
    EXPECT_EQ(list.getCursor(), 1);
    EXPECT_EQ(list.getCurrent(), b);
    // These are the nearest indexes outside 0 to 1. getItem answers false and keeps its place,
    // while get throws.
    for (int bad : { -1, 2 }) {
        EXPECT_FALSE(list.getItem(bad));
        EXPECT_EQ(list.getCursor(), 1);
        EXPECT_THROW(list.get(bad), std::out_of_range);
    }
    EXPECT_EQ(list.get(0), a);
}

TEST(GolfPlayerList, DeleteCurrentRemovesThePlayerAndLeavesTheCursor)
{
    GolfPlayerList list;
    const auto a = player("Ann", "Adams");
    const auto b = player("Bob", "Brown");
    const auto c = player("Cy", "Cole");
    for (const auto &p : { a, b, c })
        list.add(p);

    // Removing index 0 from Ann, Bob, Cy leaves Bob at index 0 with the cursor still on 0. The
    // next getNext moves to index 1, which is Cy.
    ASSERT_TRUE(list.getItem(0));
    EXPECT_TRUE(list.deleteCurrent());
    EXPECT_EQ(list.getCursor(), 0);
    EXPECT_EQ(list.getCurrent(), nullptr) << "a deleted player is never the current one";
    // The cursor was not stepped back, so the walk goes on past Bob.
    ASSERT_TRUE(list.getNext());
    EXPECT_EQ(list.getCurrent(), c);

    // Removing the last player of the list is a success too.
    EXPECT_TRUE(list.deleteCurrent());
    EXPECT_EQ(list.items(), (std::vector<GolfPlayerPtr> { b }));
    ASSERT_TRUE(list.getItem(0));
    EXPECT_TRUE(list.deleteCurrent());
    EXPECT_EQ(list.size(), 0);

    // After the rewind there is no current player, so there is nothing to delete.
    EXPECT_TRUE(list.setFirst());
    EXPECT_FALSE(list.deleteCurrent());
}

TEST(GolfPlayerList, SetCurrentWritesTheCurrentPlayerBackAtTheCursor)
{
    GolfPlayerList list;
    const auto a = player("Ann", "Adams");
    const auto b = player("Bob", "Brown");
    list.add(a);
    list.add(b);
    GolfPlayerList shared(golf::shareStorage, list);

    // Both lists stand on Ann at index 0 of the same storage. The second list deletes her and Bob
    // moves to index 0, but the first list still has Ann as its current player.
    ASSERT_TRUE(list.getItem(0));
    ASSERT_TRUE(shared.getItem(0));
    EXPECT_TRUE(shared.deleteCurrent());
    EXPECT_EQ(list.get(0), b);
    // The write replaces what is at the cursor and does not insert: Ann overwrites Bob at index 0,
    // so one player remains.
    EXPECT_TRUE(list.setCurrent());
    EXPECT_EQ(list.items(), (std::vector<GolfPlayerPtr> { a }));

    list.setFirst();
    EXPECT_FALSE(list.setCurrent());
}

TEST(GolfPlayerList, SharingListSeesLaterChangesOfTheOther)
{
    GolfPlayerList list;
    list.setName("Competitors");
    list.add(player("Zoe", "Brown"));
    ASSERT_TRUE(list.getItem(0));

    GolfPlayerList shared(golf::shareStorage, list);
    EXPECT_EQ(shared.getStorage(), list.getStorage());
    // Sharing covers the players only: the new list has the default name and a rewound cursor,
    // although the source is called Competitors and stands on index 0.
    EXPECT_EQ(shared.getName(), "Players");
    EXPECT_EQ(shared.getCursor(), -1);

    const auto ann = player("Ann", "Adams");
    list.add(ann);
    ASSERT_EQ(shared.size(), 2);
    // The addition through one list sorts the shared storage, so Ann is ahead of Zoe in the other
    // list as well.
    EXPECT_EQ(shared.get(0), ann);

    ASSERT_TRUE(shared.getItem(1));
    shared.deleteCurrent();
    EXPECT_EQ(list.items(), (std::vector<GolfPlayerPtr> { ann }));
}

TEST(GolfPlayerList, CloneHoldsTheSameRecordsInItsOwnStorage)
{
    GolfPlayerList list;
    list.setName("Competitors");
    const auto a = player("Ann", "Adams");
    list.add(a);
    ASSERT_TRUE(list.getItem(0));

    const auto copy = list.clone();
    // The copy points at the same player objects, held in a vector of its own.
    EXPECT_EQ(copy->items(), list.items());
    EXPECT_EQ(copy->getName(), "Competitors");
    ASSERT_TRUE(copy->getCurrent());
    // The copy does have a current player, but not the very object that is current in the source.
    EXPECT_NE(copy->getCurrent(), a);

    copy->add(player("Bob", "Brown"));
    EXPECT_EQ(list.size(), 1);
}

TEST(GolfPlayerList, DuplicateQuestionsMatchNamesOrTheVeryObject)
{
    GolfPlayerList list;
    const auto john = player("John", "Smith");
    list.add(john);

    const auto sameNames = player("John", "Smith");
    // alreadyExists goes by both names, whole and case-sensitive; alreadyInList below asks for the
    // same object.
    EXPECT_TRUE(list.alreadyExists(*sameNames));
    EXPECT_FALSE(list.alreadyExists(*player("john", "Smith")));
    EXPECT_FALSE(list.alreadyExists(*player("John", "Smithe")));

    EXPECT_TRUE(list.alreadyInList(*john));
    EXPECT_FALSE(list.alreadyInList(*sameNames));
}

TEST(GolfPlayerList, PlayersWithPracticeCardsAreThoseOwningACard)
{
    GolfPlayerList list;
    list.setName("Competitors");
    const auto zoe = player("Zoe", "Brown");
    const auto ann = player("Ann", "Adams");
    const auto bob = player("Bob", "Cole");
    for (const auto &p : { zoe, ann, bob })
        list.add(p);

    GolfCardList cards;
    // Zoe owns two cards but may appear only once in the result. The last card belongs to a new
    // Bob Cole, who shares the names of the listed bob but is another object, so bob is not found.
    for (const auto &owner : { zoe, ann, zoe, player("Bob", "Cole") }) {
        auto card = std::make_shared<GolfCard>();
        card->setPlayer(owner);
        cards.add(card);
    }

    const auto found = list.getPlayersWithPracticeCards(cards);
    EXPECT_EQ(found->items(), (std::vector<GolfPlayerPtr> { ann, zoe }));
    // The result is a fresh list with the default name and not a copy of the one called
    // Competitors.
    EXPECT_EQ(found->getName(), "Players");
    EXPECT_EQ(found->getOrder(), u'P');
}
