/*
 * Checks how draw slips order themselves and what a new one holds. Byes come ahead of names, and
 * names follow in case-sensitive order, which std::stable_sort relies on through the slip's
 * less-than operator.
 */
#include "golf/model/GolfMatchPlayDrawSlip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using golf::GolfMatchPlayDrawSlip;

TEST(GolfMatchPlayDrawSlip, SortsByesFirstThenNames)
{
    // By plain spelling Adams would precede Bye, so the expected order shows that byes are ranked
    // separately.
    std::vector<GolfMatchPlayDrawSlip> slips { { "Cole", 3, 0, 0 }, { "Bye", -2, -1, -1 },
        { "Adams", 1, 0, 0 }, { "Bye", -2, -1, -1 } };
    std::stable_sort(slips.begin(), slips.end());
    std::vector<QString> names;
    for (const auto &slip : slips)
        names.push_back(slip.toString());
    EXPECT_EQ(names, (std::vector<QString> { "Bye", "Bye", "Adams", "Cole" }));
    // The tie number travels with its name: Adams came in with 1.
    EXPECT_EQ(slips[2].getThisTie(), 1);
}

TEST(GolfMatchPlayDrawSlip, ComparesByesEqualAndNamesCaseSensitively)
{
    const GolfMatchPlayDrawSlip bye("Bye", -2, -1, -1);
    EXPECT_EQ(bye.compareTo(GolfMatchPlayDrawSlip("Bye", -2, -1, -1)), 0);
    EXPECT_LT(bye.compareTo(GolfMatchPlayDrawSlip("Aaron", 0, 0, 0)), 0);
    EXPECT_GT(GolfMatchPlayDrawSlip("Aaron", 0, 0, 0).compareTo(bye), 0);
    // Upper case sorts before lower case in code-unit order.
    EXPECT_LT(GolfMatchPlayDrawSlip("Zed", 0, 0, 0).compareTo(GolfMatchPlayDrawSlip("adams", 0, 0, 0)), 0);
    EXPECT_GT(GolfMatchPlayDrawSlip("bye", 0, 0, 0).compareTo(bye), 0);
}

TEST(GolfMatchPlayDrawSlip, NewSlipIsEmpty)
{
    const GolfMatchPlayDrawSlip slip;
    EXPECT_TRUE(slip.getName().isEmpty());
    // QString tells empty from null; a new slip's name is empty but not null.
    EXPECT_FALSE(slip.getName().isNull());
    EXPECT_EQ(slip.getThisTie(), 0);
    EXPECT_EQ(slip.getParent1(), 0);
    EXPECT_EQ(slip.getParent2(), 0);
}
