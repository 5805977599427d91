/*
 * Checks an index that sorts a file's practice cards, competition cards and resets by player, so
 * that one player's items can be fetched without searching the whole file. The fixture struct
 * fills the three sources, an index is built from them, and itemsOf hands out views that are
 * copied into vectors for comparison. Cards are filed under the exact player object, resets under
 * the player's names, and a second record of the same names tells the two apart.
 */
#include "golf/model/GolfHandicapCardIndex.h"

#include "HandicapTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using golf::GolfCardPtr;
using golf::GolfHandicapCardIndex;
using golf::GolfHandicapResetPtr;
using golf::GolfPlayerPtr;
using handicaptest::CompetitionStandIn;
using handicaptest::Day;
using handicaptest::makeCard;
using handicaptest::makePlayer;
using handicaptest::Start;

namespace {

// Ann and Bob, a second record of Ann's names and somebody with none of the
// file's items.
struct File
{
    GolfPlayerPtr ann = makePlayer(QStringLiteral("Ann"), QStringLiteral("Lee"), 1, 20.0f, false);
    // The clone has the same names but is a different object, so it shares resets with ann but
    // none of her cards.
    GolfPlayerPtr annAgain = ann->clone();
    GolfPlayerPtr bob = makePlayer(QStringLiteral("Bob"), QStringLiteral("Lee"), 0, 10.0f, false);
    GolfPlayerPtr stranger = makePlayer(QStringLiteral("Cy"), QStringLiteral("Lee"), 0, 10.0f, false);

    golf::GolfCardList cards;
    golf::GolfHandicapResetList resets;
    golf::CompetitionCardSources competitions;

    GolfCardPtr practice(const GolfPlayerPtr &player, int day)
    {
        auto card = makeCard(player, Start + day * Day, 80);
        cards.add(card);
        return card;
    }

    GolfCardPtr play(CompetitionStandIn &competition, const GolfPlayerPtr &player)
    {
        auto card = makeCard(player, Start, 80);
        // Goes into the competition alone, not into the practice list, so a card turning up in the
        // wrong group would be noticed.
        competition.cards.push_back(card);
        return card;
    }

    GolfHandicapResetPtr reset(const GolfPlayerPtr &player)
    {
        auto reset = std::make_shared<golf::GolfHandicapReset>();
        reset->setPlayer(player);
        resets.add(reset);
        return reset;
    }
};

// Spans have no equality operator, so the items are copied into a vector that gtest can compare
// and print.
template <typename T> std::vector<T> listed(std::span<const T> items)
{
    return std::vector<T>(items.begin(), items.end());
}

// Turns each item into a pair of card and stroke play flag, since pairs can be compared as they
// are.
std::vector<std::pair<GolfCardPtr, bool>> listed(
    std::span<const GolfHandicapCardIndex::CompetitionCard> items)
{
    std::vector<std::pair<GolfCardPtr, bool>> result;
    for (const auto &item : items)
        result.emplace_back(item.card, item.strokePlay);
    return result;
}

} // namespace

TEST(GolfHandicapCardIndex, GroupsEachPlayersItemsInTheOrderOfTheFile)
{
    File f;
    const auto ann1 = f.practice(f.ann, 1);
    const auto bob1 = f.practice(f.bob, 2);
    const auto ann2 = f.practice(f.ann, 3);
    // A card without a player, a null competition and a reset without a player are mixed in below.
    // The index must skip all three without disturbing the order of the rest.
    f.practice(nullptr, 4);
    auto strokePlay = std::make_shared<CompetitionStandIn>(0);
    const auto bob2 = f.play(*strokePlay, f.bob);
    const auto ann3 = f.play(*strokePlay, f.ann);
    auto stableford = std::make_shared<CompetitionStandIn>(1);
    const auto ann4 = f.play(*stableford, f.ann);
    f.competitions = { strokePlay, nullptr, stableford };
    const auto annReset = f.reset(f.ann);
    f.reset(nullptr);
    const auto bobReset = f.reset(f.bob);
    const auto annAgainReset = f.reset(f.annAgain);

    const GolfHandicapCardIndex index(f.cards, f.resets, f.competitions);

    const auto ann = index.itemsOf(*f.ann);
    EXPECT_EQ(listed(ann.practiceCards), (std::vector { ann1, ann2 }));
    EXPECT_EQ(listed(ann.competitionCards),
        (std::vector<std::pair<GolfCardPtr, bool>> { { ann3, true }, { ann4, false } }));
    // Both resets appear, although the second was entered under the other record.
    EXPECT_EQ(listed(ann.resets), (std::vector { annReset, annAgainReset }));

    const auto bob = index.itemsOf(*f.bob);
    EXPECT_EQ(listed(bob.practiceCards), (std::vector { bob1 }));
    EXPECT_EQ(listed(bob.competitionCards), (std::vector<std::pair<GolfCardPtr, bool>> { { bob2, true } }));
    EXPECT_EQ(listed(bob.resets), (std::vector { bobReset }));

    // Cards go by the very player object, resets by the names.
    const auto annAgain = index.itemsOf(*f.annAgain);
    EXPECT_TRUE(annAgain.practiceCards.empty());
    EXPECT_TRUE(annAgain.competitionCards.empty());
    EXPECT_EQ(listed(annAgain.resets), (std::vector { annReset, annAgainReset }));

    // A player the index has not met gets empty views, not an error.
    const auto stranger = index.itemsOf(*f.stranger);
    EXPECT_TRUE(stranger.practiceCards.empty());
    EXPECT_TRUE(stranger.competitionCards.empty());
    EXPECT_TRUE(stranger.resets.empty());
}

TEST(GolfHandicapCardIndex, IndexForOnePlayerHoldsNothingOfTheOthers)
{
    File f;
    const auto ann1 = f.practice(f.ann, 1);
    f.practice(f.bob, 2);
    auto strokePlay = std::make_shared<CompetitionStandIn>(0);
    f.play(*strokePlay, f.bob);
    const auto ann2 = f.play(*strokePlay, f.ann);
    f.competitions = { strokePlay };
    f.reset(f.bob);
    // Entered under the second record and still kept, as the filter for one player also matches
    // resets by names.
    const auto annReset = f.reset(f.annAgain);

    // Built for ann alone, this index answers for bob as if he had nothing, though the file holds
    // items of his. An index meant for several players needs the constructor without a player.
    const GolfHandicapCardIndex index(*f.ann, f.cards, f.resets, f.competitions);

    const auto ann = index.itemsOf(*f.ann);
    EXPECT_EQ(listed(ann.practiceCards), (std::vector { ann1 }));
    EXPECT_EQ(listed(ann.competitionCards), (std::vector<std::pair<GolfCardPtr, bool>> { { ann2, true } }));
    EXPECT_EQ(listed(ann.resets), (std::vector { annReset }));

    const auto bob = index.itemsOf(*f.bob);
    EXPECT_TRUE(bob.practiceCards.empty());
    EXPECT_TRUE(bob.competitionCards.empty());
    EXPECT_TRUE(bob.resets.empty());
}
