/*
 * Checks how a player's handicap history is put together and what figure it gives for a date.
 * Apart from the test of the card-count table, each test fills a FileLists, has historyOf turn it
 * into a GolfHandicapList and queries that. The history holds the player at index 0, with his
 * starting handicap, followed by the items that count, in date order. A card cuts or raises the
 * running figure, while a reset replaces it. An item counts strictly after its apply date, so a
 * query at that date leaves it out and a query one millisecond later takes it in.
 */
#include "golf/model/GolfHandicapList.h"

#include "golf/model/GolfCardHoles.h"

#include "HandicapTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <variant>
#include <vector>

using golf::CompetitionCardSource;
using golf::GolfCardPtr;
using golf::GolfHandicapList;
using golf::GolfHandicapReset;
using golf::GolfHandicapResetPtr;
using golf::GolfPlayerPtr;
using handicaptest::CompetitionStandIn;
using handicaptest::Day;
using handicaptest::makeCard;
using handicaptest::makePlayer;
using handicaptest::Start;

namespace {

constexpr int Male = golf::GolfPlayer::MALE;
constexpr int Female = golf::GolfPlayer::FEMALE;

// The lists of a data file that a handicap history is built from.
struct FileLists
{
    golf::GolfCardList cards;
    golf::GolfHandicapResetList resets;
    golf::CompetitionCardSources competitions;

    // Builds a new history on each call from the lists as filled so far, so a test adds its cards,
    // resets and competitions first.
    GolfHandicapList historyOf(const GolfPlayerPtr &player) const
    {
        return GolfHandicapList(player, cards, resets, competitions);
    }

    // The returned pointer is the same object that the list holds. A test can therefore still
    // change the card after adding it, for example with setHandicapFrom(false), and later find it
    // again in the history by comparing pointers.
    GolfCardPtr addCard(const GolfPlayerPtr &player, qint64 date, int gross)
    {
        auto card = makeCard(player, date, gross);
        cards.add(card);
        return card;
    }

    GolfHandicapResetPtr addReset(const GolfPlayerPtr &player, qint64 date, float handicap)
    {
        auto reset = std::make_shared<GolfHandicapReset>();
        reset->setPlayer(player);
        reset->setDate(date);
        reset->setHandicapReset(handicap);
        resets.add(reset);
        return reset;
    }

    // The competition starts without cards here; a test pushes them into its cards member itself.
    // Such cards are not put in the cards list as well, so they reach the history through the
    // competition alone.
    std::shared_ptr<CompetitionStandIn> addCompetition(int type)
    {
        auto competition = std::make_shared<CompetitionStandIn>(type);
        competitions.push_back(competition);
        return competition;
    }
};

// The gross score over par 72 that gives a net score netOverSss strokes over
// a standard scratch score of 72 for a player of the given exact handicap:
// he receives his playing handicap, as far as the holes take it (0 to 36).
int grossFor(float handicap, int netOverSss)
{
    // Adding a half and taking the floor rounds halves upwards below zero too: 12.5 gives 13 and
    // -0.6 gives -1.
    const int playing = int(std::floor(handicap + 0.5f));
    // For 12.6 and -3 the playing handicap is 13, so the gross is 72 - 3 + 13 = 82. For -9.95 and
    // -1 it is -10, which the clamp turns into 0 strokes received, so the gross is 71.
    return 72 + netOverSss + std::clamp(playing, 0, golf::GolfHole::MaxHandicap);
}

// The last argument, false, gives a player who already holds his handicap, so no three-card phase
// comes first. Two men made here have the same name and differ in their handicap.
GolfPlayerPtr man(float handicap)
{
    return makePlayer(QStringLiteral("John"), QStringLiteral("Smith"), Male, handicap, false);
}

} // namespace

// Three cards of 60 would cut the figure heavily if they counted, but each is kept out for its own
// reason: one is marked as not counting, one belongs to another player, and one has no apply date.
// The size of 1 is the player's own entry, and the date before Start shows that the initial
// handicap also holds for earlier dates.
TEST(GolfHandicapList, InitialHandicapHoldsWithoutCountingItems)
{
    FileLists file;
    const auto player = man(12.3f);
    const auto other = man(5.0f);
    file.addCard(player, Start, 60)->setHandicapFrom(false);
    file.addCard(other, Start, 60);
    auto competition = file.addCompetition(CompetitionCardSource::STROKE_PLAY);
    auto neverCounts = makeCard(player, Start, 60);
    neverCounts->setApplyHandicapDate(std::nullopt);
    competition->cards.push_back(neverCounts);

    const GolfHandicapList history = file.historyOf(player);
    EXPECT_EQ(history.size(), 1);
    for (const qint64 date : { Start - Day, Start, Start + 100 * Day }) {
        const auto stats = history.getHandicapStats(date);
        EXPECT_EQ(stats->getValueFlt(), 12.3f);
        EXPECT_EQ(stats->getLowest(), 12.3f);
        EXPECT_EQ(stats->getHighest(), 12.3f);
        EXPECT_EQ(history.getHandicap(date), 12);
    }
}

// The first handicap is the lowest of three scores over 72, limited to 28 for both sexes: 30, 32
// and 29 give 29, which becomes 28.0. The 20.0 the player is made with plays no part, since he is
// created in the three-card phase.
TEST(GolfHandicapList, ThreeCardRuleGivesTheBestOfTheFirstThreeCards)
{
    struct Case
    {
        int sex;
        int values[3];
        float handicap;
    };
    const Case cases[] = {
        { Male, { 31, 24, 26 }, 24.0f },
        { Male, { 30, 32, 29 }, 28.0f },
        { Female, { 30, 32, 29 }, 28.0f },
        { Male, { 8, 3, 12 }, 3.0f },
    };
    for (const auto &c : cases) {
        FileLists file;
        const auto player = makePlayer(QStringLiteral("New"), QStringLiteral("Player"), c.sex, 20.0f, true);
        for (int i = 0; i < 3; ++i)
            file.addCard(player, Start + i * Day, 72 + c.values[i]);
        const GolfHandicapList history = file.historyOf(player);

        // The third card is dated exactly here and so does not count yet. With two cards the phase
        // is still open and the figure is 0.0.
        const auto twoCards = history.getHandicapStats(Start + 2 * Day);
        EXPECT_EQ(twoCards->getExactHandicap(), 0.0f) << c.values[0];
        EXPECT_EQ(history.getHandicap(Start + 2 * Day), 0);

        const auto threeCards = history.getHandicapStats(Start + 2 * Day + 1);
        EXPECT_EQ(threeCards->getValueFlt(), c.handicap) << c.values[0];
        // The zero shown during the phase must not enter the extremes, otherwise the lowest would
        // stay at 0.0 for ever.
        EXPECT_EQ(threeCards->getLowest(), c.handicap);
        EXPECT_EQ(threeCards->getHighest(), c.handicap);
    }
}

// The band is looked up again after each stroke, not once per card. Taking 0.3 three times would
// give 11.7 instead of 11.9.
TEST(GolfHandicapList, EveryStrokeUnderCutsByTheBandOfTheMoment)
{
    FileLists file;
    const auto player = man(12.6f);
    file.addCard(player, Start, grossFor(12.6f, -3));
    const auto stats = file.historyOf(player).getHandicapStats(Start + 1);
    // 0.3 in band 3 to 12.3, then 0.2 twice in band 2.
    EXPECT_EQ(stats->getValueFlt(), 11.9f);
    // The highest stays at the starting 12.6, because the extremes take in the initial handicap as
    // well as the figures after it.
    EXPECT_EQ(stats->getLowest(), 11.9f);
    EXPECT_EQ(stats->getHighest(), 12.6f);
}

// A raise is 0.1 per card however many strokes it is over, and needs a net score beyond the buffer
// of the band: at 12.0 one over changes nothing and two over give 12.1. The maximum is 28.0 for
// men and 36.0 for women, so 28.0 stays for a man but becomes 28.1 for a woman. A man who starts
// at 30.0, above his maximum, is not pulled down to it first: one stroke under takes 0.5 and
// leaves 29.5.
TEST(GolfHandicapList, CardsOverTheBufferRaiseUpToTheMaximum)
{
    struct Case
    {
        int sex;
        float handicap;
        int netOverSss;
        float after;
    };
    const Case cases[] = {
        { Male, 27.9f, 5, 28.0f },
        { Male, 28.0f, 5, 28.0f },
        { Female, 28.0f, 5, 28.1f },
        { Female, 35.9f, 9, 36.0f },
        { Female, 36.0f, 9, 36.0f },
        { Male, 12.0f, 1, 12.0f },
        { Male, 12.0f, 2, 12.1f },
        { Male, 25.0f, 3, 25.0f },
        { Male, 25.0f, 4, 25.1f },
        { Male, 3.0f, 1, 3.1f },
        { Male, 12.0f, 0, 12.0f },
        { Male, 30.0f, -1, 29.5f },
    };
    for (const auto &c : cases) {
        FileLists file;
        const auto player = makePlayer(QStringLiteral("A"), QStringLiteral("B"), c.sex, c.handicap, false);
        file.addCard(player, Start, grossFor(c.handicap, c.netOverSss));
        EXPECT_EQ(file.historyOf(player).getFloatHandicap(Start + 1), c.after)
            << c.sex << " " << c.handicap << " " << c.netOverSss;
    }
}

TEST(GolfHandicapList, ItemCountsOnlyStrictlyAfterItsApplyDate)
{
    FileLists file;
    const auto player = man(12.6f);
    file.addCard(player, Start, grossFor(12.6f, -3));
    // Counts after the competition's end, two days after it was played.
    auto competition = file.addCompetition(CompetitionCardSource::STROKE_PLAY);
    // The gross is worked out from 11.9, the figure the first card has left by then. Playing
    // handicap 12 and one stroke under give 83, which later cuts 0.2 to reach 11.7.
    auto card = makeCard(player, Start + Day, grossFor(11.9f, -1));
    card->setApplyHandicapDate(Start + 3 * Day);
    competition->cards.push_back(card);
    file.addReset(player, Start + 5 * Day, 20.0f);

    const GolfHandicapList history = file.historyOf(player);
    struct Case
    {
        qint64 date;
        float handicap;
    };
    // The dates come in pairs, the apply date itself and one millisecond later, so that each
    // change is pinned to the exact moment. The competition card moves the figure at its apply
    // date on day 3, not at its playing date on day 1.
    const Case cases[] = {
        { Start, 12.6f },
        { Start + 1, 11.9f },
        { Start + 3 * Day, 11.9f },
        { Start + 3 * Day + 1, 11.7f },
        { Start + 5 * Day, 11.7f },
        { Start + 5 * Day + 1, 20.0f },
    };
    for (const auto &c : cases)
        EXPECT_EQ(history.getFloatHandicap(c.date), c.handicap) << c.date - Start;
}

// One card is not enough for a first handicap, yet the reset gives one at once. The card after it
// is then handled as an ordinary card: three strokes under at 15.0 cut 0.3 each, giving 14.1, and
// do not count as the second of three.
TEST(GolfHandicapList, ResetEndsTheThreeCardPhase)
{
    FileLists file;
    const auto player = makePlayer(QStringLiteral("New"), QStringLiteral("Player"), Male, 0.0f, true);
    file.addCard(player, Start, 72 + 20);
    file.addReset(player, Start + Day, 15.0f);
    file.addCard(player, Start + 2 * Day, grossFor(15.0f, -3));
    const GolfHandicapList history = file.historyOf(player);

    const auto afterReset = history.getHandicapStats(Start + Day + 1);
    EXPECT_EQ(afterReset->getValueFlt(), 15.0f);
    // The reset is his first handicap: the 0.0 of the three-card phase is no
    // lowest handicap he reached.
    EXPECT_EQ(afterReset->getLowest(), 15.0f);
    EXPECT_EQ(afterReset->getHighest(), 15.0f);

    const auto afterCard = history.getHandicapStats(Start + 3 * Day);
    EXPECT_EQ(afterCard->getValueFlt(), 14.1f);
    EXPECT_EQ(afterCard->getLowest(), 14.1f);
    EXPECT_EQ(afterCard->getHighest(), 15.0f);
}

// For equal dates the history takes practice cards first, then resets, then competition cards.
// This does not depend on the order in which the test fills the lists: the competition card is
// made first here and still ends up last.
TEST(GolfHandicapList, ItemsOfOneDateKeepTheOrderTheyWereAddedIn)
{
    FileLists file;
    const auto player = man(20.0f);
    auto competition = file.addCompetition(CompetitionCardSource::STROKE_PLAY);
    auto competitionCard = makeCard(player, Start, grossFor(10.0f, -2));
    competition->cards.push_back(competitionCard);
    const auto reset = file.addReset(player, Start, 10.0f);
    // Ten strokes under would cut a 20.0 deeply, so the final 9.6 also proves that the reset is
    // applied after this card. In the reverse order the cuts would fall on the reset's 10.0.
    const auto practice = file.addCard(player, Start, grossFor(20.0f, -10));
    const auto earlier = file.addCard(player, Start - Day, grossFor(20.0f, 0));

    GolfHandicapList history = file.historyOf(player);
    ASSERT_EQ(history.size(), 5);
    EXPECT_TRUE(std::holds_alternative<GolfPlayerPtr>(history.get(0)));
    EXPECT_EQ(std::get<GolfCardPtr>(history.get(1)), earlier);
    EXPECT_EQ(std::get<GolfCardPtr>(history.get(2)), practice);
    EXPECT_EQ(std::get<GolfHandicapResetPtr>(history.get(3)), reset);
    EXPECT_EQ(std::get<GolfCardPtr>(history.get(4)), competitionCard);
    // The practice card's cuts are overtaken by the reset; the competition
    // card then cuts the reset's 10.0 by 0.2 twice.
    EXPECT_EQ(history.getFloatHandicap(Start + 1), 9.6f);

    // A later add places an item behind those of the same date, here at index 5 after the four
    // dated items, and leaves the cursor on it.
    auto sameDate = std::make_shared<GolfHandicapReset>();
    sameDate->setDate(Start);
    EXPECT_TRUE(history.add(sameDate));
    EXPECT_EQ(history.getCursor(), 5);
    auto first = std::make_shared<GolfHandicapReset>();
    // This is earlier than every dated item, but it still goes in at index 1, because the player's
    // entry keeps index 0.
    first->setDate(Start - 2 * Day);
    EXPECT_TRUE(history.add(first));
    EXPECT_EQ(history.getCursor(), 1);
    EXPECT_EQ(std::get<GolfHandicapResetPtr>(history.get(1)), first);
}

// The cursor starts at -1, before the first entry, so getNext has to be called before getCurrent
// gives anything. At the end getNext goes on returning false, and setFirst goes back to the place
// before the first entry, not onto it.
TEST(GolfHandicapList, CursorWalksTheHistory)
{
    FileLists file;
    const auto player = man(20.0f);
    const auto card = file.addCard(player, Start, 90);
    GolfHandicapList history = file.historyOf(player);
    EXPECT_EQ(history.getCursor(), -1);
    EXPECT_FALSE(history.getCurrent().has_value());
    ASSERT_TRUE(history.getNext());
    EXPECT_EQ(std::get<GolfPlayerPtr>(*history.getCurrent()), player);
    ASSERT_TRUE(history.getNext());
    EXPECT_EQ(std::get<GolfCardPtr>(*history.getCurrent()), card);
    EXPECT_FALSE(history.getNext());
    EXPECT_FALSE(history.getNext());
    EXPECT_TRUE(history.getItem(0));
    // An index past the end is answered with false by getItem, but get throws for the same index.
    EXPECT_FALSE(history.getItem(2));
    EXPECT_TRUE(history.setFirst());
    EXPECT_FALSE(history.getCurrent().has_value());
    EXPECT_THROW(history.get(2), std::out_of_range);

    auto neverCounts = makeCard(player, Start, 90);
    neverCounts->setApplyHandicapDate(std::nullopt);
    // A card without an apply date and a null card are both refused by add with false, and the
    // size stays at 2.
    EXPECT_FALSE(history.add(neverCounts));
    EXPECT_FALSE(history.add(GolfCardPtr()));
    EXPECT_EQ(history.size(), 2);
}

// Ten strokes under would cut the 18.0 if the card counted, but the competition is not of the
// STROKE_PLAY type. updateHandicaps works from the competitions it is given and not from the
// history's entries, so it reaches the card all the same and writes 18 to the card and to its
// holes.
TEST(GolfHandicapList, StablefordCardsNeverCountButGetTheirPlayingHandicap)
{
    FileLists file;
    const auto player = man(18.0f);
    auto stableford = file.addCompetition(1);
    auto card = makeCard(player, Start + Day, grossFor(18.0f, -10));
    stableford->cards.push_back(card);

    const GolfHandicapList history = file.historyOf(player);
    EXPECT_EQ(history.size(), 1);
    EXPECT_EQ(history.getFloatHandicap(Start + 10 * Day), 18.0f);
    history.updateHandicaps(*player, file.cards, file.competitions);
    EXPECT_EQ(card->getHandicap(), 18);
    EXPECT_EQ(card->getHoles()->getHandicap(), 18);
}

// The figure is rounded to one decimal before the multiplier and the whole rounding: 12.46 becomes
// 12.5 and then 13. With a multiplier, 18.0 x 0.875 = 15.75 gives 16, and 18.0 x 0.75 = 13.5 gives
// 14.
TEST(GolfHandicapList, PlayingHandicapRoundsTheOneDecimalFigure)
{
    struct Case
    {
        float reset;
        float multiplier;
        int playing;
    };
    const Case cases[] = {
        { 18.0f, 1.0f, 18 },
        { 18.0f, 0.875f, 16 },
        { 18.0f, 0.75f, 14 },
        { 12.5f, 1.0f, 13 },
        { 12.4f, 1.0f, 12 },
        { -0.6f, 1.0f, -1 },
        { 12.46f, 1.0f, 13 },
        { 10.0f, 0.875f, 9 },
    };
    for (const auto &c : cases) {
        FileLists file;
        const auto player = man(0.0f);
        file.addReset(player, Start, c.reset);
        EXPECT_EQ(file.historyOf(player).getHandicap(Start + 1, c.multiplier), c.playing)
            << c.reset << " x " << c.multiplier;
    }
}

// Each card gets the handicap valid at its playing date, whether or not it counts. The first card
// gets 13 from 12.6, since it does not count for itself, and the cards of days 1 and 2 get 12 from
// 11.9. The card of day 6 gets 11 from 10.9, after the competition card has counted.
TEST(GolfHandicapList, UpdateHandicapsRewritesEveryCardOfThePlayerAtItsDate)
{
    FileLists file;
    const auto player = man(12.6f);
    const auto other = man(5.0f);
    const auto counting = file.addCard(player, Start, grossFor(12.6f, -3));
    const auto notCounting = file.addCard(player, Start + Day, 72);
    notCounting->setHandicapFrom(false);
    const auto othersCard = file.addCard(other, Start + Day, 72);
    auto strokePlay = file.addCompetition(CompetitionCardSource::STROKE_PLAY);
    // Played on day 2, counts from day 5: its own handicap is the one of day 2.
    auto competitionCard = makeCard(player, Start + 2 * Day, grossFor(11.9f, -5));
    competitionCard->setApplyHandicapDate(Start + 5 * Day);
    strokePlay->cards.push_back(competitionCard);
    auto never = makeCard(player, Start + 6 * Day, 72);
    never->setApplyHandicapDate(std::nullopt);
    strokePlay->cards.push_back(never);
    const auto snapshot = counting->getHandicapSnapshot();

    const GolfHandicapList history = file.historyOf(player);
    history.updateHandicaps(*player, file.cards, file.competitions);

    EXPECT_EQ(counting->getHandicap(), 13);
    EXPECT_EQ(notCounting->getHandicap(), 12);
    EXPECT_EQ(competitionCard->getHandicap(), 12);
    // 11.9 less 0.2 five times.
    EXPECT_EQ(history.getFloatHandicap(Start + 5 * Day + 1), 10.9f);
    EXPECT_EQ(never->getHandicap(), 11);
    EXPECT_EQ(never->getHoles()->getHandicap(), 11);
    // The card of the other player is in the same list, so its untouched 0 shows that the update
    // is limited to the player passed in.
    EXPECT_EQ(othersCard->getHandicap(), 0);
    // Only the whole handicap is rewritten. The snapshot stays the same object and keeps its 0.0.
    EXPECT_EQ(counting->getHandicapSnapshot(), snapshot);
    EXPECT_EQ(snapshot->getExactHandicap(), 0.0f);
}

// The card is recognised by identity, not by content: a clone leaves the result at 11.9, and the
// card itself takes it back to 12.6. The answer changes on the same history, so a figure worked
// out earlier must not be kept across setCurrentlyAmending.
TEST(GolfHandicapList, CurrentlyAmendedCardIsLeftOut)
{
    FileLists file;
    const auto player = man(12.6f);
    const auto amended = file.addCard(player, Start, grossFor(12.6f, -3));
    GolfHandicapList history = file.historyOf(player);
    EXPECT_EQ(history.getFloatHandicap(Start + 1), 11.9f);
    history.setCurrentlyAmending(amended->clone());
    EXPECT_EQ(history.getFloatHandicap(Start + 1), 11.9f);
    history.setCurrentlyAmending(amended);
    EXPECT_EQ(history.getFloatHandicap(Start + 1), 12.6f);
}

// Each card gives one point, and its handicap is the one before the card counts: 12.6 for the
// first, although that card then cuts it. The reset has no point of its own and shows in the
// second card's 20.0.
TEST(GolfHandicapList, GraphListsFollowTheCardsOfTheHistory)
{
    FileLists file;
    const auto player = man(12.6f);
    const auto first = file.addCard(player, Start + 14 * 3600 * 1000, grossFor(12.6f, -3));
    file.addReset(player, Start + Day, 20.0f);
    const auto second = file.addCard(player, Start + 40 * Day, 95);
    const GolfHandicapList history = file.historyOf(player);

    const auto handicaps = history.getGraphList();
    ASSERT_EQ(handicaps->size(), 2);
    EXPECT_EQ(handicaps->at(0).getX(), double(first->getDateTime()));
    EXPECT_EQ(handicaps->at(0).getY(), double(12.6f));
    EXPECT_EQ(handicaps->at(0).getXTitle(), QStringLiteral("05/03/2005"));
    EXPECT_TRUE(handicaps->at(0).getPointName().isEmpty());
    EXPECT_EQ(handicaps->at(1).getY(), double(20.0f));
    EXPECT_EQ(handicaps->at(1).getXTitle(), QStringLiteral("14/04/2005"));

    const auto scores = history.getCardGraphList();
    ASSERT_EQ(scores->size(), 2);
    // The second graph plots the gross score less 72: 82 gives 10 and 95 gives 23.
    EXPECT_EQ(scores->at(0).getY(), double(grossFor(12.6f, -3) - 72));
    EXPECT_EQ(scores->at(1).getX(), double(second->getDateTime()));
    EXPECT_EQ(scores->at(1).getY(), 23.0);
    EXPECT_EQ(scores->at(1).getXTitle(), QStringLiteral("14/04/2005"));
}

// Below five cards none is used. From 5 to 16 every second card adds one, from 17 each card adds
// one, and from 20 on it stays at ten. A negative count gives ten as well.
TEST(GolfHandicapList, UsaCardsCountFollowsTheTable)
{
    struct Case
    {
        int cards;
        int used;
    };
    const Case cases[] = {
        { -1, 10 },
        { 0, 0 },
        { 4, 0 },
        { 5, 1 },
        { 6, 1 },
        { 7, 2 },
        { 8, 2 },
        { 9, 3 },
        { 10, 3 },
        { 11, 4 },
        { 12, 4 },
        { 13, 5 },
        { 14, 5 },
        { 15, 6 },
        { 16, 6 },
        { 17, 7 },
        { 18, 8 },
        { 19, 9 },
        { 20, 10 },
        { 100, 10 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(GolfHandicapList::getUSACardsCount(c.cards), c.used) << c.cards;
}

// A reset of 12.45 lies between band 2 (to 12.44) and band 3 (from 12.46):
// no band would ever cut or raise it. It takes the band of the 12.5 it shows.
TEST(GolfHandicapList, ResetBetweenTheBandsStillMoves)
{
    FileLists file;
    const auto player = man(20.0f);
    file.addReset(player, Start, 12.45f);
    // Playing handicap 12 gives a gross of 82. The card is scored off the whole figure of the
    // exact 12.45, not off 13 from the displayed 12.5, which would make it three strokes under and
    // add another cut.
    file.addCard(player, Start + Day, grossFor(12.45f, -2));
    const GolfHandicapList history = file.historyOf(player);
    EXPECT_EQ(history.getFloatHandicap(Start + Day), 12.5f);
    // The expected value repeats the same 32-bit subtractions, so the exact comparison meets the
    // same rounding: 0.3 for the band of 12.5, then 0.2 from about 12.15.
    EXPECT_EQ(history.getHandicapStats(Start + Day + 1)->getExactHandicap(), 12.45f - 0.3f - 0.2f);
}

// Rounding of the 32-bit sums can leave a figure a hair off the maximum or the
// minimum; a typed two-decimal figure does the same on purpose.
TEST(GolfHandicapList, AdjustmentsStopAtTheMaximumAndTheMinimum)
{
    struct Case
    {
        int sex;
        float reset;
        int netOverSss;
        float exactAfter;
    };
    // A raise of 0.1 would take 27.99 to 28.09 and 35.95 to 36.05, and a cut of 0.1 would take
    // -9.95 to -10.05; each is stopped at the limit. At -10.0 itself nothing is cut, even for
    // three strokes under.
    const Case cases[] = {
        { Male, 27.99f, 5, 28.0f },
        { Female, 35.95f, 9, 36.0f },
        { Male, -9.95f, -1, -10.0f },
        { Male, -10.0f, -3, -10.0f },
    };
    for (const auto &c : cases) {
        FileLists file;
        const auto player = makePlayer(QStringLiteral("A"), QStringLiteral("B"), c.sex, 0.0f, false);
        file.addReset(player, Start, c.reset);
        file.addCard(player, Start + Day, grossFor(c.reset, c.netOverSss));
        EXPECT_EQ(file.historyOf(player).getHandicapStats(Start + Day + 1)->getExactHandicap(), c.exactAfter)
            << c.reset;
    }
}

// A lady off 32 is scored on her card off her own handicap, whatever
// handicap the stored card last carried: net 76, four over the SSS, inside
// band 5's buffer of five (off 28 she would be eight over and go up).
TEST(GolfHandicapList, LadiesAboveTwentyEightScoreOffTheirOwnHandicap)
{
    for (const int stored : { 0, 20, 28, 32 }) {
        FileLists file;
        const auto player = makePlayer(QStringLiteral("Ann"), QStringLiteral("Lee"), Female, 0.0f, false);
        // The reset is dated a day before the card, because on the same date it would come after
        // the card and the card would be scored off the starting 0.0.
        file.addReset(player, Start - Day, 32.0f);
        const auto card = file.addCard(player, Start, 72 + 32 + 4);
        card->setHandicap(stored);
        EXPECT_EQ(file.historyOf(player).getFloatHandicap(Start + 1), 32.0f) << stored;
    }
}
