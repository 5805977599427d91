/*
 * Reads object streams and checks what comes out, field by field and by identity. The streams come
 * from reference fixtures, from the writer, or from StreamBytes, which spells out records and
 * handles one by one where a test needs an exact layout. Shared records are checked by comparing
 * pointers, since equal fields alone would not show that two places hold one object. Several tests
 * close the circle by writing the objects again and comparing bytes; there a DescriptorMemo filled
 * while reading has to be passed on to the writer, as it carries what the objects themselves do
 * not hold.
 */
#include "Graphs.h"
#include "Reference.h"
#include "StreamBytes.h"
#include "StreamTestSupport.h"

#include "platform/objstream/ObjectReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace platform::objstream;
using fvtest::Card;
using fvtest::Hole;
using support::as;
using support::firstDifference;

namespace {

// Gives null when the stream is empty or its first object is no Card, so callers assert on the
// result before using it. A wrong object count is reported but does not stop the test.
fvtest::CardPtr readCard(const char *fixture)
{
    const auto objects = support::readAll(reference::fixture(QLatin1String(fixture)));
    EXPECT_EQ(objects.size(), 1u);
    return objects.empty() ? nullptr : as<Card>(objects.front());
}

// The null check comes on its own because QString's == takes a null and an empty text as equal.
// The ASSERT leaves only this function: after a null hole the calling test goes on with its next
// line.
void expectHole(
    const fvtest::HolePtr &hole, const QString &name, int par, int si, float multiplier, bool enabled)
{
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->getName(), name);
    EXPECT_EQ(hole->getName().isNull(), name.isNull());
    EXPECT_EQ(hole->getPar(), par);
    EXPECT_EQ(hole->getSI(), si);
    EXPECT_EQ(hole->getMultiplier(), multiplier);
    EXPECT_EQ(hole->getEnabled(), enabled);
}

} // namespace

TEST(ObjectReader, ReadsEveryKindOfFieldTheJdkWrote)
{
    const auto card = readCard("card.ser");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Title, QStringLiteral("Medal round"));
    EXPECT_EQ(card->alias, QStringLiteral("Sunday"));
    expectHole(card->Best, QStringLiteral("Ridge"), 4, 7, 0.875f, true);
    ASSERT_NE(card->Holes, nullptr);
    ASSERT_EQ(card->Holes->size(), 3);
    expectHole(card->Holes->at(1), QStringLiteral("Dell"), 3, 18, 1.0f, false);
    expectHole(card->Holes->at(2), QString(), 5, 1, -0.5f, true);
    ASSERT_TRUE(card->HoleArray.has_value());
    ASSERT_EQ(card->HoleArray->size(), 3u);
    expectHole(card->HoleArray->at(0), QStringLiteral("Brook"), 4, 2, 0.75f, true);
    // An element can be null inside an array that is there; an array that is itself null has no
    // value at all.
    EXPECT_EQ(card->HoleArray->at(2), nullptr);
    EXPECT_EQ(card->Scores, (std::vector<qint32> { 4, 3, 5, -1, 0, std::numeric_limits<qint32>::max() }));
    EXPECT_EQ(card->Played, 1262347200000LL);
    EXPECT_EQ(card->Applied, std::optional<qint64>(-86400000LL));
    ASSERT_TRUE(card->Lines.has_value());
    ASSERT_EQ(card->Lines->size(), 4u);
    EXPECT_TRUE(card->Lines->at(1).isEmpty());
    EXPECT_FALSE(card->Lines->at(1).isNull());
    EXPECT_TRUE(card->Lines->at(2).isNull());
    EXPECT_EQ(card->Photo, (std::vector<qint8> { 0, 1, -1, 127, -128 }));
    ASSERT_NE(card->Extras, nullptr);
    ASSERT_EQ(card->Extras->size(), 2);
    expectHole(card->Extras->at(1), QStringLiteral("Ridge"), 4, 7, 0.875f, true);
    EXPECT_EQ(card->order, QChar(u'P'));
}

TEST(ObjectReader, ARecordReachedFromSeveralPlacesIsOneObject)
{
    const auto card = readCard("card.ser");
    ASSERT_NE(card, nullptr);
    // The shared hole: the best hole, in the list, in the array and in the extras.
    EXPECT_EQ(card->Holes->at(0), card->Best);
    // Comparing these pointers compares addresses, so a copy with the same par, name and
    // multiplier would fail.
    EXPECT_EQ(card->HoleArray->at(1), card->Best);
    EXPECT_EQ(card->Extras->at(0), card->Best);
    // An equal but distinct hole stays distinct.
    EXPECT_NE(card->Extras->at(1), card->Best);
}

// The new holes of a long array are built in batches: each one is still a
// record of its own, beside a shared hole and nulls between them.
TEST(ObjectReader, EveryNewRecordOfALongArrayIsARecordOfItsOwn)
{
    const auto card = std::make_shared<Card>();
    card->Best = std::make_shared<Hole>(QStringLiteral("Ridge"), 4, 7, 0.875f, true);
    std::vector<fvtest::HolePtr> holes;
    // Of the 40 elements, two are the shared hole (5 and 30), two are null (6 and 39) and 36 are
    // new. The gaps fall both inside the run and at its very end.
    for (int i = 0; i < 40; ++i) {
        if (i == 5 || i == 30)
            holes.push_back(card->Best);
        else if (i == 6 || i == 39)
            holes.push_back(nullptr);
        else
            holes.push_back(std::make_shared<Hole>(QString::number(i), 3 + i % 3, i, 1.0f, i % 2 == 0));
    }
    // The vector is copied, so holes stays behind as the table of what each index should give.
    card->HoleArray = holes;
    const QByteArray stream = support::writeAll({ card });

    const auto objects = support::readAll(stream);
    ASSERT_EQ(objects.size(), 1u);
    const auto read = as<Card>(objects.front());
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->HoleArray.has_value());
    ASSERT_EQ(read->HoleArray->size(), holes.size());
    // Holds the addresses of the new holes. An insert that reports false means two elements came
    // back as the same object, which comparing their fields would not always explain.
    std::set<const Hole *> distinct;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const fvtest::HolePtr &hole = read->HoleArray->at(i);
        if (!holes[i]) {
            EXPECT_EQ(hole, nullptr) << i;
        } else if (holes[i] == card->Best) {
            EXPECT_EQ(hole, read->Best) << i;
        } else {
            expectHole(hole, QString::number(i), 3 + int(i) % 3, int(i), 1.0f, i % 2 == 0);
            EXPECT_TRUE(distinct.insert(hole.get()).second) << i;
        }
    }
    // The shared hole must not be one of the objects given out for the new elements either.
    EXPECT_EQ(distinct.count(read->Best.get()), 0u);
    EXPECT_EQ(support::writeAll(objects), stream);
    // One hole held alone outlives the array and the card.
    const fvtest::HolePtr last = read->HoleArray->at(38);
    // Dropping the array releases its hold on all the holes, including neighbours built along with
    // this one; the pointer kept above must be enough to keep number 38 alive.
    read->HoleArray.reset();
    EXPECT_EQ(last->getName(), QStringLiteral("38"));
}

TEST(ObjectReader, NullStaysNullInEveryNullableField)
{
    const auto card = readCard("nulls.ser");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Title.isNull());
    EXPECT_TRUE(card->alias.isNull());
    EXPECT_EQ(card->Best, nullptr);
    EXPECT_EQ(card->Holes, nullptr);
    EXPECT_FALSE(card->HoleArray.has_value());
    EXPECT_FALSE(card->Scores.has_value());
    EXPECT_FALSE(card->Applied.has_value());
    EXPECT_FALSE(card->Lines.has_value());
    EXPECT_FALSE(card->Photo.has_value());
    EXPECT_EQ(card->Extras, nullptr);
    // These last two are plain values with no null state, so they are compared with ordinary
    // values.
    EXPECT_EQ(card->Played, 0);
    EXPECT_EQ(card->order, QChar(u'C'));
}

TEST(ObjectReader, ReadsNonAsciiTextsAndTextsLongerThan65535Bytes)
{
    const QByteArray stream = reference::fixture("texts.ser");
    // Makes sure the fixture really has the long form: 7c marks a long string and the next eight
    // bytes are its length, 0x101d3 = 66003, more than a two-byte length can state.
    EXPECT_TRUE(stream.contains(QByteArray::fromHex("7c00000000000101d3")));
    const auto card = readCard("texts.ser");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Title, fvtest::graphs::longText());
    // The text with U+0000 in the middle is built with an explicit length of 3, as a zero would
    // otherwise end it. The last entry is spelled like the type text of a String field in a class
    // descriptor, and has to arrive as an ordinary value all the same.
    const std::vector<QString> expected { QStringLiteral(""), QString(QChar(0x00e9)), QString(QChar(0x00df)),
        QString::fromUcs4(U"\U0001F600"), QString::fromUtf16(u"a\u0000b", 3),
        QStringLiteral("Ljava/lang/String;") };
    EXPECT_EQ(card->Lines, expected);
    EXPECT_EQ(card->Lines->at(4).size(), 3);
    EXPECT_EQ(card->alias, QStringLiteral("Ljava/lang/String;"));
}

TEST(ObjectReader, ReadsExtremeAndSpecialPrimitives)
{
    const auto objects = support::readAll(reference::fixture("scalars.ser"));
    ASSERT_EQ(objects.size(), 3u);
    const auto low = as<fvtest::Scalars>(objects[0]);
    const auto high = as<fvtest::Scalars>(objects[1]);
    const auto nan = as<fvtest::Scalars>(objects[2]);
    ASSERT_TRUE(low && high && nan);
    EXPECT_EQ(low->b, -128);
    EXPECT_EQ(low->c, u'\u00e9');
    EXPECT_EQ(low->s, -32768);
    EXPECT_EQ(low->i, std::numeric_limits<qint32>::min());
    EXPECT_EQ(low->j, std::numeric_limits<qint64>::min());
    EXPECT_EQ(low->f, -12.375f);
    EXPECT_EQ(low->d, -0.1);
    EXPECT_TRUE(low->z);
    EXPECT_EQ(high->c, u'\uffff');
    EXPECT_EQ(high->j, std::numeric_limits<qint64>::max());
    // 0.0f equals -0.0f, so this line alone would accept either zero; the sign bit tells that it
    // is the negative one.
    EXPECT_EQ(high->f, 0.0f);
    EXPECT_TRUE(std::signbit(high->f));
    EXPECT_EQ(high->d, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(high->z);
    // NaN is unequal even to itself, so EXPECT_EQ could never pass here.
    EXPECT_TRUE(std::isnan(nan->f));
    EXPECT_TRUE(std::isnan(nan->d));
}

TEST(ObjectReader, KeepsEachVectorsCapacityAndIncrement)
{
    const auto objects = support::readAll(reference::fixture("vectors.ser"));
    ASSERT_EQ(objects.size(), 5u);
    struct Case
    {
        int size;
        int capacity;
        int capacityIncrement;
    };
    // The capacities fit the growth of java.util.Vector: with increment 0 a full store doubles, so
    // an eleventh element takes 10 to 20, and with increment 3 a sixth element takes 5 to 8. The
    // last case repeats the second because both cards hold the same list.
    const Case cases[] = { { 3, 10, 0 }, { 11, 20, 0 }, { 6, 8, 3 }, { 0, 0, 0 }, { 11, 20, 0 } };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto card = as<Card>(objects[i]);
        ASSERT_TRUE(card && card->Holes) << i;
        EXPECT_EQ(card->Holes->size(), cases[i].size) << i;
        EXPECT_EQ(card->Holes->capacity(), cases[i].capacity) << i;
        EXPECT_EQ(card->Holes->getCapacityIncrement(), cases[i].capacityIncrement) << i;
    }
    // Two cards that shared one list still do.
    EXPECT_EQ(as<Card>(objects[1])->Holes, as<Card>(objects[4])->Holes);
    expectHole(as<Card>(objects[1])->Holes->at(10), QStringLiteral("H11"), 5, 11, 1.0f, true);
}

TEST(ObjectReader, ReadsAnEightyThreeByHundredIntArray)
{
    const auto card = readCard("matrix.ser");
    ASSERT_TRUE(card && card->Scores);
    ASSERT_EQ(card->Scores->size(), 8300u);
    // The values run from -4000000 at index 0 to 4299000 at index 8299, so both signs occur.
    // ASSERT stops at the first wrong element instead of reporting thousands.
    for (std::size_t i = 0; i < card->Scores->size(); ++i)
        ASSERT_EQ(card->Scores->at(i), qint32(i) * 1000 - 4000000) << i;
}

TEST(ObjectReader, ReadsTheSuperclassFieldsOfASubclass)
{
    const auto objects = support::readAll(reference::fixture("derived.ser"));
    ASSERT_EQ(objects.size(), 2u);
    const auto derived = as<fvtest::Derived>(objects[0]);
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->BaseCount, 3);
    EXPECT_EQ(derived->BaseName, QStringLiteral("base"));
    EXPECT_EQ(derived->DerivedCount, -7);
    expectHole(derived->Extra, QStringLiteral("Spur"), 4, 9, 1.0f, true);
    const auto base = as<fvtest::Base>(objects[1]);
    ASSERT_NE(base, nullptr);
    // The cast looks at the object's real class: a Base record must not have been built as a
    // Derived.
    EXPECT_EQ(as<fvtest::Derived>(objects[1]), nullptr);
    EXPECT_EQ(base->BaseName, QStringLiteral("alone"));
}

TEST(ObjectReader, SharesNothingAcrossAReset)
{
    const auto objects = support::readAll(reference::fixture("reset.ser"));
    ASSERT_EQ(objects.size(), 3u);
    const auto before = as<Card>(objects[0]);
    const auto after = as<Card>(objects[1]);
    ASSERT_TRUE(before && after);
    EXPECT_NE(before, after);
    EXPECT_NE(before->Best, after->Best);
    // Sharing starts afresh after the reset: the second card's best hole and the third object,
    // both written after it, are one hole again.
    EXPECT_EQ(after->Best, as<Hole>(objects[2]));
    expectHole(after->Best, QStringLiteral("Ridge"), 4, 7, 0.875f, true);
}

// After a reset a handle names whatever the stream defines next: here the
// descriptor at the first handle is a hole's before the reset and a set of
// scalars' after it, and each is referred to by that handle.
TEST(ObjectReader, AResetLetsAHandleNameAnotherClass)
{
    using namespace protocol;
    using support::StreamBytes;
    StreamBytes stream;
    // Writes the field values in the order the descriptor lists them: par, SI 3, enabled, and a
    // null name.
    const auto hole = [&stream](int par) { stream.i32(par).i32(3).u8(1).u8(TC_NULL); };
    // The TC_NULL behind the descriptor says that there is no superclass; the values of the first
    // hole follow directly.
    stream.u8(TC_OBJECT)
        .classDesc("fvtest.Hole", 800, SC_SERIALIZABLE,
            { { 'I', "Par" }, { 'I', "SI" }, { 'Z', "enabled" }, { 'L', "Name", "Ljava/lang/String;" } })
        .u8(TC_NULL);
    hole(4);
    // The descriptor was the first thing defined, so it has handle 0 and the second hole needs
    // only a reference to it.
    stream.u8(TC_OBJECT).ref(0);
    hole(5);
    stream.u8(TC_RESET)
        .u8(TC_OBJECT)
        .classDesc("fvtest.Scalars", 1, SC_SERIALIZABLE, { { 'I', "i" }, { 'Z', "z" } })
        .u8(TC_NULL);
    stream.i32(-7).u8(1);
    // The same reference as before the reset now has to lead to the scalars' descriptor. Read as a
    // hole, this record would take more bytes than it has.
    stream.u8(TC_OBJECT).ref(0).i32(9).u8(0);

    const auto objects = support::readAll(stream.bytes);
    ASSERT_EQ(objects.size(), 4u);
    // The descriptor lists no multiplier, so the 1.0 expected here is the default a new Hole
    // starts with.
    expectHole(as<Hole>(objects[1]), QString(), 5, 3, 1.0f, true);
    const auto first = as<fvtest::Scalars>(objects[2]);
    const auto second = as<fvtest::Scalars>(objects[3]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->i, -7);
    EXPECT_TRUE(first->z);
    EXPECT_EQ(second->i, 9);
    EXPECT_FALSE(second->z);
}

// The same for a text referred to again and again before the reset: after
// it, its handle names the text defined there.
TEST(ObjectReader, AResetLetsAHandleNameAnotherText)
{
    using namespace protocol;
    using support::StreamBytes;
    StreamBytes stream;
    // Leaves out the name, which has to be written right after each call: as a new text or as a
    // reference.
    const auto hole = [&stream](int par) { stream.i32(par).i32(3).u8(1); };
    const auto holeDesc = [&stream] {
        stream.classDesc("fvtest.Hole", 800, SC_SERIALIZABLE,
            { { 'I', "Par" }, { 'I', "SI" }, { 'Z', "enabled" }, { 'L', "Name", "Ljava/lang/String;" } });
        stream.u8(TC_NULL);
    };
    // Descriptor 0 (its field's type text 1), hole 2, its name 3; then two
    // holes name it again. The same numbers after the reset.
    stream.u8(TC_OBJECT);
    holeDesc();
    hole(4);
    stream.text("alpha");
    // Two references, because a text named again may be handed out by another path than its first
    // reading. Neither takes a new handle for the name, so handle 3 stays "alpha" until the reset.
    for (const int par : { 5, 3 }) {
        stream.u8(TC_OBJECT).ref(0);
        hole(par);
        stream.ref(3);
    }
    stream.u8(TC_RESET).u8(TC_OBJECT);
    holeDesc();
    hole(4);
    stream.text("beta");
    stream.u8(TC_OBJECT).ref(0);
    hole(5);
    // Anything still remembered for handle 3 from before the reset would turn this name into
    // "alpha".
    stream.ref(3);

    const auto objects = support::readAll(stream.bytes);
    ASSERT_EQ(objects.size(), 5u);
    // Objects 0 to 2 come from before the reset, with pars 4, 5 and 3; this is the second one that
    // only refers to the name.
    expectHole(as<Hole>(objects[2]), QStringLiteral("alpha"), 3, 3, 1.0f, true);
    expectHole(as<Hole>(objects[3]), QStringLiteral("beta"), 4, 3, 1.0f, true);
    expectHole(as<Hole>(objects[4]), QStringLiteral("beta"), 5, 3, 1.0f, true);
}

TEST(ObjectReader, DroppedFieldsAreSkippedAndNewFieldsKeepTheirDefaults)
{
    const auto objects = support::readAll(reference::fixture("evolving.ser"));
    ASSERT_EQ(objects.size(), 1u);
    const auto evolving = as<fvtest::Evolving>(objects[0]);
    ASSERT_NE(evolving, nullptr);
    // Skipping has to use up exactly the bytes of the dropped values, or whatever follows them
    // would be read from the wrong place.
    EXPECT_EQ(evolving->kept, 7);
    // These two are the defaults of the class: the stream has no values for them, and reading must
    // not overwrite them with zero or null.
    EXPECT_EQ(evolving->added, 42);
    EXPECT_EQ(evolving->addedText, QStringLiteral("new"));
}

TEST(ObjectReader, TakesAnArrayListWhereAVectorIsExpected)
{
    const auto objects = support::readAll(reference::fixture("listholder.ser"));
    ASSERT_EQ(objects.size(), 2u);
    const auto fromArrayList = as<fvtest::ListHolder>(objects[0]);
    ASSERT_TRUE(fromArrayList && fromArrayList->Items);
    ASSERT_EQ(fromArrayList->Items->size(), 2);
    // Made from an ArrayList, the vector has room for just its two elements; the one read from a
    // real Vector below keeps its stored capacity of 10.
    EXPECT_EQ(fromArrayList->Items->capacity(), 2);
    expectHole(fromArrayList->Items->at(1), QStringLiteral("B"), 4, 2, 1.0f, true);
    const auto fromVector = as<fvtest::ListHolder>(objects[1]);
    ASSERT_TRUE(fromVector && fromVector->Items);
    EXPECT_EQ(fromVector->Items->capacity(), 10);
}

TEST(ObjectReader, WritesBackWhatTheJdkWroteByteForByte)
{
    const char *fixtures[] = { "card.ser", "nulls.ser", "texts.ser", "scalars.ser", "vectors.ser",
        "matrix.ser", "derived.ser", "playoff.ser" };
    for (const char *fixture : fixtures) {
        const QByteArray original = reference::fixture(QLatin1String(fixture));
        // A fresh memo for each fixture, filled by the read and then used by the write, so that
        // nothing learned from one file reaches the next.
        DescriptorMemo memo;
        const QByteArray again = support::writeAll(support::readAll(original, &memo), &memo);
        EXPECT_EQ(again, original) << fixture << ": " << firstDifference(again, original);
    }
}

TEST(ObjectReader, KeepsTheFileIdentifierOfAClassThatDeclaresNone)
{
    const QByteArray original = reference::fixture("playoff.ser");
    // The name as the stream holds it, after its two-byte length: 0x000e is 14, and 2 + 14 makes
    // the 16 passed on. The count is needed because the first byte is zero. The literal is split
    // because the f of the name is a hex digit and would otherwise be taken into the \x0e escape.
    const QByteArray name("\x00\x0e"
                          "fvtest.Playoff",
        16);
    const qsizetype uidAt = original.indexOf(name) + name.size();
    // Also catches a name that was not found: indexOf then gives -1, uidAt becomes 15, and 15 is
    // not greater than 16.
    ASSERT_GT(uidAt, name.size());
    QByteArray other = original;
    // The class identifier is the eight bytes after the name. Eight bytes replace eight, so
    // everything behind them stays in place.
    other.replace(uidAt, 8, QByteArray::fromHex("1122334455667788"));

    DescriptorMemo memo;
    const auto objects = support::readAll(other, &memo);
    // The identifier is stored with its high byte first, so the bytes 11 22 ... 88 read as this
    // number.
    EXPECT_EQ(memo.serialVersionUID(QStringLiteral("fvtest.Playoff")), 0x1122334455667788LL);
    EXPECT_EQ(support::writeAll(objects, &memo), other);
    // A new file uses the class's own constant.
    EXPECT_EQ(support::writeAll(objects), original);
}
