// A player's statistics over the generated society of bench_datafile (500
// players, 60,000 cards, 200 competitions), series included: one player
// alone, as the player details and his printed page build them (the file
// keeps its cards grouped by player; also timed right after a change of a
// card list, which groups them again), and every player, as printing all
// players does, over one card index of the file and (for comparison) each
// on his own.

#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"
#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/GolfStatsCardIndex.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

const golf::GolfFile &society()
{
    static const golf::GolfFile *file = [] {
        auto *loaded = new golf::GolfFile;
        if (const golf::GolfFileOutcome opened = loaded->load(QStringLiteral(FV_SOCIETY_FILE)); !opened) {
            std::fprintf(stderr, "cannot load the society: %s\n", qPrintable(opened.detail()));
            std::exit(1);
        }
        return loaded;
    }();
    return *file;
}

void BM_OnePlayerStats(benchmark::State &state)
{
    const auto &players = society().getPlayerList()->items();
    std::size_t next = 0;
    for (auto _ : state) {
        const golf::GolfPlayerStats stats(players[next], society());
        benchmark::DoNotOptimize(stats.getTotals().holesPlayed);
        next = (next + 1) % players.size();
    }
}
BENCHMARK(BM_OnePlayerStats)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first player details after an edit: the practice list is put back in
// order (untimed), which the file's grouping of the cards takes for a change.
void BM_OnePlayerStatsAfterACardListChange(benchmark::State &state)
{
    const auto &players = society().getPlayerList()->items();
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        society().getCardList()->sort();
        state.ResumeTiming();
        const golf::GolfPlayerStats stats(players[next], society());
        benchmark::DoNotOptimize(stats.getTotals().holesPlayed);
        next = (next + 1) % players.size();
    }
}
BENCHMARK(BM_OnePlayerStatsAfterACardListChange)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AllPlayersStatsOverOneIndex(benchmark::State &state)
{
    const auto &players = society().getPlayerList()->items();
    for (auto _ : state) {
        const golf::GolfStatsCardIndex index(society());
        for (const golf::GolfPlayerPtr &player : players) {
            const golf::GolfPlayerStats stats(player, index);
            benchmark::DoNotOptimize(stats.getTotals().holesPlayed);
        }
    }
    state.counters["players"] = double(players.size());
}
BENCHMARK(BM_AllPlayersStatsOverOneIndex)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The two halves of the above: the index of the whole file alone, and the
// pass of every player over an index built once.
void BM_CardIndexOfTheFile(benchmark::State &state)
{
    for (auto _ : state) {
        const golf::GolfStatsCardIndex index(society());
        benchmark::DoNotOptimize(index.cardsOf(*society().getPlayerList()->items().front()).size());
    }
}
BENCHMARK(BM_CardIndexOfTheFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AllPlayersPassOverABuiltIndex(benchmark::State &state)
{
    const auto &players = society().getPlayerList()->items();
    const golf::GolfStatsCardIndex index(society());
    for (auto _ : state) {
        for (const golf::GolfPlayerPtr &player : players) {
            const golf::GolfPlayerStats stats(player, index);
            benchmark::DoNotOptimize(stats.getTotals().holesPlayed);
        }
    }
}
BENCHMARK(BM_AllPlayersPassOverABuiltIndex)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AllPlayersStatsEachOnHisOwn(benchmark::State &state)
{
    const auto &players = society().getPlayerList()->items();
    for (auto _ : state) {
        for (const golf::GolfPlayerPtr &player : players) {
            const golf::GolfPlayerStats stats(player, society());
            benchmark::DoNotOptimize(stats.getTotals().holesPlayed);
        }
    }
}
BENCHMARK(BM_AllPlayersStatsEachOnHisOwn)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
