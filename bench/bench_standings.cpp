// Standings of a four-round stroke-play competition with 400 competitors,
// count-back deciding every place.

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerResultList.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

using namespace golf;

constexpr int Rounds = 4;
constexpr int Competitors = 400;
// Dates are in milliseconds, so this is seven days of 86,400,000 ms each.
constexpr qint64 Week = 7LL * 86'400'000;
constexpr qint64 FirstRound = 1'699'963'200'000;

// The course must be set on the card here, because field() dereferences card->getCourse() for
// every round and every played card.
std::shared_ptr<GolfCourseCard> tees()
{
    auto course = std::make_shared<GolfCourse>();
    course->setName("Ashby");
    auto card = std::make_shared<GolfCourseCard>();
    card->setCourse(course);
    card->setName("White");
    card->setSSS(71);
    const int pars[18] = { 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5 };
    for (int hole = 1; hole <= 18; ++hole) {
        card->getHoles()->setHolePar(hole, pars[hole - 1]);
        // 7 and 18 share no factor, so the holes get each stroke index from 1 to 18 exactly once:
        // hole 1 gets 8, hole 2 gets 15, hole 18 gets 1.
        card->getHoles()->setHoleSI(hole, (hole * 7) % 18 + 1);
        card->getHoles()->setHoleYards(hole, 150 + 20 * hole);
    }
    return card;
}

// A society's field: handicaps 0 to 28, scores around par plus handicap.
// Level fields (every card alike) make every comparison run the whole
// count-back.
GolfCompetitionPtr field(bool level)
{
    auto comp = std::make_shared<GolfCompetition>();
    comp->setName("Club Championship");
    comp->setTieFirstPlaceResolution(GolfCompetition::TIE_COUNT_BACK);
    comp->setTieSecondPlaceResolution(GolfCompetition::TIE_COUNT_BACK);
    comp->setTieOtherPlaceResolution(GolfCompetition::TIE_COUNT_BACK);
    const auto card = tees();
    for (int r = 0; r < Rounds; ++r) {
        auto round = std::make_shared<GolfCard>();
        round->setCourse(*card->getCourse());
        round->setCard(*card);
        round->setDateTime(FirstRound + r * Week);
        round->setRound(r + 1);
        comp->getCompRoundList()->add(round);
    }

    // The fixed seed gives the same field on every run with the same standard library, so timings
    // can be compared.
    std::mt19937 random(20231114);
    std::uniform_int_distribution<int> handicaps(0, 28);
    std::uniform_int_distribution<int> overPar(-1, 3);
    for (int i = 0; i < Competitors; ++i) {
        auto player = std::make_shared<GolfPlayer>();
        player->setSurname(QStringLiteral("Player%1").arg(i, 3, 10, QLatin1Char('0')));
        player->setFirstName("Ann");
        comp->getCompPlayerList()->add(player);
        const int handicap = level ? 12 : handicaps(random);
        for (int r = 1; r <= Rounds; ++r) {
            auto played = std::make_shared<GolfCard>();
            played->setPlayer(player);
            played->setCourse(*card->getCourse());
            played->setCard(*card);
            played->setRound(r);
            // Here r counts from 1, so r - 1 puts each card on the date of its competition round:
            // round 3 falls two weeks after FirstRound in both loops.
            played->setDateTime(FirstRound + (r - 1) * Week);
            played->setHandicap(handicap);
            for (int hole = 1; hole <= 18; ++hole) {
                // A handicap adds one stroke on each hole numbered below it, whatever the stroke
                // index: 12 adds one on holes 1 to 11, and 19 or more on all 18.
                const int extra = level ? 1 : overPar(random) + (handicap > hole ? 1 : 0);
                played->getHoles()->setHoleScore(
                    hole, std::max(1, card->getHoles()->getHolePar(hole) + extra));
            }
            comp->getCompCardsList()->add(played);
        }
    }
    return comp;
}

void standings(benchmark::State &state, bool level)
{
    // Built once, outside the timed loop, so creating the 1,600 cards does not count; only the
    // results list and the fetch of its first entry are timed.
    const auto comp = field(level);
    for (auto _ : state) {
        auto results = comp->getResultsList();
        benchmark::DoNotOptimize(results->get(0));
    }
}

void BM_StandingsSocietyField(benchmark::State &state)
{
    standings(state, false);
}

// Every card is one over par on each hole, 90 on this par 72, so all 400 competitors tie on 360
// gross with equal handicaps.
void BM_StandingsLevelField(benchmark::State &state)
{
    standings(state, true);
}

} // namespace

BENCHMARK(BM_StandingsSocietyField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingsLevelField)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
