/*
 * Checks how players move between those available and those chosen as competitors. The available
 * list is worked out from the file's players less the competitors, compared by name. Moves then go
 * by row number and change both lists together, keep each in name order and pass on the file's own
 * player objects. A last table of cases shows which buttons are enabled for given list sizes and
 * selected rows.
 */
#include "golf/competitions/PlayerListAmendRules.h"
#include "RecordBuilders.h"
#include "golf/model/GolfPlayer.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace golf;
using golf::fixtures::player;

namespace {

QStringList names(const GolfPlayerList &list)
{
    QStringList out;
    for (const GolfPlayerPtr &p : list.items())
        out << p->getFullName(true);
    return out;
}

} // namespace

TEST(PlayerListAmendRules, APlayerNamedAsACompetitorIsNeverAvailable)
{
    GolfPlayerList file;
    const GolfPlayerPtr ann = player("Ann", "Lee");
    const GolfPlayerPtr bob = player("Bob", "Cole");
    // A second player of the same name in the file: one competitor called Ann Lee takes both out
    // of the available list, which leaves Bob alone.
    const GolfPlayerPtr annTwin = player("Ann", "Lee");
    for (const GolfPlayerPtr &p : { ann, bob, annTwin })
        file.add(p);
    GolfPlayerList competitors;
    competitors.add(player("Ann", "Lee")); // another object, the same names

    const GolfPlayerListPtr available = PlayerListAmendRules::availablePlayers(file, competitors);
    EXPECT_EQ(names(*available), QStringList { QStringLiteral("Cole, Bob") });
    EXPECT_EQ(available->get(0), bob) << "the file's own player";
}

TEST(PlayerListAmendRules, MovesKeepTheFilesObjectsInNameOrder)
{
    GolfPlayerList file;
    const GolfPlayerPtr zed = player("Al", "Zed");
    const GolfPlayerPtr cole = player("Bob", "Cole");
    const GolfPlayerPtr lee = player("Ann", "Lee");
    for (const GolfPlayerPtr &p : { zed, cole, lee })
        file.add(p);
    GolfPlayerList competitors;
    GolfPlayerListPtr available = PlayerListAmendRules::availablePlayers(file, competitors);
    ASSERT_EQ(names(*available),
        (QStringList { QStringLiteral("Cole, Bob"), QStringLiteral("Lee, Ann"), QStringLiteral("Zed, Al") }));

    // Row 2 is added before row 0, so Zed goes in ahead of Cole. The competitors still come out as
    // Cole, Zed, which shows that the order is by name and not by time of adding.
    EXPECT_TRUE(PlayerListAmendRules::add(available, competitors, 2));
    EXPECT_TRUE(PlayerListAmendRules::add(available, competitors, 0));
    EXPECT_EQ(names(competitors), (QStringList { QStringLiteral("Cole, Bob"), QStringLiteral("Zed, Al") }));
    EXPECT_EQ(competitors.get(0), cole);
    EXPECT_EQ(competitors.get(1), zed);
    EXPECT_EQ(names(*available), QStringList { QStringLiteral("Lee, Ann") });

    // One player is left, so row 0 is the only valid one. A row past the end or -1 is refused with
    // false, and the lists stay as they are.
    EXPECT_FALSE(PlayerListAmendRules::add(available, competitors, 1)) << "no such row";
    EXPECT_FALSE(PlayerListAmendRules::remove(available, competitors, -1));

    EXPECT_TRUE(PlayerListAmendRules::remove(available, competitors, 1));
    EXPECT_EQ(names(*available), (QStringList { QStringLiteral("Lee, Ann"), QStringLiteral("Zed, Al") }));
    EXPECT_EQ(available->get(1), zed);

    PlayerListAmendRules::addAll(available, competitors);
    EXPECT_EQ(available->size(), 0);
    EXPECT_EQ(names(competitors),
        (QStringList { QStringLiteral("Cole, Bob"), QStringLiteral("Lee, Ann"), QStringLiteral("Zed, Al") }));

    // Kept to show that removeAll empties the existing storage and does not put a new one in its
    // place, which would cut off whoever else holds it.
    const auto storage = competitors.getStorage();
    PlayerListAmendRules::removeAll(available, competitors);
    EXPECT_EQ(competitors.size(), 0);
    EXPECT_EQ(competitors.getStorage(), storage) << "the competition keeps its own list";
    EXPECT_EQ(available->size(), 3);
}

TEST(PlayerListAmendRules, ButtonsHaveSomethingToActOn)
{
    struct Case
    {
        // Rows count from 0, and -1 means that nothing is selected.
        int available, selected, availableRow, selectedRow;
        bool addAll, add, remove, removeAll;
    };
    // The last case has both rows one past the end: row 2 of 2 available and row 1 of 1 selected.
    // That turns off the buttons for a single player, while those for all depend on the list sizes
    // alone.
    const Case cases[] = {
        { 0, 0, -1, -1, false, false, false, false },
        { 3, 0, -1, -1, true, false, false, false },
        { 0, 3, -1, -1, false, false, false, true },
        { 2, 1, 1, -1, true, true, false, true },
        { 2, 1, -1, 0, true, false, true, true },
        { 2, 1, 2, 1, true, false, false, true },
    };
    for (const Case &c : cases) {
        const auto b = PlayerListAmendRules::buttons(c.available, c.selected, c.availableRow, c.selectedRow);
        EXPECT_EQ(b.addAll, c.addAll);
        EXPECT_EQ(b.add, c.add);
        EXPECT_EQ(b.remove, c.remove);
        EXPECT_EQ(b.removeAll, c.removeAll);
    }
}
