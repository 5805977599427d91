/*
 * Feeds damaged, forged and shortened byte streams to ObjectReader and checks that it answers with
 * a StreamError or, where the bytes still make sense, a value. Streams come either from reference
 * fixtures with a few bytes overwritten or from StreamBytes, which assembles them token by token.
 * readEverything drains a stream against a registry of permitted classes, and the tests judge the
 * exception that comes out. A table covers single faults with their message and offset; the later
 * tests sweep over cuts and changed bytes and check that a failed reader stays failed.
 */
#include "Reference.h"
#include "StreamBytes.h"
#include "StreamTestSupport.h"

#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/Protocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>

using namespace platform::objstream;
using namespace platform::objstream::protocol;

namespace {

using support::StreamBytes;

// EXPECT_GE records a missing pattern but does not stop the test, so -1 is still returned in that
// case.
qsizetype indexOf(const QByteArray &stream, const QByteArray &pattern)
{
    const qsizetype at = stream.indexOf(pattern);
    EXPECT_GE(at, 0) << "pattern " << pattern.toHex().toStdString() << " not found";
    return at;
}

// Overwrites bytes in place, so the stream keeps its length and everything after the patch keeps
// its position. The offset counts from the start of the first match and may reach beyond the
// pattern, to bytes whose own values are not distinctive enough to search for. The patched
// position is handed back because it is also where the error is expected.
QByteArray patched(const char *fixture, const QByteArray &pattern, qsizetype offset,
    const QByteArray &replacement, qsizetype *patchedAt)
{
    QByteArray stream = reference::fixture(QLatin1String(fixture));
    *patchedAt = indexOf(stream, pattern) + offset;
    stream.replace(*patchedAt, replacement.size(), replacement);
    return stream;
}

const ClassRegistry &nodes()
{
    // Permits Node alone and no platform classes. The static local keeps the registry alive for
    // the cases that hold a pointer to it.
    static const ClassRegistry registry({ &fvtest::Node::storedForm() }, {});
    return registry;
}

// nodeHeader stops where the first node's next record belongs. Each round supplies that record as
// a new node, with the descriptor by reference and an int value, and again stops before its next.
// The single null at the end closes the innermost node.
QByteArray deepNodes(int depth)
{
    StreamBytes s;
    s.nodeHeader();
    for (int i = 0; i < depth; ++i)
        s.u8(TC_OBJECT).ref(0).i32(i);
    return s.u8(TC_NULL).bytes;
}

QByteArray deepArrays(int depth)
{
    // Handles: 0 the card's descriptor, 1 its type string, 2 the card, 3 the
    // array descriptor, then the arrays.
    StreamBytes s;
    s.cardWith({ '[', "junk", "[Ljava/lang/Object;" });
    // Every array has one element, and that element is the following array. The inner ones refer
    // back to descriptor 3, so a level costs only a few bytes of stream.
    s.u8(TC_ARRAY).classDesc("[Ljava.lang.Object;", 0, SC_SERIALIZABLE, {}).u8(TC_NULL).i32(1);
    for (int i = 0; i < depth; ++i)
        s.u8(TC_ARRAY).ref(3).i32(1);
    return s.u8(TC_NULL).bytes;
}

// After its fields a class descriptor names its superclass, either as another descriptor or as
// null. Here each descriptor is followed by another one, so the chain nests before any object data
// is reached. The table expects the depth error, so the limit has to strike before the reader
// objects to Derived being its own superclass.
QByteArray deepDescriptors(int depth)
{
    StreamBytes s;
    s.u8(TC_OBJECT);
    for (int i = 0; i < depth; ++i)
        s.classDesc("fvtest.Derived", 11, SC_SERIALIZABLE, {});
    return s.u8(TC_NULL).bytes;
}

// One large int array, then cards whose scores all refer back to it.
QByteArray repeatedArrayReferences()
{
    // The array takes 500000 * 4 = 2,000,000 bytes in the stream. Each further card adds only 11
    // bytes: one object marker and two five-byte references. A reader that copies the array into
    // all 101 cards would need about 202 MB for a stream of about 2 MB, so limiting lengths by the
    // bytes present is not enough.
    const int length = 500000;
    StreamBytes s;
    s.cardWith({ '[', "Scores", "[I" });
    s.u8(TC_ARRAY).classDesc("[I", 0, SC_SERIALIZABLE, {}).u8(TC_NULL).i32(length);
    s.bytes.append(QByteArray(qsizetype(length) * 4, '\1'));
    // Handle 0 is the card's descriptor and 4 the int array; 1 is the type string, 2 the first
    // card and 3 the array's descriptor.
    for (int i = 0; i < 100; ++i)
        s.u8(TC_OBJECT).ref(0).ref(4);
    return s.bytes;
}

// Asks for Storable so that a record of any stored class will do, and drops the results. The
// reader is built in here too, so a refused header comes out of the same call as a refused object.
void readEverything(const QByteArray &stream, const ClassRegistry &registry)
{
    ObjectReader reader(stream, registry);
    while (!reader.atEnd())
        reader.readObject<Storable>();
}

} // namespace

TEST(HostileStream, EveryFaultIsRefusedWithWhatWasExpectedAndWhere)
{
    struct Case
    {
        // Labels the failure output only; it takes no part in the checks.
        const char *name;
        std::function<QByteArray(qsizetype *at)> stream; // sets *at where the error must be, or leaves it -1
        // Needs to be only a part of the error's message.
        const char *message;
        const ClassRegistry *registry = &fvtest::registry();
    };
    // Everything card.ser needs except Hole, so the intact fixture fails exactly at that class.
    static const ClassRegistry withoutHoles({ &fvtest::Card::storedForm() },
        { PlatformClass::Vector, PlatformClass::ArrayList, PlatformClass::Date });
    // Hole is permitted here and Vector is missing, which makes the platform class the one
    // refused.
    static const ClassRegistry withoutVectors({ &fvtest::Card::storedForm(), &fvtest::Hole::storedForm() },
        { PlatformClass::ArrayList, PlatformClass::Date });
    // Base is not listed itself, so it is acceptable only as the superclass of Derived.
    static const ClassRegistry derivedOnly({ &fvtest::Derived::storedForm() }, {});

    const Case cases[] = {
        { "bad magic", [](qsizetype *) { return QByteArray::fromHex("acee000570"); },
            "expected the stream header AC ED 00 05" },
        { "truncated header", [](qsizetype *) { return QByteArray::fromHex("aced00"); }, "stream header" },
        { "class not on the allow-list",
            [](qsizetype *at) {
                // The error must point at the two-byte length before the class name: 00 0b is 11,
                // the length of fvtest.Hole. The explicit size 13 is needed because the pattern
                // starts with a zero byte, and the literal is split because \x0b would otherwise
                // take the f of fvtest as another hex digit.
                const QByteArray stream = reference::fixture("card.ser");
                *at = indexOf(stream,
                    QByteArray("\x00\x0b"
                               "fvtest.Hole",
                        13));
                return stream;
            },
            "class fvtest.Hole is not allowed in this kind of file", &withoutHoles },
        { "platform class not on the allow-list",
            [](qsizetype *at) {
                // Same layout as above, with 00 10 for the 16 characters of java.util.Vector, 18
                // bytes in all.
                const QByteArray stream = reference::fixture("card.ser");
                *at = indexOf(stream,
                    QByteArray("\x00\x10"
                               "java.util.Vector",
                        18));
                return stream;
            },
            "class java.util.Vector is not allowed", &withoutVectors },
        { "foreign class",
            [](qsizetype *) {
                return StreamBytes().u8(TC_OBJECT).classDesc("java.lang.Runtime", 1, 2, {}).u8(TC_NULL).bytes;
            },
            "class java.lang.Runtime is not allowed" },
        { "identifier differs from the fixed one",
            [](qsizetype *at) {
                // Skipping the 13 bytes of length and name leads to the eight-byte stream
                // identifier. Hex 321 is 801, one more than the expected 800.
                return patched("card.ser",
                    QByteArray("\x00\x0b"
                               "fvtest.Hole",
                        13),
                    13, QByteArray::fromHex("0000000000000321"), at);
            },
            "class fvtest.Hole has stream identifier 801, 800 expected" },
        { "primitive field of another type",
            [](qsizetype *at) { return patched("card.ser", QByteArray("I\x00\x03Par", 6), 0, "F", at); },
            "field Par of fvtest.Hole has type F in the stream, I expected" },
        { "externalizable class",
            [](qsizetype *at) {
                // The pattern is the identifier 800 itself, so offset 8 is the flags byte right
                // behind it. 0c combines the externalizable and block data flags.
                return patched(
                    "card.ser", QByteArray::fromHex("0000000000000320"), 8, QByteArray::fromHex("0c"), at);
            },
            "externalizable class fvtest.Hole is not supported" },
        { "enum class", [](qsizetype *) { return StreamBytes().nodeHeader(SC_SERIALIZABLE | SC_ENUM).bytes; },
            "enum class fvtest.Node is not supported", &nodes() },
        { "class not marked serializable", [](qsizetype *) { return StreamBytes().nodeHeader(0).bytes; },
            "not marked serializable", &nodes() },
        { "enum constant", [](qsizetype *) { return StreamBytes().u8(TC_ENUM).bytes; },
            "enum constants are not supported" },
        { "proxy class", [](qsizetype *) { return StreamBytes().u8(TC_OBJECT).u8(TC_PROXYCLASSDESC).bytes; },
            "proxy classes are not supported" },
        { "class object", [](qsizetype *) { return StreamBytes().u8(TC_CLASS).bytes; }, "class objects" },
        { "exception marker", [](qsizetype *) { return StreamBytes().u8(TC_EXCEPTION).bytes; },
            "exception marker" },
        { "block data at the top",
            [](qsizetype *) { return StreamBytes().u8(TC_BLOCKDATA).u8(1).u8(0).bytes; },
            "expected a record of any stored class, found block data" },
        { "malformed text",
            [](qsizetype *at) { return patched("card.ser", QByteArray("Medal round"), 0, "\xff", at); },
            "malformed modified UTF-8" },
        { "array length 2^31",
            [](qsizetype *at) {
                // The array length follows the whole descriptor: 5 bytes matched, 8 of identifier,
                // 1 of flags, 2 of field count, 1 end of annotation and 1 null superclass make 18.
                // Read as a signed int, 80000000 is -2147483648.
                return patched(
                    "matrix.ser", QByteArray("\x72\x00\x02[I", 5), 18, QByteArray::fromHex("80000000"), at);
            },
            "negative array length -2147483648" },
        { "array length past the end",
            [](qsizetype *at) {
                // The largest positive length passes a sign check, but 2147483647 * 4 = 8589934588
                // bytes no longer fits in 32 bits, so the size has to be computed in a wider type.
                return patched(
                    "matrix.ser", QByteArray("\x72\x00\x02[I", 5), 18, QByteArray::fromHex("7fffffff"), at);
            },
            "array of 2147483647 elements needs 8589934588 bytes" },
        { "text length 2^31",
            [](qsizetype *at) {
                // The pattern is the long string marker and its eight-byte length, hex 101d3 =
                // 66003, the size of longText. Offset 1 steps over the marker. In 64 bits the new
                // length is positive, so it must fail against the bytes left rather than as a
                // negative number.
                return patched("texts.ser", QByteArray::fromHex("7c00000000000101d3"), 1,
                    QByteArray::fromHex("0000000080000000"), at);
            },
            "text of 2147483648 bytes, but only" },
        { "block data length 2^31",
            [](qsizetype *) {
                // The long block form carries a signed 32-bit length, so the top bit alone makes
                // it negative.
                StreamBytes s;
                s.cardWith({ 'L', "Played", "Ljava/util/Date;" })
                    .dateHeader()
                    .u8(TC_BLOCKDATALONG)
                    .i32(qint32(0x80000000));
                return s.bytes;
            },
            "negative block data length" },
        { "block data past the end",
            [](qsizetype *) {
                // Positive this time, 2147483632, so only a comparison with the remaining bytes
                // can refuse it.
                StreamBytes s;
                s.cardWith({ 'L', "Played", "Ljava/util/Date;" })
                    .dateHeader()
                    .u8(TC_BLOCKDATALONG)
                    .i32(0x7ffffff0);
                return s.bytes;
            },
            "block data of 2147483632 bytes, but only" },
        { "handle that points nowhere",
            [](qsizetype *) { return StreamBytes().nodeHeader().ref(0xff).bytes; },
            "reference to handle 0x007e00ff, which is not defined", &nodes() },
        { "handle of another type", [](qsizetype *) { return StreamBytes().nodeHeader().ref(1).bytes; },
            "expected a record of class fvtest.Node, found a reference to a text", &nodes() },
        { "reference to a record of another class",
            [](qsizetype *) {
                // A card, then a card whose best hole is the first card.
                StreamBytes s;
                // The null completes the first card, which holds handle 2 after its descriptor (0)
                // and the type string (1). The second card reuses the descriptor and gives handle
                // 2 as its Best, a defined handle of the wrong class.
                s.cardWith({ 'L', "Best", "Lfvtest/Hole;" }).u8(TC_NULL);
                return s.u8(TC_OBJECT).ref(0).ref(2).bytes;
            },
            "expected a record of class fvtest.Hole, found a reference to an object of class fvtest.Card" },
        { "class descriptor where an object is expected",
            [](qsizetype *) { return StreamBytes().nodeHeader().ref(0).bytes; },
            "found a reference to the class descriptor of fvtest.Node", &nodes() },
        { "text where a record is expected",
            [](qsizetype *) { return StreamBytes().nodeHeader().text("x").bytes; },
            "expected a record of class fvtest.Node, found a text", &nodes() },
        { "record that refers to itself", [](qsizetype *) { return StreamBytes().nodeHeader().ref(2).bytes; },
            "still being read (a cycle)", &nodes() },
        { "reset inside an object", [](qsizetype *) { return StreamBytes().nodeHeader().u8(TC_RESET).bytes; },
            "reset inside an object", &nodes() },
        { "Vector of the wrong class", [](qsizetype *) { return reference::fixture("wrongvector.ser"); },
            "expected a record of class fvtest.Hole, found an object of class fvtest.Scalars" },
        { "Vector count beyond its array",
            [](qsizetype *at) {
                // Behind the 19 characters of the type string come two bytes that end the
                // descriptor and the four-byte capacity increment, then the element count. Raising
                // it to 11 exceeds the first Vector's array of 10 slots.
                return patched("vectors.ser", QByteArray("[Ljava/lang/Object;"), 19 + 2 + 4,
                    QByteArray::fromHex("0000000b"), at);
            },
            "java.util.Vector of 11 elements in an array of 10" },
        { "negative ArrayList size",
            [](qsizetype *at) {
                // size is the last field described, so its six matched bytes and the two that
                // close the descriptor lead to the value. ffffffff is -1.
                return patched(
                    "card.ser", QByteArray("\x00\x04size", 6), 8, QByteArray::fromHex("ffffffff"), at);
            },
            "java.util.ArrayList of -1 elements" },
        { "null where a date is required",
            [](qsizetype *) {
                return StreamBytes().cardWith({ 'L', "Played", "Ljava/util/Date;" }).u8(TC_NULL).bytes;
            },
            "expected a date, found null (field Played of fvtest.Card)" },
        { "primitive field after object fields",
            [](qsizetype *) {
                // The format puts primitive fields before object fields. The stream can stop after
                // the descriptor because the field order alone must be refused.
                return StreamBytes()
                    .u8(TC_OBJECT)
                    .classDesc("fvtest.Node", 3, 2, { { 'L', "next", "Lfvtest/Node;" }, { 'I', "value" } })
                    .bytes;
            },
            "primitive field value of fvtest.Node after its object fields", &nodes() },
        { "field named twice",
            [](qsizetype *) {
                return StreamBytes()
                    .u8(TC_OBJECT)
                    .classDesc("fvtest.Node", 3, 2, { { 'I', "value" }, { 'I', "value" } })
                    .bytes;
            },
            "field value of fvtest.Node appears twice", &nodes() },
        { "unknown field type code",
            [](qsizetype *) {
                return StreamBytes().u8(TC_OBJECT).classDesc("fvtest.Node", 3, 2, { { 'X', "value" } }).bytes;
            },
            "unknown type code 0x58", &nodes() },
        { "type string that contradicts its code",
            [](qsizetype *) {
                return StreamBytes()
                    .u8(TC_OBJECT)
                    .classDesc("fvtest.Node", 3, 2, { { 'L', "next", "[I" } })
                    .bytes;
            },
            "has type code L but type [I", &nodes() },
        { "negative field count",
            [](qsizetype *) {
                // Written out by hand to set the field count directly: 8000 as a signed 16-bit
                // number is -32768.
                return StreamBytes()
                    .u8(TC_OBJECT)
                    .u8(TC_CLASSDESC)
                    .utf("fvtest.Node")
                    .i64(3)
                    .u8(2)
                    .u16(0x8000)
                    .bytes;
            },
            "with -32768 fields", &nodes() },
        { "class annotation with content",
            [](qsizetype *) {
                StreamBytes s;
                // A null stands where the marker that ends the annotation must follow the zero
                // field count.
                s.u8(TC_OBJECT).u8(TC_CLASSDESC).utf("fvtest.Node").i64(3).u8(2).u16(0).u8(TC_NULL);
                return s.bytes;
            },
            "expected the end of the (empty) class annotation of fvtest.Node", &nodes() },
        { "superclass the class does not have",
            [](qsizetype *) {
                StreamBytes s;
                // Both classes are registered and carry the identifiers expected of them, so only
                // the relation between them is wrong.
                s.u8(TC_OBJECT)
                    .classDesc("fvtest.Derived", 11, 2, {})
                    .classDesc("fvtest.Hole", 800, 2, {})
                    .u8(TC_NULL);
                return s.bytes;
            },
            "class fvtest.Derived has the superclass fvtest.Hole in the stream" },
        { "superclass alone as an object",
            [](qsizetype *) {
                return StreamBytes().u8(TC_OBJECT).classDesc("fvtest.Base", 10, 2, {}).u8(TC_NULL).bytes;
            },
            "class fvtest.Base is only a superclass in this kind of file", &derivedOnly },
        { "array of arrays",
            [](qsizetype *) {
                return StreamBytes().u8(TC_ARRAY).classDesc("[[I", 0, 2, {}).u8(TC_NULL).bytes;
            },
            "arrays of arrays are not supported" },
        { "records nested 100,000 deep", [](qsizetype *) { return deepNodes(100000); },
            "objects nested deeper than 200 levels", &nodes() },
        { "arrays nested 100,000 deep", [](qsizetype *) { return deepArrays(100000); },
            "objects nested deeper than 200 levels" },
        { "superclass chain 100,000 deep", [](qsizetype *) { return deepDescriptors(100000); },
            "objects nested deeper than 200 levels" },
        { "one array copied into many fields", [](qsizetype *) { return repeatedArrayReferences(); },
            "reading the stream would take more memory than" },
    };

    // The checks use EXPECT, so one failing case does not hide the rest. An exception other than
    // StreamError is not caught here and fails the whole test.
    for (const Case &c : cases) {
        // Stays -1 unless the case knows the exact position; then only the range of the offset is
        // checked.
        qsizetype at = -1;
        const QByteArray stream = c.stream(&at);
        try {
            readEverything(stream, *c.registry);
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const StreamError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message)))
                << c.name << ": " << e.what() << "\n  expected: " << c.message;
            EXPECT_GE(e.offset(), 0) << c.name;
            // The end itself is allowed, since a stream that runs out is at fault just past its
            // last byte.
            EXPECT_LE(e.offset(), stream.size()) << c.name;
            if (at >= 0) {
                EXPECT_EQ(e.offset(), at) << c.name << ": " << e.what();
            }
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(QLatin1String(" at offset "))) << c.name;
        }
    }
}

TEST(HostileStream, EveryTruncationIsRefused)
{
    for (const char *fixture : { "card.ser", "vectors.ser", "derived.ser" }) {
        const QByteArray stream = reference::fixture(QLatin1String(fixture));
        // A cut after the header or between two top-level objects leaves a
        // shorter, sound stream.
        std::set<qsizetype> boundaries { 4 };
        {
            // A first pass over the intact fixture collects the offset after each top-level
            // object. These are the cuts that must be skipped below, as reading up to them
            // succeeds.
            ObjectReader reader(stream, fvtest::registry());
            while (!reader.atEnd()) {
                reader.readObject<Storable>();
                boundaries.insert(reader.offset());
            }
        }
        // Starts at the empty stream, so cuts inside the four-byte header are covered, and stops
        // one byte short of the full fixture.
        for (qsizetype length = 0; length < stream.size(); ++length) {
            if (boundaries.count(length))
                continue;
            EXPECT_THROW(readEverything(stream.left(length), fvtest::registry()), StreamError)
                << fixture << " cut at " << length;
        }
    }
}

TEST(HostileStream, FlippedBitsGiveAValueOrAStreamErrorNeverAnythingElse)
{
    const QByteArray original = reference::fixture("card.ser");
    int refused = 0;
    for (qsizetype at = 0; at < original.size(); ++at) {
        // The first mask flips the lowest bit and gives a neighbouring value; the second inverts
        // the whole byte.
        for (const char mask : { '\x01', '\xff' }) {
            // A fresh copy each time, so exactly one byte differs from the fixture.
            QByteArray stream = original;
            stream[at] = char(stream[at] ^ mask);
            try {
                // Reading without an error is acceptable, because a changed byte may sit inside a
                // number or text. Any other exception escapes the handler and fails the test.
                readEverything(stream, fvtest::registry());
            } catch (const StreamError &) {
                ++refused;
            }
        }
    }
    // Most bytes are structure, not values.
    EXPECT_GT(refused, int(original.size()));
}

TEST(HostileStream, AFailedReaderRefusesToGoOn)
{
    const QByteArray stream = reference::fixture("wrongvector.ser");
    ObjectReader reader(stream, fvtest::registry());
    EXPECT_THROW(reader.readObject<Storable>(), StreamError);
    // The first failure leaves the reader in the middle of an object. The second call must throw
    // again instead of taking the bytes there for the start of a new one.
    EXPECT_THROW(reader.readObject<Storable>(), StreamError);
}
