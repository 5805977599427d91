// Streams whose objects refer back to each other so that a naive reader
// would build far more than the stream holds. Each is written by a
// generator, read in a child process, and refused with the allowance's error
// (or a type error) or read within the allowance; the child's peak resident
// size shows the read stays within it.

#include "StreamBytes.h"
#include "StreamTestSupport.h"
#include "TestRecords.h"

#include "platform/objstream/ObjectReader.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform::objstream;
using namespace platform::objstream::protocol;
using support::StreamBytes;

namespace {

constexpr int CardHandle = 0; // the card class descriptor
constexpr int Handles = 7; // the descriptor, its six type strings; the first card is 7

// Cards of a class with the fields the shapes need; fields that fvtest.Card
// does not have ("spare", "junk") are skipped by the reader.
class Shapes : public StreamBytes
{
public:
    // Handles from 7 on are counted as objects are written.
    int next = Handles;

    // A card, its fields written by `fields` in the order
    // Title, Lines, Scores, Holes, junk, spare; returns its handle.
    int card(const std::function<void()> &fields)
    {
        if (next == Handles) {
            u8(TC_OBJECT).classDesc("fvtest.Card", 200, SC_SERIALIZABLE,
                { { 'L', "Title", "Ljava/lang/String;" }, { '[', "Lines", "[Ljava/lang/String;" },
                    { '[', "Scores", "[I" }, { 'L', "Holes", "Ljava/util/Vector;" },
                    { '[', "junk", "[Ljava/lang/Object;" }, { '[', "spare", "[I" } });
            u8(TC_NULL);
        } else {
            u8(TC_OBJECT).ref(CardHandle);
        }
        const int handle = next++;
        fields();
        return handle;
    }
    // A card with every field null but one, given as the field's index.
    int cardWith(int field, const std::function<void()> &value)
    {
        return card([&] {
            for (int i = 0; i < 6; ++i) {
                if (i == field)
                    value();
                else
                    u8(TC_NULL);
            }
        });
    }

    // A new array of class `name` (its descriptor new the first time);
    // `elements` writes the elements. Returns its handle.
    int array(const char *name, int &descriptor, qint32 length, const std::function<void()> &elements)
    {
        u8(TC_ARRAY);
        if (descriptor < 0) {
            classDesc(name, 0, SC_SERIALIZABLE, {}).u8(TC_NULL);
            descriptor = next++;
        } else {
            ref(descriptor);
        }
        const int handle = next++;
        i32(length);
        elements();
        return handle;
    }
    int objects(qint32 length, const std::function<void()> &elements)
    {
        return array("[Ljava.lang.Object;", objectArray, length, elements);
    }
    int texts(qint32 length, const std::function<void()> &elements)
    {
        return array("[Ljava.lang.String;", textArray, length, elements);
    }

    // A Vector of `count` elements; `elementData` writes its element array.
    int vector(qint32 count, const std::function<void()> &elementData)
    {
        u8(TC_OBJECT);
        if (vectorClass < 0) {
            classDesc("java.util.Vector", VectorUid, SC_SERIALIZABLE | SC_WRITE_METHOD,
                { { 'I', "capacityIncrement" }, { 'I', "elementCount" },
                    { '[', "elementData", "[Ljava/lang/Object;" } })
                .u8(TC_NULL);
            vectorClass = next;
            next += 2; // the descriptor and its type string
        } else {
            ref(vectorClass);
        }
        const int handle = next++;
        i32(0).i32(count);
        elementData();
        u8(TC_ENDBLOCKDATA);
        return handle;
    }

    // A hole of a class description without fields: every field keeps its default.
    int hole()
    {
        u8(TC_OBJECT);
        if (holeClass < 0) {
            classDesc("fvtest.Hole", 800, SC_SERIALIZABLE, {}).u8(TC_NULL);
            holeClass = next++;
        } else {
            ref(holeClass);
        }
        return next++;
    }

    int newText(const QByteArray &value)
    {
        u8(TC_STRING).u16(int(value.size()));
        bytes.append(value);
        return next++;
    }

    void nulls(qint64 count) { bytes.append(QByteArray(count, char(TC_NULL))); }
    void refs(qint64 count, int handle)
    {
        for (qint64 i = 0; i < count; ++i)
            ref(handle);
    }

    int objectArray = -1;
    int textArray = -1;
    int intArray = -1;
    int vectorClass = -1;
    int holeClass = -1;
};

enum Field { Title, Lines, Scores, Holes, Junk, Spare };

// Arrays of `width` elements in `depth` levels, each level's elements all
// referring to the level below, in one card's unknown field: rebuilt
// naively, the top is width^depth values. Returns the top's handle.
int nest(Shapes &s, int width, int depth)
{
    int level = -1;
    s.cardWith(Junk, [&] {
        s.objects(depth, [&] {
            level = s.objects(width, [&] { s.nulls(width); });
            for (int d = 1; d < depth; ++d) {
                const int below = level;
                level = s.objects(width, [&] { s.refs(width, below); });
            }
        });
    });
    return level;
}

struct Outcome
{
    std::string error; // empty when the stream was read
    qint64 charged = 0;
    qint64 peakGrowthBytes = 0;
};

qint64 statusKilobytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// Reads the stream in a child process: its outcome, what the reader charged
// and how far the child's resident size rose above where it started.
Outcome readInChild(const QByteArray &stream)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return { "no pipe" };
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const qint64 before = statusKilobytes("VmRSS:");
        std::string error;
        qint64 charged = 0;
        {
            ObjectReader reader(stream, fvtest::registry());
            try {
                while (!reader.atEnd())
                    reader.readObject<Storable>();
            } catch (const StreamError &e) {
                error = e.what();
            }
            charged = reader.charged();
        }
        const qint64 peak = statusKilobytes("VmHWM:");
        const std::string report
            = std::to_string(charged) + "\n" + std::to_string((peak - before) * 1024) + "\n" + error;
        if (write(pipeEnds[1], report.data(), report.size()) != ssize_t(report.size()))
            _exit(2);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return { "the child process died" };
    Outcome outcome;
    const std::size_t first = report.find('\n');
    const std::size_t second = report.find('\n', first + 1);
    outcome.charged = std::stoll(report.substr(0, first));
    outcome.peakGrowthBytes = std::stoll(report.substr(first + 1, second - first - 1));
    outcome.error = report.substr(second + 1);
    return outcome;
}

} // namespace

TEST(Amplification, EveryShapeIsRefusedOrReadWithinTheAllowance)
{
    struct Case
    {
        const char *name;
        std::function<QByteArray()> stream;
        const char *error; // what the refusal says; null when the stream reads
    };
    const char *allowance = "would take more memory than the";

    const Case cases[] = {
        { "object arrays 40 wide nested 5 deep, each level referring to the one below, then 1,000 "
          "references to the top in a field the program does not know",
            [] {
                Shapes s;
                const int top = nest(s, 40, 5);
                for (int i = 0; i < 1000; ++i)
                    s.cardWith(Junk, [&] { s.ref(top); });
                return s.bytes;
            },
            nullptr },
        { "the same nest referred to from a known field of texts",
            [] {
                Shapes s;
                const int top = nest(s, 40, 5);
                s.cardWith(Lines, [&] { s.ref(top); });
                return s.bytes;
            },
            "found a reference to an array of class [Ljava.lang.Object;" },
        { "the same nest as the element array of a Vector",
            [] {
                Shapes s;
                const int top = nest(s, 40, 5);
                s.cardWith(Holes, [&] { s.vector(40, [&] { s.ref(top); }); });
                return s.bytes;
            },
            "found a reference to an array of class [Ljava.lang.Object;" },
        { "one int array of 4 MB copied into the known field of 100 cards",
            [] {
                Shapes s;
                const int scores = s.cardWith(Scores, [&] {
                    s.array("[I", s.intArray, 1 << 20, [&] { s.bytes.append(QByteArray(4 << 20, '\1')); });
                }) + 2;
                for (int i = 0; i < 100; ++i)
                    s.cardWith(Scores, [&] { s.ref(scores); });
                return s.bytes;
            },
            allowance },
        { "the same array referred to from an unknown field of 100,000 cards",
            [] {
                Shapes s;
                const int spare = s.cardWith(Spare, [&] {
                    s.array("[I", s.intArray, 1 << 20, [&] { s.bytes.append(QByteArray(4 << 20, '\1')); });
                }) + 2;
                for (int i = 0; i < 100000; ++i)
                    s.cardWith(Spare, [&] { s.ref(spare); });
                return s.bytes;
            },
            nullptr },
        { "a Vector of 100,000 holes whose element array 1,000 other Vectors refer to",
            [] {
                Shapes s;
                int elementData = -1;
                s.cardWith(Holes, [&] {
                    s.vector(100000, [&] {
                        elementData = s.objects(100000, [&] {
                            const int hole = s.hole();
                            s.refs(99999, hole);
                        });
                    });
                });
                for (int i = 0; i < 1000; ++i)
                    s.cardWith(Holes, [&] { s.vector(100000, [&] { s.ref(elementData); }); });
                return s.bytes;
            },
            allowance },
        { "a Vector whose elements are references to a Vector",
            [] {
                Shapes s;
                int first = -1;
                s.cardWith(Holes, [&] { first = s.vector(0, [&] { s.objects(10, [&] { s.nulls(10); }); }); });
                s.cardWith(
                    Holes, [&] { s.vector(1000, [&] { s.objects(1000, [&] { s.refs(1000, first); }); }); });
                return s.bytes;
            },
            "found a reference to an object of class java.util.Vector" },
        { "a text of 60,000 characters as the title of 100,000 cards",
            [] {
                Shapes s;
                const int title = s.cardWith(Title, [&] { s.newText(QByteArray(60000, 'x')); }) + 1;
                for (int i = 0; i < 100000; ++i)
                    s.cardWith(Title, [&] { s.ref(title); });
                return s.bytes;
            },
            nullptr },
        { "an array of 50,000 references to that text, copied into the lines of 1,000 cards",
            [] {
                Shapes s;
                const int title = s.cardWith(Title, [&] { s.newText(QByteArray(60000, 'x')); }) + 1;
                int lines = -1;
                s.cardWith(Lines, [&] { lines = s.texts(50000, [&] { s.refs(50000, title); }); });
                for (int i = 0; i < 1000; ++i)
                    s.cardWith(Lines, [&] { s.ref(lines); });
                return s.bytes;
            },
            allowance },
        { "4,000,000 nulls in an unknown field",
            [] {
                Shapes s;
                s.cardWith(Junk, [&] { s.objects(4000000, [&] { s.nulls(4000000); }); });
                return s.bytes;
            },
            nullptr },
        { "a Vector of 4,000,000 empty slots",
            [] {
                Shapes s;
                s.cardWith(
                    Holes, [&] { s.vector(0, [&] { s.objects(4000000, [&] { s.nulls(4000000); }); }); });
                return s.bytes;
            },
            nullptr },
    };

    std::printf("%-12s %-12s %-12s %-8s %s\n", "stream", "allowance", "charged", "peak MB", "shape");
    for (const Case &c : cases) {
        const QByteArray stream = c.stream();
        const Outcome outcome = readInChild(stream);
        const qint64 limit = ObjectReader::allowanceFor(stream.size());
        std::printf("%-12lld %-12lld %-12lld %-8lld %s: %s\n", qint64(stream.size()), limit, outcome.charged,
            outcome.peakGrowthBytes >> 20, c.name, outcome.error.empty() ? "read" : outcome.error.c_str());
        if (c.error) {
            EXPECT_NE(outcome.error.find(c.error), std::string::npos) << c.name << ": " << outcome.error;
        } else {
            EXPECT_EQ(outcome.error, "") << c.name;
            EXPECT_LE(outcome.charged, limit) << c.name;
        }
        // The heap's own overhead (and the sanitizers') on top of what the
        // reader charges stays within as much again.
        EXPECT_LE(outcome.peakGrowthBytes, 2 * limit) << c.name;
    }
}

// An array read again through a reference has the elements it had, whether
// their handles follow one another (new texts, kept as a range) or not (a
// null among them, a text read before).
TEST(Amplification, AnArrayReferredToAgainHasItsOwnElements)
{
    struct Case
    {
        const char *name;
        std::function<void(Shapes &, int title)> elements; // three of them
        std::vector<QString> expected;
    };
    const QString t = QStringLiteral("t");
    const std::vector<Case> cases {
        { "new texts",
            [](Shapes &s, int) {
                s.newText("a");
                s.newText("b");
                s.newText("c");
            },
            { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") } },
        { "a null among them",
            [](Shapes &s, int) {
                s.newText("a");
                s.nulls(1);
                s.newText("c");
            },
            { QStringLiteral("a"), QString(), QStringLiteral("c") } },
        { "a text read before",
            [](Shapes &s, int title) {
                s.newText("a");
                s.ref(title);
                s.newText("c");
            },
            { QStringLiteral("a"), t, QStringLiteral("c") } },
    };
    for (const Case &c : cases) {
        Shapes s;
        int lines = -1;
        s.card([&] {
            const int title = s.newText("t");
            lines = s.texts(3, [&] { c.elements(s, title); });
            s.nulls(4);
        });
        s.cardWith(Lines, [&] { s.ref(lines); });
        const support::Objects read = support::readAll(s.bytes);
        ASSERT_EQ(read.size(), std::size_t(2)) << c.name;
        for (const auto &object : read) {
            const auto card = support::as<fvtest::Card>(object);
            ASSERT_TRUE(card && card->Lines) << c.name;
            EXPECT_EQ(*card->Lines, c.expected) << c.name;
        }
    }
}

// An int array read into a known field, or skipped in an unknown one, and
// referred to again from known fields: each of those has its elements.
TEST(Amplification, AnIntArrayReferredToAgainHasItsElements)
{
    const QByteArray elements = QByteArray::fromHex("000000017fffffff80000000fffffffe");
    const std::vector<qint32> expected { 1, 0x7fffffff, qint32(0x80000000u), -2 };
    for (const Field first : { Scores, Spare }) {
        Shapes s;
        int scores = -1;
        s.cardWith(first, [&] { scores = s.array("[I", s.intArray, 4, [&] { s.bytes.append(elements); }); });
        s.cardWith(Scores, [&] { s.ref(scores); });
        s.cardWith(Scores, [&] { s.ref(scores); });
        const support::Objects read = support::readAll(s.bytes);
        ASSERT_EQ(read.size(), std::size_t(3)) << first;
        for (std::size_t i = 0; i < read.size(); ++i) {
            const auto card = support::as<fvtest::Card>(read[i]);
            ASSERT_TRUE(card) << first;
            if (i == 0 && first == Spare) {
                EXPECT_FALSE(card->Scores.has_value());
                continue;
            }
            ASSERT_TRUE(card->Scores) << first << ' ' << i;
            EXPECT_EQ(*card->Scores, expected) << first << ' ' << i;
        }
    }
}
