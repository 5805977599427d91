/*
 * Compares the handicap engine with a reference that follows the rules step by step, over hundreds
 * of generated files. A seeded generator builds the players, cards, resets and competitions; both
 * engines receive the same data and must agree on the history, on the answers at chosen dates and
 * on the handicaps they write to the cards. Tests that only read share one file between the
 * engines, while tests that write generate the file twice from one seed. The last two tests also
 * serve three players from a single index.
 */
#include "golf/model/GolfHandicapList.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfHandicapCardIndex.h"

#include "HandicapReference.h"
#include "HandicapTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <variant>
#include <vector>

using golf::GolfCardPtr;
using golf::GolfHandicapCardIndex;
using golf::GolfHandicapList;
using golf::GolfPlayerPtr;
using handicaptest::CompetitionStandIn;
using handicaptest::Day;
using handicaptest::HandicapReference;
using handicaptest::Start;

namespace {

// Handicaps on and around the band edges, the maxima and the minimum,
// including two-decimal figures that fall between the bands.
const float edgeHandicaps[] = {
    -10.0f,
    -9.95f,
    -9.9f,
    0.0f,
    5.4f,
    5.44f,
    5.45f,
    5.5f,
    12.4f,
    12.45f,
    12.5f,
    20.4f,
    20.45f,
    20.5f,
    27.9f,
    27.99f,
    28.0f,
    28.4f,
    28.45f,
    28.5f,
    30.0f,
    35.9f,
    36.0f,
    36.4f,
};

// One generated data file: a player, a second record of the same names,
// someone else, and their cards, resets and competitions.
struct RandomFile
{
    GolfPlayerPtr player;
    GolfPlayerPtr twin;
    GolfPlayerPtr other;
    golf::GolfCardList cards;
    golf::GolfHandicapResetList resets;
    golf::CompetitionCardSources competitions;
    // Null in most files; otherwise one of the practice cards above.
    GolfCardPtr amending;
};

// All randomness comes from one engine seeded in the constructor, so the same seed gives the same
// file again in the same build. Adding, removing or moving a draw changes everything drawn after
// it, and with it the meaning of each seed.
class Generator
{
public:
    explicit Generator(unsigned seed)
        : rng(seed)
    {
    }

    RandomFile file()
    {
        RandomFile f;
        const int sex = chance(0.5) ? golf::GolfPlayer::FEMALE : golf::GolfPlayer::MALE;
        f.player = handicaptest::makePlayer(
            QStringLiteral("Ann"), QStringLiteral("Lee"), sex, handicap(), chance(0.35));
        // Cloned after the player is complete, so both records agree in all but identity.
        f.twin = f.player->clone();
        f.other = handicaptest::makePlayer(QStringLiteral("Bob"), QStringLiteral("Lee"), 0, 10.0f, false);

        const int practiceCards = between(0, 16);
        for (int i = 0; i < practiceCards; ++i) {
            auto card = randomCard(owner(f));
            card->setHandicapFrom(chance(0.75));
            const qint64 date = card->getDateTime();
            // Gives three kinds of card: about 5% without an apply date, about 10% applying one to
            // five days after play, and the rest applying at the moment of play.
            if (chance(0.05))
                card->setApplyHandicapDate(std::nullopt);
            else
                card->setApplyHandicapDate(chance(0.1) ? date + between(1, 5) * Day : date);
            f.cards.add(card);
        }
        const int resets = between(0, 4);
        for (int i = 0; i < resets; ++i) {
            auto reset = std::make_shared<golf::GolfHandicapReset>();
            // Resets go to the twin more often than cards do, because resets are matched by names
            // and must count for the player too.
            reset->setPlayer(chance(0.3) ? f.twin : owner(f));
            reset->setDate(date());
            reset->setHandicapReset(handicap());
            f.resets.add(reset);
        }
        const int competitions = between(0, 3);
        for (int i = 0; i < competitions; ++i) {
            auto competition = std::make_shared<CompetitionStandIn>(chance(0.7) ? 0 : 1);
            // Chosen once for the whole competition: 0 leaves its cards without an apply date, 1
            // gives each card its own time of play, 2 gives all of them the time of the last card.
            const int rule = between(0, 2);
            const int cards = between(0, 6);
            for (int c = 0; c < cards; ++c)
                competition->cards.push_back(randomCard(owner(f)));
            // No generated date lies before Start, so this is a lower bound and the loop finds the
            // latest card. With cards on days 3 and 7, rule 2 makes both apply on day 7.
            qint64 end = Start;
            for (const auto &card : competition->cards)
                end = std::max(end, card->getDateTime());
            for (const auto &card : competition->cards) {
                if (rule == 0)
                    card->setApplyHandicapDate(std::nullopt);
                else
                    card->setApplyHandicapDate(rule == 1 ? card->getDateTime() : end);
            }
            f.competitions.push_back(competition);
        }
        // The test for an empty list protects the draw below: with no cards its range would be 0
        // to -1, which the distribution does not allow.
        if (chance(0.2) && !f.cards.items().empty())
            f.amending = f.cards.items()[std::size_t(between(0, f.cards.size() - 1))];
        return f;
    }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    float handicap()
    {
        // Half the handicaps come from the edge list. The others have one decimal and run from
        // -10.0 to 36.4, the same limits as the list.
        if (chance(0.5))
            return edgeHandicaps[between(0, int(std::size(edgeHandicaps)) - 1)];
        return float(between(-100, 364)) / 10.0f;
    }

    // Dates on few days, many at midnight, so that items often share a date.
    qint64 date()
    {
        // One of 41 days. The offset ends at Day - 1, so a card stays within its day, and the cast
        // needs Day to fit an int.
        const qint64 day = Start + between(0, 40) * Day;
        return chance(0.5) ? day : day + between(0, int(Day) - 1);
    }

    const GolfPlayerPtr &owner(const RandomFile &f)
    {
        // Of ten values, 0 to 7 choose the player, 8 the twin and 9 the other one. The result
        // refers into the file passed in and is valid as long as that file is.
        const int who = between(0, 9);
        return who < 8 ? f.player : who == 8 ? f.twin : f.other;
    }

    GolfCardPtr randomCard(const GolfPlayerPtr &player)
    {
        golf::GolfCourseCard courseCard;
        courseCard.setName(QStringLiteral("White"));
        const auto &holes = courseCard.getHoles();
        // Shuffling 1 to 18 gives each hole a different value, which separate random draws would
        // not.
        std::vector<int> si(18);
        std::iota(si.begin(), si.end(), 1);
        std::shuffle(si.begin(), si.end(), rng);
        const bool nineHoles = chance(0.1);
        // Sets how well the whole round goes. At level -2 a par 3 scores 1 to 4 and at level 2 it
        // scores 5 to 8, so a zero comes solely from the 2% draw below.
        const int level = between(-2, 2);
        for (int hole = 1; hole <= 18; ++hole) {
            const int par = between(3, 5);
            holes->setHolePar(hole, par);
            holes->setHoleSI(hole, si[std::size_t(hole - 1)]);
            const int score = chance(0.02) ? 0 : std::max(1, par + between(level, level + 3));
            holes->setHoleScore(hole, score);
            // A nine-hole card leaves out holes 10 to 18. Any other hole has a 3% chance of being
            // disabled, including the first nine of such a card.
            if (nineHoles && hole > 9)
                holes->setHoleIncluded(hole, false);
            else if (chance(0.03))
                holes->setHoleEnabled(hole, false);
        }
        // Must follow the loop, because getPar reads the holes that were just filled in.
        courseCard.setSSS(holes->getPar() + between(-3, 3));
        auto card = std::make_shared<golf::GolfCard>();
        card->setPlayer(player);
        card->setCard(courseCard);
        // The full allowance is listed twice, so it is drawn half the time.
        const float allowances[] = { 1.0f, 1.0f, 0.875f, 0.75f };
        card->getHoles()->setMultiplier(allowances[between(0, 3)]);
        // Whatever handicap the stored card carries must not matter.
        card->setHandicap(between(-10, 28));
        card->setDateTime(date());
        // A starting value; file() sets the apply date again for practice and competition cards
        // alike.
        card->setApplyHandicapDate(card->getDateTime());
        return card;
    }

    std::mt19937 rng;
};

// Practice cards first, then each competition in turn. expectSameCards relies on this fixed order
// to pair the cards of two files.
std::vector<GolfCardPtr> allCards(const RandomFile &f)
{
    std::vector<GolfCardPtr> cards = f.cards.items();
    for (const auto &competition : f.competitions) {
        const auto &more = competition->getCompetitionCards();
        cards.insert(cards.end(), more.begin(), more.end());
    }
    return cards;
}

// A card without an apply date, and any item that is neither card nor reset, counts as Start, so
// that there is still a usable date to ask about.
qint64 effectiveDate(const GolfHandicapList::Item &item)
{
    if (const auto *card = std::get_if<GolfCardPtr>(&item))
        return (*card)->getApplyHandicapDate().value_or(Start);
    if (const auto *reset = std::get_if<golf::GolfHandicapResetPtr>(&item))
        return (*reset)->getHandicapApplyDate();
    return Start;
}

// Every date at which the answer may change, a moment either side of it, the
// dates the cards were played, and dates before and after everything.
std::set<qint64> questionDates(const GolfHandicapList &history, const RandomFile &f)
{
    // Cards and resets are dated from Start to day 40 and apply at most five days later, so these
    // two lie outside everything.
    std::set<qint64> dates { Start - Day, Start + 100 * Day };
    for (int i = 0; i < history.size(); ++i) {
        const qint64 d = effectiveDate(history.get(i));
        // The neighbours on both sides show whether an item counts on its very date or only after
        // it.
        dates.insert({ d - 1, d, d + 1 });
    }
    // A card may apply later than it was played, so the time of play is a separate question.
    for (const auto &card : allCards(f))
        dates.insert(card->getDateTime());
    return dates;
}

// The same history in the same order and the same answers at every date.
void expectSameAnswers(
    const GolfHandicapList &history, const HandicapReference &reference, const RandomFile &f)
{
    // The sizes must agree first, since the loop uses the history's index to read the reference.
    ASSERT_EQ(history.size(), int(reference.items().size()));
    for (int i = 0; i < history.size(); ++i)
        ASSERT_EQ(history.get(i), reference.items()[std::size_t(i)]) << "item " << i;

    for (const qint64 date : questionDates(history, f)) {
        const auto fast = history.getHandicapStats(date);
        const auto slow = reference.getHandicapStats(date);
        // Floats are compared exactly, so both engines must round at the same points. A failure
        // prints the distance of the date from Start.
        ASSERT_EQ(fast->getExactHandicap(), slow.handicap) << date - Start;
        ASSERT_EQ(fast->getExactHighest(), slow.highest) << date - Start;
        ASSERT_EQ(fast->getExactLowest(), slow.lowest) << date - Start;
        ASSERT_EQ(history.getFloatHandicap(date), reference.getFloatHandicap(date));
        ASSERT_EQ(history.getHandicap(date), reference.getHandicap(date));
        ASSERT_EQ(history.getHandicap(date, 0.875f), reference.getHandicap(date, 0.875f));
    }
}

// Every card of two copies of one file holds the same playing handicap and
// what follows from it.
void expectSameCards(const RandomFile &fast, const RandomFile &slow)
{
    const auto fastCards = allCards(fast);
    const auto slowCards = allCards(slow);
    // Cards are paired by position, so a different count would make the pairs meaningless and read
    // past the shorter list.
    ASSERT_EQ(fastCards.size(), slowCards.size());
    for (std::size_t i = 0; i < fastCards.size(); ++i) {
        ASSERT_EQ(fastCards[i]->getHandicap(), slowCards[i]->getHandicap()) << "card " << i;
        // Net score and Stableford depend on the handicap, so these also catch a card whose
        // handicap was set without its holes following.
        ASSERT_EQ(fastCards[i]->getHoles()->getNetScore(), slowCards[i]->getHoles()->getNetScore());
        ASSERT_EQ(fastCards[i]->getHoles()->getStableford(), slowCards[i]->getHoles()->getStableford());
    }
}

} // namespace

TEST(GolfHandicapEquivalence, FastEngineAnswersAsTheRulesWrittenOut)
{
    int threeCardFiles = 0;
    int ladies = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        const RandomFile f = Generator(seed).file();
        GolfHandicapList history(f.player, f.cards, f.resets, f.competitions);
        HandicapReference reference(f.player, f.cards, f.resets, f.competitions);
        // Both engines must be told of the card being amended before any question is put, or they
        // would be answering for different situations.
        history.setCurrentlyAmending(f.amending);
        reference.setCurrentlyAmending(f.amending);
        threeCardFiles += f.player->get3CardRule();
        ladies += f.player->getSex() == golf::GolfPlayer::FEMALE;
        expectSameAnswers(history, reference, f);
        // A failed ASSERT leaves only the helper it stands in. Without this check the loop would
        // run on and bury the first failing seed.
        if (HasFatalFailure())
            return;
    }
    // The generator covers both rules and both sexes.
    EXPECT_GT(threeCardFiles, 60);
    // With chances of 0.35 and 0.5, 300 files should give about 105 and 150. The limits lie well
    // below that, yet fail if one rule or sex all but vanishes from the generator.
    EXPECT_GT(ladies, 100);
}

TEST(GolfHandicapEquivalence, UpdateHandicapsWritesWhatTheRulesWrittenOutWrite)
{
    for (unsigned seed = 1001; seed <= 1100; ++seed) {
        SCOPED_TRACE(seed);
        // The same file twice: one for each engine to rewrite.
        const RandomFile fast = Generator(seed).file();
        const RandomFile slow = Generator(seed).file();

        GolfHandicapList(fast.player, fast.cards, fast.resets, fast.competitions)
            .updateHandicaps(*fast.player, fast.cards, fast.competitions);
        HandicapReference(slow.player, slow.cards, slow.resets, slow.competitions)
            .updateHandicaps(*slow.player, slow.cards, slow.competitions);
        // Compares by value, as the two files have equal contents but no objects in common.
        expectSameCards(fast, slow);
        if (HasFatalFailure())
            return;
    }
}

// One index of the file serves the histories of all its players: the player,
// the second record of his names (who shares his resets but not his cards)
// and someone else.
TEST(GolfHandicapEquivalence, HistoriesFromOneIndexAnswerAsTheRulesWrittenOut)
{
    for (unsigned seed = 2001; seed <= 2100; ++seed) {
        SCOPED_TRACE(seed);
        const RandomFile f = Generator(seed).file();
        // Built once for all three players. The reference below reads the lists afresh for each of
        // them, so an item filed under the wrong player shows up as a difference.
        const GolfHandicapCardIndex index(f.cards, f.resets, f.competitions);
        const GolfPlayerPtr players[] = { f.player, f.twin, f.other };
        for (std::size_t who = 0; who < std::size(players); ++who) {
            SCOPED_TRACE(who);
            const GolfPlayerPtr &player = players[who];
            GolfHandicapList history(player, index);
            HandicapReference reference(player, f.cards, f.resets, f.competitions);
            // The amended card can belong to another of the three players. Both engines are still
            // told of it and must treat it alike.
            history.setCurrentlyAmending(f.amending);
            reference.setCurrentlyAmending(f.amending);
            expectSameAnswers(history, reference, f);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(GolfHandicapEquivalence, UpdatingEveryPlayerFromOneIndexWritesWhatTheRulesWrittenOutWrite)
{
    for (unsigned seed = 3001; seed <= 3100; ++seed) {
        SCOPED_TRACE(seed);
        const RandomFile fast = Generator(seed).file();
        const RandomFile slow = Generator(seed).file();

        // Built before any handicap is written and used for all three players, so updating one
        // must not spoil it for the next. The reference goes through its players in the same order
        // and gathers their items anew each time.
        const GolfHandicapCardIndex index(fast.cards, fast.resets, fast.competitions);
        for (const GolfPlayerPtr &player : { fast.player, fast.twin, fast.other })
            GolfHandicapList(player, index).updateHandicaps(*player, index);
        for (const GolfPlayerPtr &player : { slow.player, slow.twin, slow.other }) {
            HandicapReference(player, slow.cards, slow.resets, slow.competitions)
                .updateHandicaps(*player, slow.cards, slow.competitions);
        }
        // Compared once all three are done, so a card overwritten while updating someone else
        // would be found as well.
        expectSameCards(fast, slow);
        if (HasFatalFailure())
            return;
    }
}
