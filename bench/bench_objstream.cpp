// Writing and reading one large object stream: 3,000 cards of 18 holes each
// plus shared holes, about 60,000 records with nested arrays, lists and
// back-references.

#include "TestRecords.h"

#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace platform::objstream;

constexpr int Cards = 3000;
constexpr int SharedHoles = 200;

// Builds the same cards on every call, with no random values, so runs can be compared. Each card
// owns 18 new holes and also points into a common pool.
std::vector<fvtest::CardPtr> society()
{
    std::vector<fvtest::HolePtr> shared;
    for (int i = 0; i < SharedHoles; ++i)
        shared.push_back(std::make_shared<fvtest::Hole>(
            QStringLiteral("Course hole %1").arg(i), 3 + i % 3, 1 + i % 18, 1.0f, true));
    std::vector<fvtest::CardPtr> cards;
    for (int c = 0; c < Cards; ++c) {
        auto card = std::make_shared<fvtest::Card>();
        card->Title = QStringLiteral("Medal round %1").arg(c % 50);
        // Cards 200 apart get the same hole object: cards 0, 200 and 400 all take shared[0], so
        // each pool hole is the Best of 15 cards.
        card->Best = shared[std::size_t(c % SharedHoles)];
        card->Holes = std::make_shared<platform::JavaVector<fvtest::HolePtr>>();
        std::vector<fvtest::HolePtr> holes;
        std::vector<qint32> scores;
        for (int h = 1; h <= 18; ++h) {
            holes.push_back(
                std::make_shared<fvtest::Hole>(QStringLiteral("Hole %1").arg(h), 3 + h % 3, h, 0.875f, true));
            // Scores run from 3 to 7: card 4 at hole 18 gives 3 + 22 % 5 = 5.
            scores.push_back(3 + (c + h) % 5);
            // True for holes 6, 12 and 18, so three pool holes are added per card; card 199 at
            // hole 6 takes shared[5].
            if (h % 6 == 0)
                card->Holes->add(shared[std::size_t((c + h) % SharedHoles)]);
        }
        card->HoleArray = std::move(holes);
        card->Scores = std::move(scores);
        // Consecutive cards lie one day apart, counted in milliseconds.
        card->Played = 1262347200000LL + qint64(c) * 86400000LL;
        cards.push_back(std::move(card));
    }
    return cards;
}

QByteArray write(const std::vector<fvtest::CardPtr> &cards)
{
    // One writer takes all the cards, since objects shared between cards can become
    // back-references only within a single stream.
    ObjectWriter writer(fvtest::registry());
    for (const auto &card : cards)
        writer.writeObject(card);
    return writer.bytes();
}

void BM_WriteStream(benchmark::State &state)
{
    // Built outside the timed loop, so only the writing is measured.
    const auto cards = society();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray stream = write(cards);
        bytes += stream.size();
        benchmark::DoNotOptimize(stream.constData());
    }
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations() * Cards);
}
BENCHMARK(BM_WriteStream)->Unit(benchmark::kMillisecond);

void BM_ReadStream(benchmark::State &state)
{
    const QByteArray stream = write(society());
    for (auto _ : state) {
        // A reader moves through its stream once, so each pass needs a new one.
        ObjectReader reader(stream, fvtest::registry());
        std::vector<std::shared_ptr<fvtest::Card>> cards;
        cards.reserve(Cards);
        // The card count is not passed to the reader; the loop runs until the stream is used up.
        // Freeing the cards at the end of the pass is timed too.
        while (!reader.atEnd())
            cards.push_back(reader.readObject<fvtest::Card>());
        benchmark::DoNotOptimize(cards.data());
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    state.SetItemsProcessed(state.iterations() * Cards);
}
BENCHMARK(BM_ReadStream)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
