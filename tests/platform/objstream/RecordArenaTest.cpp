#include "StreamTestSupport.h"
#include "TestRecords.h"

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/ObjectWriter.h"
#include "platform/objstream/RecordArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

using namespace platform::objstream;
using namespace support;

namespace {

// Counts its lives; the constructor throws when told to.
struct Probe : Storable
{
    static inline int alive = 0;
    static inline int failAt = -1; // the construction that throws, counting from 0
    static inline int built = 0;

    Probe()
    {
        if (built++ == failAt)
            throw std::runtime_error("probe");
        ++alive;
    }
    Probe(const Probe &) = delete;
    ~Probe() override { --alive; }

    static const ClassForm &storedForm()
    {
        static const auto form = ClassForm::build<Probe>(QStringLiteral("fvtest.Probe"), 1)
                                     .int64(QStringLiteral("value"), &Probe::value);
        return form;
    }

    qint64 value = 0;
    char padding[40] = {};
};

class RecordArenaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Probe::alive = 0;
        Probe::built = 0;
        Probe::failAt = -1;
    }
};

} // namespace

// Records of many blocks, one piece far larger than a block, each at its
// alignment and intact after its arena's creator has let go; each record is
// destroyed with its last pointer, and the arena with the last of them (the
// sanitizer build reports an arena that is never freed as a leak, and a
// record used after its release).
TEST_F(RecordArenaTest, RecordsOutliveTheCreatorAndDieWithTheirLastPointer)
{
    std::vector<std::shared_ptr<Probe>> records;
    std::shared_ptr<std::vector<double>> large;
    {
        RecordArena::Hold arena = RecordArena::create();
        const RecordArena::Scope scope(*arena);
        for (int i = 0; i < 40000; ++i) {
            records.push_back(std::allocate_shared<Probe>(ArenaAllocator<Probe>()));
            records.back()->value = i;
        }
        large = std::allocate_shared<std::vector<double>>(ArenaAllocator<std::vector<double>>(), 10);
        auto *huge = ArenaAllocator<char>().allocate(3 << 20);
        huge[(3 << 20) - 1] = 'x';
        ArenaAllocator<char>().deallocate(huge, 3 << 20);
        EXPECT_GT(arena->reservedBytes(), std::size_t(40000 * sizeof(Probe) + (3 << 20)));
    }
    EXPECT_EQ(Probe::alive, 40000);
    for (int i = 0; i < 40000; ++i) {
        ASSERT_EQ(records[std::size_t(i)]->value, i);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(records[std::size_t(i)].get()) % alignof(Probe), 0u);
    }
    records.erase(records.begin(), records.begin() + 20000);
    EXPECT_EQ(Probe::alive, 20000);
    EXPECT_EQ(records.front()->value, 20000);
    records.clear();
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(large->size(), 10u);
}

// An allocator finds its arena in the innermost scope; outside any there is
// none to take from.
TEST_F(RecordArenaTest, AnAllocatorTakesFromTheInnermostScopesArena)
{
    EXPECT_THROW(ArenaAllocator<int>().allocate(1), std::logic_error);
    RecordArena::Hold outer = RecordArena::create();
    RecordArena::Hold inner = RecordArena::create();
    const RecordArena::Scope outerScope(*outer);
    int *first = ArenaAllocator<int>().allocate(1);
    int *second = nullptr;
    {
        const RecordArena::Scope innerScope(*inner);
        second = ArenaAllocator<int>().allocate(1);
    }
    int *third = ArenaAllocator<int>().allocate(1);
    EXPECT_EQ(&RecordArena::of(first), outer.get());
    EXPECT_EQ(&RecordArena::of(second), inner.get());
    EXPECT_EQ(&RecordArena::of(third), outer.get());
    for (int *piece : { first, second, third })
        ArenaAllocator<int>().deallocate(piece, 1);
}

// A large read takes its full-size blocks kept from arenas gone, or ready
// from a thread of their own: every piece of forty such blocks is its own
// memory (no block handed out twice, none overlapping another), intact when
// all are handed out.
TEST_F(RecordArenaTest, PiecesOfManyFullBlocksAreDistinctAndIntact)
{
    constexpr std::size_t pieceBytes = 4096;
    constexpr int pieceCount = 40 * 256;
    RecordArena::Hold arena = RecordArena::create();
    const RecordArena::Scope scope(*arena);
    ArenaAllocator<std::uint32_t> words;
    std::vector<std::uint32_t *> pieces;
    for (int i = 0; i < pieceCount; ++i) {
        std::uint32_t *piece = words.allocate(pieceBytes / sizeof(std::uint32_t));
        for (std::size_t w = 0; w < pieceBytes / sizeof(std::uint32_t); ++w)
            piece[w] = std::uint32_t(i);
        pieces.push_back(piece);
    }
    int damaged = 0;
    for (int i = 0; i < pieceCount; ++i) {
        for (std::size_t w = 0; w < pieceBytes / sizeof(std::uint32_t); ++w)
            damaged += pieces[std::size_t(i)][w] != std::uint32_t(i);
    }
    EXPECT_EQ(damaged, 0);
    EXPECT_GE(arena->reservedBytes(), pieceBytes * pieceCount);
    for (std::uint32_t *piece : pieces)
        words.deallocate(piece, pieceBytes / sizeof(std::uint32_t));
}

// The full-size blocks of an arena gone are kept, and the next large arena
// takes them: each piece of them its own and writable again (the sanitizer
// build reports a piece still marked as released).
TEST_F(RecordArenaTest, TheNextLargeArenaTakesTheBlocksOfOneGone)
{
    constexpr std::size_t pieceWords = 1024;
    constexpr int pieceCount = 8 * 256;
    const auto fill = [&](std::uint32_t mark) {
        RecordArena::Hold arena = RecordArena::create();
        const RecordArena::Scope scope(*arena);
        ArenaAllocator<std::uint32_t> words;
        std::vector<std::uint32_t *> pieces;
        for (int i = 0; i < pieceCount; ++i) {
            pieces.push_back(words.allocate(pieceWords));
            std::fill_n(pieces.back(), pieceWords, mark + std::uint32_t(i));
        }
        int damaged = 0;
        for (int i = 0; i < pieceCount; ++i)
            damaged += std::count(pieces[std::size_t(i)], pieces[std::size_t(i)] + pieceWords,
                           mark + std::uint32_t(i))
                != pieceWords;
        for (std::uint32_t *piece : pieces)
            words.deallocate(piece, pieceWords);
        return damaged;
    };
    EXPECT_EQ(fill(0), 0);
    const std::size_t kept = RecordArena::spareBytes();
    EXPECT_GE(kept, std::size_t(6) << 20) << "most of eight megabytes in full-size blocks";
    {
        RecordArena::Hold arena = RecordArena::create();
        const RecordArena::Scope scope(*arena);
        ArenaAllocator<char> bytes;
        std::vector<char *> pieces;
        while (arena->reservedBytes() < (std::size_t(3) << 20))
            pieces.push_back(bytes.allocate(4096));
        EXPECT_LT(RecordArena::spareBytes(), kept) << "taken by the next arena";
        for (char *piece : pieces)
            bytes.deallocate(piece, 4096);
    }
    EXPECT_EQ(fill(1u << 20), 0);

    // A closed society's blocks go back to the system, and the arenas after
    // take fresh ones.
    ASSERT_GT(RecordArena::spareBytes(), 0u);
    platform::objstream::giveBackFreeMemory();
    EXPECT_EQ(RecordArena::spareBytes(), 0u);
    EXPECT_EQ(fill(2u << 20), 0);
    EXPECT_GE(RecordArena::spareBytes(), std::size_t(6) << 20) << "kept again after a read";
}

TEST_F(RecordArenaTest, ABatchIsOneRecordEachSharingTheBatchsLife)
{
    RecordBatch batch;
    {
        RecordArena::Hold arena = RecordArena::create();
        batch = Probe::storedForm().createBatch(12, arena.get());
    }
    ASSERT_EQ(batch.size(), 12u);
    EXPECT_EQ(Probe::alive, 12);
    std::shared_ptr<Storable> last = batch.at(11);
    EXPECT_NE(batch.at(0).get(), last.get());
    batch = RecordBatch();
    EXPECT_EQ(Probe::alive, 12) << "the batch lives while one of its records is held";
    last.reset();
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(RecordArenaTest, ABatchWhoseRecordFailsToBuildLeavesNoRecordBehind)
{
    Probe::failAt = 5;
    RecordArena::Hold arena = RecordArena::create();
    EXPECT_THROW(Probe::storedForm().createBatch(12, arena.get()), std::runtime_error);
    EXPECT_EQ(Probe::alive, 0);
    Probe::failAt = -1;
    EXPECT_EQ(Probe::storedForm().createBatch(3, arena.get()).size(), 3u) << "the arena goes on";
}

// What a read builds lives in the read's arena: it must stay whole after the
// reader, the stream and every other record are gone.
TEST_F(RecordArenaTest, ARecordReadOutlivesTheReaderAndTheRestOfTheGraph)
{
    auto card = std::make_shared<fvtest::Card>();
    card->Title = QStringLiteral("Medal");
    card->Holes = std::make_shared<platform::JavaVector<fvtest::HolePtr>>(0);
    for (int i = 1; i <= 18; ++i)
        card->Holes->add(std::make_shared<fvtest::Hole>(QStringLiteral("Hole %1").arg(i), 4, i, 1.0f, true));
    card->HoleArray = std::vector<fvtest::HolePtr>(card->Holes->begin(), card->Holes->end());
    card->Best = card->Holes->at(17);

    std::shared_ptr<fvtest::Hole> kept;
    {
        const Objects objects = readAll(writeAll({ card }));
        const auto read = as<fvtest::Card>(objects.at(0));
        ASSERT_TRUE(read);
        kept = read->Best;
        ASSERT_EQ(read->HoleArray->at(17), kept) << "one identity across the vector, the array and the field";
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getName(), QStringLiteral("Hole 18"));
    EXPECT_EQ(kept->getSI(), 18);
}

namespace {

// A tree of `depth` levels below `value`, each branch with `fanOut`
// children; `done` gets every branch in the order a reader completes them
// (its children first).
std::shared_ptr<fvtest::Branch> grow(int depth, int fanOut, int &value, std::vector<fvtest::Branch *> &done)
{
    auto branch = std::make_shared<fvtest::Branch>();
    branch->value = value++;
    if (depth > 0) {
        branch->children.emplace();
        for (int i = 0; i < fanOut; ++i)
            branch->children->push_back(grow(depth - 1, fanOut, value, done));
    }
    done.push_back(branch.get());
    return branch;
}

void collect(fvtest::Branch &branch, std::vector<fvtest::Branch *> &done)
{
    if (branch.children) {
        for (const auto &child : *branch.children)
            collect(*child, done);
    }
    done.push_back(&branch);
}

} // namespace

// The elements of arrays within arrays come from interleaved batches; each
// branch's link (after its children in the stream) refers back to a branch
// completed before it, and every reference finds that very record.
TEST_F(RecordArenaTest, RecordsOfNestedArraysAreFoundAgainByTheirHandles)
{
    std::vector<fvtest::Branch *> written;
    int value = 0;
    const std::shared_ptr<fvtest::Branch> root = grow(3, 5, value, written);
    std::minstd_rand random(7);
    std::vector<std::size_t> targets(written.size(), 0);
    for (std::size_t k = 1; k < written.size(); ++k) {
        targets[k] = random() % k;
        // Aliasing the root: the writer knows a record by its address.
        written[k]->link = std::shared_ptr<fvtest::Branch>(root, written[targets[k]]);
    }
    static const ClassRegistry branches({ &fvtest::Branch::storedForm() }, {});
    ObjectWriter writer(branches);
    writer.writeObject(root);
    const QByteArray stream = writer.bytes();
    for (fvtest::Branch *branch : written)
        branch->link.reset(); // each held the root

    ObjectReader reader(stream, branches);
    const auto read = reader.readObject<fvtest::Branch>();
    ASSERT_TRUE(read);
    std::vector<fvtest::Branch *> done;
    collect(*read, done);
    ASSERT_EQ(done.size(), written.size());
    int wrong = 0;
    for (std::size_t k = 0; k < done.size(); ++k) {
        fvtest::Branch *expected = k == 0 ? nullptr : done[targets[k]];
        wrong += done[k]->value != written[k]->value || done[k]->link.get() != expected;
    }
    EXPECT_EQ(wrong, 0);
    for (fvtest::Branch *branch : done)
        branch->link.reset(); // siblings share a batch, and a link may hold it
}

// The first array of a class grows its batches (2, 4, 12 of 18 holes); an
// array after it starts with a batch of what that one took: each later
// card's holes share one batch.
TEST_F(RecordArenaTest, AnArrayStartsWithABatchOfWhatTheLastOfItsClassTook)
{
    Objects cards;
    for (int c = 0; c < 3; ++c) {
        auto card = std::make_shared<fvtest::Card>();
        card->HoleArray.emplace();
        for (int i = 1; i <= 18; ++i)
            card->HoleArray->push_back(
                std::make_shared<fvtest::Hole>(QStringLiteral("Hole"), 4, i, 1.0f, true));
        cards.push_back(card);
    }
    const Objects read = readAll(writeAll(cards));
    ASSERT_EQ(read.size(), cards.size());
    // Where a new batch starts among a card's holes.
    const auto batchStarts = [](const fvtest::Card &card) {
        std::vector<int> starts;
        const auto &holes = *card.HoleArray;
        for (std::size_t i = 0; i < holes.size(); ++i) {
            const bool shared
                = i > 0 && !holes[i].owner_before(holes[i - 1]) && !holes[i - 1].owner_before(holes[i]);
            if (!shared)
                starts.push_back(int(i));
        }
        return starts;
    };
    EXPECT_EQ(batchStarts(*as<fvtest::Card>(read[0])), (std::vector<int> { 0, 2, 6 }));
    EXPECT_EQ(batchStarts(*as<fvtest::Card>(read[1])), (std::vector<int> { 0 }));
    EXPECT_EQ(batchStarts(*as<fvtest::Card>(read[2])), (std::vector<int> { 0 }));
}
