// Recomputing the playing handicap of every card: one player with a long
// history, and a whole society.

#include "golf/model/CompetitionCardSource.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfHandicapCardIndex.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfPlayer.h"

#include "HandicapReference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr qint64 Hour = 60LL * 60 * 1000;
constexpr qint64 Day = 24 * Hour;
// 1 January 2000.
constexpr qint64 Start = 946684800000LL;

class Competition : public golf::CompetitionCardSource
{
public:
    explicit Competition(golf::CompType type)
        : type(type)
    {
    }
    golf::CompType getType() const override { return type; }
    const std::vector<golf::GolfCardPtr> &getCompetitionCards() const override { return cards; }

    golf::CompType type;
    std::vector<golf::GolfCardPtr> cards;
};

// A data file of a society: players of both sexes, some new under the
// three-card rule, practice cards (most marked for handicap), a few resets and
// competitions, stroke play and stableford, whose cards count after each round
// or after the competition.
struct Society
{
    std::vector<golf::GolfPlayerPtr> players;
    golf::GolfCardList cards;
    golf::GolfHandicapResetList resets;
    golf::CompetitionCardSources competitions;
};

class SocietyBuilder
{
public:
    explicit SocietyBuilder(unsigned seed)
        : rng(seed)
    {
    }

    Society build(int playerCount, int practiceCards, int competitionCount, int cardsPerCompetition)
    {
        Society society;
        for (int i = 0; i < playerCount; ++i) {
            auto player = std::make_shared<golf::GolfPlayer>();
            player->setFirstName(QStringLiteral("Player"));
            player->setSurname(QString::number(i));
            player->setSex(chance(0.3) ? golf::GolfPlayer::FEMALE : golf::GolfPlayer::MALE);
            player->setHandicap(float(between(0, 280)) / 10.0f);
            player->set3CardRule(chance(0.2));
            society.players.push_back(player);
        }
        const qint64 span = 10 * 365 * Day;

        std::vector<golf::GolfCardPtr> practice;
        for (int i = 0; i < practiceCards; ++i) {
            auto card = newCard(society.players[std::size_t(i % playerCount)], Start + between64(0, span));
            card->setHandicapFrom(chance(0.8));
            practice.push_back(card);
        }
        // Appended in date order straight to the storage: the list would sort
        // itself again after every single add.
        std::sort(practice.begin(), practice.end(),
            [](const auto &a, const auto &b) { return a->getDateTime() < b->getDateTime(); });
        for (const auto &card : practice)
            society.cards.getStorage()->add(card);

        for (int c = 0; c < competitionCount; ++c) {
            auto competition
                = std::make_shared<Competition>(chance(0.7) ? golf::STROKE_PLAY : golf::STABLEFORD);
            const qint64 first = Start + between64(0, span);
            const bool afterCompetition = chance(0.3);
            const qint64 end = first + 3 * Day;
            for (int k = 0; k < cardsPerCompetition; ++k) {
                const qint64 round = first + between(0, 3) * Day;
                auto card = newCard(society.players[std::size_t(between(0, playerCount - 1))], round);
                card->setApplyHandicapDate(afterCompetition ? end : round);
                competition->cards.push_back(card);
            }
            society.competitions.push_back(competition);
        }
        for (const auto &player : society.players) {
            if (chance(0.1)) {
                auto reset = std::make_shared<golf::GolfHandicapReset>();
                reset->setPlayer(player);
                reset->setDate(Start + between64(0, span));
                reset->setHandicapReset(float(between(0, 280)) / 10.0f);
                society.resets.add(reset);
            }
        }
        return society;
    }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    qint64 between64(qint64 low, qint64 high)
    {
        return std::uniform_int_distribution<qint64>(low, high)(rng);
    }

    golf::GolfCardPtr newCard(const golf::GolfPlayerPtr &player, qint64 date)
    {
        golf::GolfCourseCard courseCard;
        courseCard.setName(QStringLiteral("White"));
        const auto &holes = courseCard.getHoles();
        std::vector<int> si(18);
        std::iota(si.begin(), si.end(), 1);
        std::shuffle(si.begin(), si.end(), rng);
        for (int hole = 1; hole <= 18; ++hole) {
            const int par = between(3, 5);
            holes->setHolePar(hole, par);
            holes->setHoleSI(hole, si[std::size_t(hole - 1)]);
            holes->setHoleScore(hole, std::max(1, par + between(-1, 3)));
        }
        courseCard.setSSS(holes->getPar() + between(-2, 2));
        auto card = std::make_shared<golf::GolfCard>();
        card->setPlayer(player);
        card->setCard(courseCard);
        card->setDateTime(date);
        card->setApplyHandicapDate(date);
        return card;
    }

    std::mt19937 rng;
};

// A pass over many players: the file's items grouped by player once, then
// each player's history built from his own and written onto all of his cards.
void recomputeAll(const Society &society)
{
    const golf::GolfHandicapCardIndex index(society.cards, society.resets, society.competitions);
    for (const auto &player : society.players) {
        const golf::GolfHandicapList history(player, index);
        history.updateHandicaps(*player, index);
    }
}

// What a screen does after a change of one player, done for every player:
// each history looks through the whole file for the player's items.
void recomputeEachFromTheFile(const Society &society)
{
    for (const auto &player : society.players) {
        const golf::GolfHandicapList history(player, society.cards, society.resets, society.competitions);
        history.updateHandicaps(*player, society.cards, society.competitions);
    }
}

std::size_t cardCount(const Society &society)
{
    std::size_t count = society.cards.items().size();
    for (const auto &competition : society.competitions)
        count += competition->getCompetitionCards().size();
    return count;
}

void BM_OnePlayer(benchmark::State &state)
{
    // A player's cards: four in five practice cards, the rest in competitions
    // of ten cards each.
    const int cards = int(state.range(0));
    const int competitionCards = cards / 5;
    const Society society = SocietyBuilder(1).build(1, cards - competitionCards, competitionCards / 10, 10);
    for (auto _ : state)
        recomputeEachFromTheFile(society);
    state.counters["cards"] = double(cardCount(society));
    state.SetItemsProcessed(state.iterations() * std::int64_t(cardCount(society)));
}
BENCHMARK(BM_OnePlayer)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same with the rules written out literally (the tests' reference), which
// runs the whole history again on copies of every card for every card.
void BM_OnePlayerRulesWrittenOut(benchmark::State &state)
{
    const int cards = int(state.range(0));
    const int competitionCards = cards / 5;
    const Society society = SocietyBuilder(1).build(1, cards - competitionCards, competitionCards / 10, 10);
    const auto &player = society.players.front();
    for (auto _ : state) {
        const handicaptest::HandicapReference history(
            player, society.cards, society.resets, society.competitions);
        history.updateHandicaps(*player, society.cards, society.competitions);
    }
    state.counters["cards"] = double(cardCount(society));
}
BENCHMARK(BM_OnePlayerRulesWrittenOut)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Society(benchmark::State &state)
{
    // 500 players, 48,000 practice cards and 12,000 competition cards in 400
    // competitions of 30 cards.
    const Society society = SocietyBuilder(2).build(500, 48000, 400, 30);
    for (auto _ : state)
        recomputeAll(society);
    state.counters["cards"] = double(cardCount(society));
    state.SetItemsProcessed(state.iterations() * std::int64_t(cardCount(society)));
}
BENCHMARK(BM_Society)->Unit(benchmark::kMillisecond);

void BM_SocietyEachFromTheFile(benchmark::State &state)
{
    const Society society = SocietyBuilder(2).build(500, 48000, 400, 30);
    for (auto _ : state)
        recomputeEachFromTheFile(society);
    state.counters["cards"] = double(cardCount(society));
    state.SetItemsProcessed(state.iterations() * std::int64_t(cardCount(society)));
}
BENCHMARK(BM_SocietyEachFromTheFile)->Unit(benchmark::kMillisecond);

void BM_SocietyRulesWrittenOut(benchmark::State &state)
{
    const Society society = SocietyBuilder(2).build(500, 48000, 400, 30);
    for (auto _ : state) {
        for (const auto &player : society.players) {
            const handicaptest::HandicapReference history(
                player, society.cards, society.resets, society.competitions);
            history.updateHandicaps(*player, society.cards, society.competitions);
        }
    }
    state.counters["cards"] = double(cardCount(society));
}
BENCHMARK(BM_SocietyRulesWrittenOut)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
