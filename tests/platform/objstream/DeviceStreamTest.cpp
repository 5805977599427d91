#include "Graphs.h"
#include "StreamTestSupport.h"

#include "platform/objstream/IdentityMap.h"
#include "platform/objstream/ModifiedUtf8.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"
#include "platform/objstream/TextTable.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

using namespace platform::objstream;
using fvtest::Card;
using fvtest::Hole;
using fvtest::HolePtr;
using support::firstDifference;
using support::ReadPiece;
using support::Unlimited;

namespace {

using HoleList = platform::JavaVector<HolePtr>;

// The codec writes a device in pieces of this size, and reads it in pieces
// of ReadPiece: what is longer than a piece below is longer than either.
constexpr qint64 Piece = 1 << 20;

// The large stream: cards, and among them one whose alias is a text that
// runs over the end of the first piece, one with a text longer than a
// piece, one with a marked date and one with an array longer than a piece.
constexpr int CardCount = 24000;
constexpr int MediumTextCard = 5000;
constexpr int LongTextCard = 12000;
constexpr int MarkedCard = 15000;
constexpr int PhotoCard = 18000;
constexpr qint64 MarkedMillis = 0x0123456789abcdefLL;

// One- to six-byte characters of modified UTF-8: a, e acute, the euro sign,
// a character outside the basic plane (a surrogate pair) and NUL.
QString mixedText()
{
    return QString::fromUtf16(u"a\u00e9\u20ac\U0001F600\u0000b", 7);
}

// 600 kB of modified UTF-8.
QString mediumText()
{
    return mixedText().repeated(40000);
}

// 1.2 MB of modified UTF-8: longer than a piece.
QString longText()
{
    return mixedText().repeated(80000);
}

// Several MiB of records. Holes and lists are shared across the whole stream,
// so back-references reach into pieces long gone.
const support::Objects &largeGraph()
{
    static const support::Objects objects = [] {
        const QString mixed = mixedText();
        std::vector<HolePtr> pool;
        for (int i = 0; i < 500; ++i)
            pool.push_back(std::make_shared<Hole>(QStringLiteral("Hole %1 ").arg(i) + mixed, 3 + i % 3,
                1 + i % 18, 0.25f * float(i % 5), i % 4 != 0));
        const auto holesFrom = [&pool](int first, int count) {
            auto holes = std::make_shared<HoleList>();
            for (int k = 0; k < count; ++k)
                holes->add(pool[std::size_t(first + 11 * k) % pool.size()]);
            return holes;
        };
        std::vector<platform::JavaVectorPtr<HolePtr>> sharedLists;
        for (int i = 0; i < 60; ++i)
            sharedLists.push_back(holesFrom(i, 4));

        support::Objects objects;
        for (int i = 0; i < CardCount; ++i) {
            auto card = std::make_shared<Card>();
            card->Title = QStringLiteral("Round %1").arg(i % 97);
            if (i % 7 != 0)
                card->alias = QStringLiteral("Card %1 \u2014 na\u00efve").arg(i);
            card->Best = pool[std::size_t(i * 37) % pool.size()];
            card->Holes = i % 3 == 0 ? sharedLists[std::size_t(i) % sharedLists.size()] : holesFrom(i, 3);
            if (i % 10 == 0)
                card->HoleArray = std::vector<HolePtr> { pool[std::size_t(i) % pool.size()], nullptr };
            if (i % 4 == 0)
                card->Scores = std::vector<qint32> { i, -i, 7 };
            card->Played = i == MarkedCard ? MarkedMillis : 1262347200000LL + qint64(i) * 60000;
            if (i % 2 != 0)
                card->Applied = -qint64(i);
            if (i % 5 == 0)
                card->Lines = std::vector<QString> { QString(), QStringLiteral(""), mixed, card->Title };
            if (i % 6 == 0)
                card->Extras = holesFrom(i + 1, 2);
            card->order = QChar(u'A' + i % 26);
            if (i == MediumTextCard)
                card->alias = mediumText();
            if (i == LongTextCard) {
                card->Title = longText();
                card->alias = card->Title;
            }
            if (i == PhotoCard) {
                std::vector<qint8> photo(std::size_t(Piece) + 200000);
                for (std::size_t k = 0; k < photo.size(); ++k)
                    photo[k] = qint8(k * 31);
                card->Photo = std::move(photo);
            }
            objects.push_back(card);
        }
        return objects;
    }();
    return objects;
}

const QByteArray &largeStream()
{
    static const QByteArray stream = support::writeAll(largeGraph());
    return stream;
}

QByteArray bigEndian(quint64 value, int count)
{
    QByteArray bytes(8, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes.right(count);
}

// Where the time of the marked date's block data ends, or -1 when that is
// not found once.
qsizetype markedTimeEnd(const QByteArray &stream)
{
    const QByteArray time = QByteArray::fromHex("7708") + bigEndian(quint64(MarkedMillis), 8);
    const qsizetype at = stream.indexOf(time);
    return at >= 0 && at == stream.lastIndexOf(time) ? at + time.size() : -1;
}

// Where a text longer than 65535 bytes starts, or -1.
qsizetype longStringAt(const QByteArray &stream, const QString &text)
{
    return stream.indexOf(QByteArray::fromHex("7c") + bigEndian(quint64(mutf8::encodedLength(text)), 8));
}

// The stream with a long block of data after the marked date's time, which
// the reader skips as the platform does: it moves far past what it has read.
QByteArray withSkippedBlock(const QByteArray &stream, qint64 blockBytes)
{
    const qsizetype at = markedTimeEnd(stream);
    return stream.left(at) + QByteArray::fromHex("7a") + bigEndian(quint64(blockBytes), 4)
        + QByteArray(blockBytes, 'x') + stream.mid(at);
}

// The faults of a real device, for a buffer to show; none by default.
struct Faults
{
    // Reads hand out at most this many bytes.
    qint64 readPiece = Unlimited;
    // The size the device says it has (a file cut short while being read).
    std::optional<qint64> claimedSize;
    // Writes take at most this many bytes (a pipe).
    qint64 writePiece = Unlimited;
    // Writes past this many bytes are refused (a full disk).
    qint64 writeLimit = Unlimited;
};

class FaultyBuffer : public QBuffer
{
public:
    FaultyBuffer(QByteArray *data, const Faults &faults)
        : QBuffer(data)
        , faults(faults)
    {
    }

    qint64 size() const override { return faults.claimedSize.value_or(QBuffer::size()); }
    // How far into the buffer reads have asked for bytes.
    qint64 askedUpTo() const { return askedEnd; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        askedEnd = std::max(askedEnd, pos() + maxSize);
        return QBuffer::readData(data, std::min(maxSize, faults.readPiece));
    }

    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 room = std::max<qint64>(faults.writeLimit - pos(), 0);
        if (length > room)
            setErrorString(QStringLiteral("no room left on the device"));
        return room > 0 ? QBuffer::writeData(data, std::min({ length, room, faults.writePiece })) : -1;
    }

private:
    Faults faults;
    qint64 askedEnd = 0;
};

support::Objects readFrom(QIODevice &device)
{
    ObjectReader reader(device, fvtest::registry());
    support::Objects objects;
    while (!reader.atEnd())
        objects.push_back(reader.readObject<Storable>());
    return objects;
}

} // namespace

TEST(DeviceStream, ASinkReceivesTheBytesOfTheInMemoryWriter)
{
    const support::Objects &objects = largeGraph();
    const QByteArray &expected = largeStream();
    ASSERT_GT(expected.size(), 4 * Piece);

    QByteArray written;
    QBuffer sink(&written);
    ASSERT_TRUE(sink.open(QIODevice::WriteOnly));
    ObjectWriter writer(sink, fvtest::registry());
    // Too small a table at first, then a larger one with half the objects in
    // it: neither may lose an identity.
    writer.reserve(100);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i == objects.size() / 2)
            writer.reserve(4 * writer.handleCount());
        writer.writeObject(objects[i]);
    }
    EXPECT_GT(written.size(), 2 * Piece) << "the sink gets the stream as it is written";
    writer.flush();
    writer.flush();
    EXPECT_TRUE(written == expected) << firstDifference(written, expected);
}

TEST(DeviceStream, ReadsTheSameObjectsFromADeviceInPiecesOfAnySize)
{
    const QByteArray &plain = largeStream();
    // The window's bytes that run over its end move to its front.
    const qsizetype mediumAt = longStringAt(plain, mediumText());
    ASSERT_GT(mediumAt, 0);
    ASSERT_LT(mediumAt, Piece);
    ASSERT_GT(mediumAt + mutf8::encodedLength(mediumText()), Piece);
    ASSERT_GT(markedTimeEnd(plain), 2 * Piece);
    const QByteArray skipping = withSkippedBlock(plain, 3 * Piece);

    enum class Source { Memory, Device, File };
    struct Case
    {
        const char *name;
        const QByteArray &stream;
        Source source;
        qint64 readPiece;
        int prefixBytes; // before the stream, where the device is positioned
    };
    const Case cases[] = {
        { "in memory", plain, Source::Memory, Unlimited, 0 },
        { "a device handing out seven bytes a read", plain, Source::Device, 7, 0 },
        { "a device positioned after other data", plain, Source::Device, 7, 5 },
        // A file reads through its own buffer.
        { "a file positioned after other data", plain, Source::File, Unlimited, 5 },
        { "in memory, a long block skipped", skipping, Source::Memory, Unlimited, 0 },
        { "a device, a long block skipped", skipping, Source::Device, Unlimited, 0 },
        { "a device handing out seven bytes, a long block skipped", skipping, Source::Device, 7, 3 },
        { "a file, a long block skipped", skipping, Source::File, Unlimited, 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        support::Objects objects;
        if (c.source == Source::Memory) {
            objects = support::readAll(c.stream);
        } else if (c.source == Source::File) {
            QTemporaryFile file;
            ASSERT_TRUE(file.open());
            ASSERT_EQ(file.write(QByteArray(c.prefixBytes, 'p') + c.stream), c.prefixBytes + c.stream.size());
            ASSERT_TRUE(file.seek(c.prefixBytes));
            objects = readFrom(file);
        } else {
            QByteArray data = QByteArray(c.prefixBytes, 'p') + c.stream;
            Faults faults;
            faults.readPiece = c.readPiece;
            FaultyBuffer device(&data, faults);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            ASSERT_TRUE(device.seek(c.prefixBytes));
            objects = readFrom(device);
        }
        ASSERT_EQ(objects.size(), std::size_t(CardCount));
        const auto longCard = support::as<Card>(objects[LongTextCard]);
        ASSERT_NE(longCard, nullptr);
        EXPECT_TRUE(longCard->Title == longText());
        // Writing back gives the stream (without the skipped block): every
        // field, text and shared identity came through.
        const QByteArray again = support::writeAll(objects);
        EXPECT_TRUE(again == plain) << firstDifference(again, plain);
    }
}

TEST(DeviceStream, AFileCutShortWhileBeingReadIsAStreamError)
{
    const QByteArray &plain = largeStream();
    const qsizetype longTextAt = longStringAt(plain, longText());
    ASSERT_GT(longTextAt, Piece);
    const qint64 blockAt = markedTimeEnd(plain);
    ASSERT_GT(blockAt, 0);
    const QByteArray skipping = withSkippedBlock(plain, 3 * Piece);

    struct Case
    {
        const char *name;
        const QByteArray &stream;
        qint64 cut; // the bytes the device holds of the stream
        qint64 readPiece;
        qint64 latestOffset; // of the error
    };
    const Case cases[] = {
        { "within the header", plain, 2, Unlimited, 2 },
        { "after the header", plain, 4, Unlimited, 4 },
        { "within the first piece", plain, 1000, Unlimited, 1000 },
        { "a byte before the first piece ends", plain, Piece - 1, 7, Piece - 1 },
        { "where the first piece ends", plain, Piece, Unlimited, Piece },
        { "a byte into the second piece", plain, Piece + 1, Unlimited, Piece + 1 },
        // The reader names where the text's bytes start.
        { "within the long text", plain, longTextAt + 600000, Unlimited, longTextAt + 9 },
        { "in the middle", plain, plain.size() / 2, 7, plain.size() / 2 },
        { "a byte before the end", plain, plain.size() - 1, Unlimited, plain.size() - 1 },
        { "within a block the reader skips", skipping, blockAt + Piece, Unlimited, blockAt + Piece },
    };
    const QString earlyEnd = QStringLiteral("the file ended early: it changed while being read");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray data = c.stream.left(c.cut);
        Faults faults;
        faults.readPiece = c.readPiece;
        faults.claimedSize = c.stream.size();
        FaultyBuffer device(&data, faults);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        try {
            readFrom(device);
            ADD_FAILURE() << "no error";
        } catch (const StreamError &error) {
            EXPECT_TRUE(error.message().startsWith(earlyEnd)) << error.message().toStdString();
            EXPECT_LE(error.offset(), c.latestOffset);
        }
    }
}

TEST(DeviceStream, AReaderGoneMidStreamHasReadNoFurtherThanAPieceAhead)
{
    const QByteArray &plain = largeStream();
    // A byte no stream has where the marked date's block data ends.
    QByteArray broken = plain;
    const qsizetype brokenAt = markedTimeEnd(plain);
    ASSERT_GT(brokenAt, 0);
    broken[brokenAt] = char(0xff);

    struct Case
    {
        const char *name;
        const QByteArray &stream;
        int objects; // read before the reader goes, unless it fails first
        bool fails;
    };
    const Case cases[] = {
        { "the reader stopped after the first object", plain, 1, false },
        { "the reader stopped after half the objects", plain, CardCount / 2, false },
        { "the reader failed in the middle", broken, CardCount, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray data = c.stream;
        FaultyBuffer device(&data, Faults {});
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        qint64 offset = 0;
        {
            ObjectReader reader(device, fvtest::registry());
            try {
                for (int i = 0; i < c.objects; ++i)
                    reader.readObject<Storable>();
                EXPECT_FALSE(c.fails) << "no error";
                offset = reader.offset();
            } catch (const StreamError &error) {
                EXPECT_TRUE(c.fails) << error.message().toStdString();
                offset = error.offset();
            }
        }
        ASSERT_LT(offset + 4 * ReadPiece, plain.size()) << "much of the stream is left";
        EXPECT_LE(device.askedUpTo(), offset + 2 * ReadPiece);
    }
}

TEST(DeviceStream, ASinkGetsEveryByteOrTheWriterThrows)
{
    const QByteArray &expected = largeStream();
    struct Case
    {
        const char *name;
        qint64 writePiece;
        qint64 writeLimit;
        bool fails;
    };
    const Case cases[] = {
        { "no room at all", Unlimited, 0, true },
        { "room for the first piece", Unlimited, Piece, true },
        { "room for part of the second piece", Unlimited, Piece + 10, true },
        { "room for all but the last byte", Unlimited, expected.size() - 1, true },
        { "room for the whole stream", Unlimited, expected.size(), false },
        { "seven bytes a write", 7, Unlimited, false },
        { "seven bytes a write, then no room", 7, Piece + 3, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray written;
        Faults faults;
        faults.writePiece = c.writePiece;
        faults.writeLimit = c.writeLimit;
        FaultyBuffer sink(&written, faults);
        ASSERT_TRUE(sink.open(QIODevice::WriteOnly));
        ObjectWriter writer(sink, fvtest::registry());
        try {
            for (const auto &object : largeGraph())
                writer.writeObject(object);
            writer.flush();
            EXPECT_FALSE(c.fails) << "no error";
            EXPECT_TRUE(written == expected) << firstDifference(written, expected);
        } catch (const StreamError &error) {
            EXPECT_TRUE(c.fails) << error.message().toStdString();
            EXPECT_EQ(error.message(), QStringLiteral("cannot write the stream: no room left on the device"));
        }
    }
}

TEST(IdentityMap, FindsEveryAddressItHoldsAndNoOther)
{
    constexpr std::size_t Count = 100000;
    std::vector<char> buffer(2 * Count * 64);
    const auto inBuffer = reinterpret_cast<std::uintptr_t>(buffer.data());
    struct Case
    {
        const char *name;
        std::uintptr_t base;
        std::uintptr_t stride;
        std::size_t count; // addresses put in; as many others stay out
        std::size_t reserved;
    };
    const Case cases[] = {
        // Addresses closer than a granule meet in one long run, so few of
        // them; records are never that close.
        { "neighbouring bytes", inBuffer, 1, 2000, 0 },
        { "eight bytes apart", inBuffer, 8, 2000, 0 },
        { "a granule apart", inBuffer, 16, Count, 0 },
        { "records of 24 bytes", inBuffer, 24, Count, 0 },
        { "64 bytes apart", inBuffer, 64, Count, 0 },
        { "reserved for all", inBuffer, 24, Count, Count },
        { "reserved for too few", inBuffer, 16, Count, 1000 },
        // Addresses of no object, never dereferenced.
        { "a mebibyte apart", std::uintptr_t(1) << 40, std::uintptr_t(1) << 20, 5000, 0 },
        // All in one place of the first table, its last: the run wraps round.
        { "far apart, in one run", 0x3ff0, std::uintptr_t(1) << 36, 500, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto address
            = [&c](std::size_t k) { return reinterpret_cast<const void *>(c.base + c.stride * k); };
        // Even addresses go in with odd handles; the even handles stand for
        // the texts and descriptors a writer gives handles too.
        const auto handleOf = [](std::size_t k) { return qint32(k + 1); };
        IdentityMap map;
        if (c.reserved > 0)
            map.reserve(c.reserved);
        const auto expectHeld = [&](std::size_t evenUpTo, bool held) {
            for (std::size_t k = 0; k < evenUpTo; ++k) {
                const qint32 expected = k % 2 == 0 && held ? handleOf(k) : -1;
                ASSERT_EQ(map.locate(address(k)).handle, expected) << "address " << k;
            }
        };
        for (std::size_t k = 0; k < 2 * c.count; k += 2) {
            const IdentityMap::Spot spot = map.locate(address(k));
            ASSERT_EQ(spot.handle, -1) << "address " << k;
            map.insertAt(spot, address(k), handleOf(k));
            // At every power of two, so after each time the table grew.
            if (const std::size_t held = k / 2 + 1; (held & (held - 1)) == 0)
                expectHeld(k + 2, true);
        }
        expectHeld(2 * c.count, true);

        map.clear();
        if (c.reserved > 0)
            map.reserve(c.reserved);
        expectHeld(2 * c.count, false);
        for (std::size_t k = 1; k < 2 * c.count; k += 2)
            map.insertAt(map.locate(address(k)), address(k), qint32(k / 2));
        for (std::size_t k = 0; k < 2 * c.count; ++k)
            ASSERT_EQ(map.locate(address(k)).handle, k % 2 == 1 ? qint32(k / 2) : -1) << "address " << k;
    }
}

TEST(TextTable, FindsEveryTextItHoldsByValueAndNoOther)
{
    // Texts that share prefixes, differ in one character or in length, and
    // the empty text; enough of them for the table to grow many times.
    constexpr int Count = 50000;
    const auto textOf
        = [](int k) { return k == 0 ? QStringLiteral("") : QStringLiteral("Player ") + QString::number(k); };
    TextTable table;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "new table" : "after clear");
        for (int k = 0; k < Count; k += 2) {
            ASSERT_EQ(table.findOrAdd(textOf(k), qint32(3 * k + round)), -1) << "text " << k;
            // Found by value, in a string of its own.
            ASSERT_EQ(
                table.findOrAdd(QString(textOf(k).constData(), textOf(k).size()), 0), qint32(3 * k + round))
                << "text " << k;
        }
        for (int k = 0; k < Count; ++k) {
            const qint32 expected = k % 2 == 0 ? qint32(3 * k + round) : -1;
            ASSERT_EQ(table.findOrAdd(textOf(k), qint32(3 * k + round)), expected) << "text " << k;
        }
        // The odd texts went in just now, with their own handles.
        for (int k = 1; k < Count; k += 2)
            ASSERT_EQ(table.findOrAdd(textOf(k), -2), qint32(3 * k + round)) << "text " << k;
        EXPECT_EQ(table.findOrAdd(QStringLiteral("player 1"), 7), -1)
            << "a text differing in case is another";
        EXPECT_EQ(table.findOrAdd(QStringLiteral("Player 1 "), 8), -1) << "a longer text is another";
        table.clear();
    }
}

// Copies sharing a held text's characters are found by where those are;
// characters the table does not hold are never trusted by their place: an
// equal text in a buffer of its own, once freed, may give its place to
// another text of the same length.
TEST(TextTable, TrustsTheCharactersOfAHeldTextOnlyWhileItHoldsThem)
{
    TextTable table;
    const QString held = QStringLiteral("Hole ") + QString::number(7);
    ASSERT_EQ(table.findOrAdd(held, 1), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table.findOrAdd(QString(held), 0), 1) << "a copy sharing its characters";

    const QChar *freedAt = nullptr;
    {
        const QString equal(held.constData(), held.size());
        ASSERT_NE(equal.constData(), held.constData());
        EXPECT_EQ(table.findOrAdd(equal, 0), 1) << "found by value";
        freedAt = equal.constData();
    }
    // The heap hands the freed place out again, mostly at once.
    bool reused = false;
    for (int i = 0; i < 8; ++i) {
        const QString other = QStringLiteral("Hole ") + QString::number(8 + i % 2);
        reused = reused || other.constData() == freedAt;
        EXPECT_EQ(table.findOrAdd(other, 10 + i), i < 2 ? -1 : 10 + i % 2);
    }
    if (!reused)
        GTEST_LOG_(INFO) << "the freed place was not handed out again";

    table.clear();
    EXPECT_EQ(table.findOrAdd(QString(held), 4), -1) << "nothing is remembered past a clear";
}

TEST(DeviceStream, ReaderAndWriterCountTheSameHandles)
{
    const auto hole = [] { return std::make_shared<Hole>(QStringLiteral("Ridge"), 4, 7, 1.0f, true); };
    struct Case
    {
        const char *name;
        std::function<void(ObjectWriter &)> write;
        qint64 handles; // -1 where the test does not count them by hand
    };
    const Case cases[] = {
        { "the header alone", [](ObjectWriter &) {}, 0 },
        { "a null", [](ObjectWriter &w) { w.writeObject(nullptr); }, 0 },
        // Its descriptor, the field type "Ljava/lang/String;", the hole, its name.
        { "one hole", [&](ObjectWriter &w) { w.writeObject(hole()); }, 4 },
        { "one hole twice",
            [&](ObjectWriter &w) {
                const auto once = hole();
                w.writeObject(once);
                w.writeObject(once);
            },
            4 },
        { "two holes of one name",
            [&](ObjectWriter &w) {
                w.writeObject(hole());
                w.writeObject(hole());
            },
            5 },
        { "a full card", [](ObjectWriter &w) { w.writeObject(fvtest::graphs::fullCard()); }, -1 },
        { "cards sharing a list",
            [](ObjectWriter &w) {
                for (const auto &card : fvtest::graphs::vectorCards())
                    w.writeObject(card);
            },
            -1 },
        { "a card, a reset, one hole",
            [&](ObjectWriter &w) {
                w.writeObject(fvtest::graphs::fullCard());
                w.reset();
                w.writeObject(hole());
            },
            4 },
        { "the large stream",
            [](ObjectWriter &w) {
                w.reserve(500000);
                for (const auto &object : largeGraph())
                    w.writeObject(object);
            },
            -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ObjectWriter writer(fvtest::registry());
        c.write(writer);
        if (c.handles >= 0) {
            EXPECT_EQ(writer.handleCount(), c.handles);
        }

        ObjectReader fromMemory(writer.bytes(), fvtest::registry());
        while (!fromMemory.atEnd())
            fromMemory.readObject<Storable>();
        EXPECT_EQ(fromMemory.handleCount(), writer.handleCount());

        QByteArray data = writer.bytes();
        QBuffer device(&data);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        ObjectReader fromDevice(device, fvtest::registry());
        while (!fromDevice.atEnd())
            fromDevice.readObject<Storable>();
        EXPECT_EQ(fromDevice.handleCount(), writer.handleCount());
    }
}

namespace {

// Two byte arrays as the stream holds them: written from memory, read by a
// form that keeps the second apart in the reader's store.
struct HeldBytes : Storable
{
    static const ClassForm &storedForm()
    {
        static const auto form = ClassForm::build<HeldBytes>(QStringLiteral("fvtest.Bytes"), 1)
                                     .array(QStringLiteral("small"), &HeldBytes::small)
                                     .array(QStringLiteral("large"), &HeldBytes::large);
        return form;
    }
    std::vector<qint8> small;
    std::vector<qint8> large;
};

// What the store below makes of an array: its bytes.
struct Kept
{
    QByteArray bytes() const { return held; }
    QByteArray held;
};

struct StoredBytes : Storable
{
    static const ClassForm &storedForm()
    {
        static const auto form = ClassForm::build<StoredBytes>(QStringLiteral("fvtest.Bytes"), 1)
                                     .array(QStringLiteral("small"), &StoredBytes::small)
                                     .storedBytes(QStringLiteral("large"), &StoredBytes::large);
        return form;
    }
    std::vector<qint8> small;
    std::shared_ptr<const Kept> large;
};

class CollectingStore final : public ByteArrayStore
{
public:
    void begin(qint64 length) override
    {
        current = std::make_shared<Kept>();
        announced = length;
    }
    platform::Outcome<StoreCause> append(const uchar *bytes, qint64 count) override
    {
        largestPiece = std::max(largestPiece, count);
        if (failAfter >= 0 && current->held.size() + count > failAfter)
            return { StoreCause::NotKept, QStringLiteral("the store is full") };
        current->held.append(reinterpret_cast<const char *>(bytes), count);
        return {};
    }
    std::shared_ptr<const void> end() override { return current; }

    std::shared_ptr<Kept> current;
    qint64 announced = -1;
    qint64 largestPiece = 0;
    qint64 failAfter = -1;
};

} // namespace

TEST(DeviceStream, AStoredByteArrayGoesToTheStoreInPiecesNeverWhole)
{
    HeldBytes written;
    written.small = { 1, 2, 3 };
    written.large.resize(3 * Piece + 17);
    for (std::size_t i = 0; i < written.large.size(); ++i)
        written.large[i] = qint8(i * 31 + (i >> 12));
    const ClassRegistry writing({ &HeldBytes::storedForm() }, {});
    ObjectWriter writer(writing);
    writer.writeObject(&written);
    QByteArray stream = writer.bytes();
    const QByteArray large(
        reinterpret_cast<const char *>(written.large.data()), qsizetype(written.large.size()));
    const ClassRegistry reading({ &StoredBytes::storedForm() }, {});

    const struct Case
    {
        const char *what;
        bool withStore;
        qint64 failAfter;
        const char *error; // empty: read whole
    } cases[] = {
        { "a store", true, -1, "" },
        { "no store", false, -1, "no store for the bytes of an array of class [B" },
        { "a store that fills", true, Piece, "the store is full" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer device(&stream);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        CollectingStore store;
        store.failAfter = c.failAfter;
        ObjectReader reader(device, reading);
        if (c.withStore)
            reader.setByteArrayStore(&store);
        try {
            const auto read = reader.readObject<StoredBytes>();
            EXPECT_STREQ(c.error, "");
            ASSERT_TRUE(read);
            EXPECT_EQ(read->small, written.small);
            ASSERT_TRUE(read->large);
            EXPECT_TRUE(read->large->held == large);
            EXPECT_EQ(store.announced, large.size());
            // Nothing of the array was charged as memory of the read.
            EXPECT_LT(reader.charged(), Piece);
        } catch (const StreamError &error) {
            EXPECT_TRUE(error.message().startsWith(QLatin1String(c.error))) << error.message().toStdString();
            EXPECT_STRNE(c.error, "");
            // The store's refusal is told apart from a damaged stream.
            EXPECT_EQ(dynamic_cast<const BytesNotKept *>(&error) != nullptr, c.failAfter >= 0);
        }
        EXPECT_LE(store.largestPiece, 64 << 10);
    }
}
