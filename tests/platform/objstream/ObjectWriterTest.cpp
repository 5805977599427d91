/*
 * Checks ObjectWriter against the JDK in both directions. Some tests compare its bytes with
 * fixture streams or look for a byte pattern in them, and one expects a StreamError. The
 * round-trip tests read a fixture, write it back and hand the result to a real JDK process,
 * comparing the text it dumps. There one DescriptorMemo goes through the read first and then the
 * write, so the class descriptors found in the file shape what is written.
 */
#include "Graphs.h"
#include "Reference.h"
#include "StreamTestSupport.h"

#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform::objstream;
using support::firstDifference;

TEST(ObjectWriter, WritesTheBytesTheJdkWritesForTheSameGraph)
{
    struct Case
    {
        const char *fixture;
        std::function<void(ObjectWriter &)> write;
    };
    const Case cases[] = {
        { "card.ser", [](ObjectWriter &w) { w.writeObject(fvtest::graphs::fullCard()); } },
        { "nulls.ser", [](ObjectWriter &w) { w.writeObject(fvtest::graphs::nullCard()); } },
        { "texts.ser", [](ObjectWriter &w) { w.writeObject(fvtest::graphs::textCard()); } },
        { "matrix.ser", [](ObjectWriter &w) { w.writeObject(fvtest::graphs::matrixCard()); } },
        { "scalars.ser",
            [](ObjectWriter &w) {
                for (const auto &scalars : fvtest::graphs::scalars())
                    w.writeObject(scalars);
            } },
        { "vectors.ser",
            [](ObjectWriter &w) {
                for (const auto &card : fvtest::graphs::vectorCards())
                    w.writeObject(card);
            } },
        { "derived.ser",
            [](ObjectWriter &w) {
                w.writeObject(fvtest::graphs::derived());
                w.writeObject(fvtest::graphs::base());
            } },
        { "playoff.ser", [](ObjectWriter &w) { w.writeObject(fvtest::graphs::playoff()); } },
        { "reset.ser",
            [](ObjectWriter &w) {
                // One card object serves all three writes, since the writer knows a record by its
                // address. The reset makes it forget what it wrote, so the second write is a full
                // copy again, not a back reference. Best then follows without a reset, after the
                // card that refers to it.
                const auto card = fvtest::graphs::fullCard();
                w.writeObject(card);
                w.reset();
                w.writeObject(card);
                w.writeObject(card->Best);
            } },
    };
    for (const Case &c : cases) {
        // A fresh writer for each case, so no handle from one stream can turn into a back
        // reference in the next.
        ObjectWriter writer(fvtest::registry());
        c.write(writer);
        const QByteArray expected = reference::fixture(QLatin1String(c.fixture));
        EXPECT_EQ(writer.bytes(), expected) << c.fixture << ": " << firstDifference(writer.bytes(), expected);
    }
}

TEST(ObjectWriter, WritesTextsLongerThan65535BytesAsLongStrings)
{
    ObjectWriter writer(fvtest::registry());
    // The text takes 33000 * 2 + 3 = 66003 bytes, 0x101d3, which the two-byte length of an
    // ordinary string cannot hold.
    writer.writeObject(fvtest::graphs::textCard());
    // TC_LONGSTRING and an eight-byte length: 33000 two-byte characters and "end".
    EXPECT_TRUE(writer.bytes().contains(QByteArray::fromHex("7c00000000000101d3")));
}

TEST(ObjectWriter, RefusesWhatTheFileKindDoesNotHold)
{
    // Cards and holes are registered here, but of the platform classes only ArrayList and Date.
    // The card keeps its Holes in a JavaVector, so the write must throw on a class nested in the
    // graph, not on the card itself.
    const ClassRegistry withoutVector({ &fvtest::Card::storedForm(), &fvtest::Hole::storedForm() },
        { PlatformClass::ArrayList, PlatformClass::Date });
    ObjectWriter vectors(withoutVector);
    EXPECT_THROW(vectors.writeObject(fvtest::graphs::fullCard()), StreamError);

    ObjectWriter nodes(fvtest::registry());
    EXPECT_THROW(nodes.writeObject(std::make_shared<fvtest::Node>()), StreamError);
}

TEST(ObjectWriter, TheJdkReadsAnOldStreamWrittenBackInTheNewShape)
{
    // The file's Evolving has fields we dropped; ours has two it lacks.
    DescriptorMemo memo;
    const QByteArray ours
        = support::writeAll(support::readAll(reference::fixture("evolving.ser"), &memo), &memo);
    const auto jdk = reference::readWithJdk(ours);
    ASSERT_TRUE(jdk.has_value());
    EXPECT_EQ(jdk->dump,
        QStringLiteral("fvtest.Evolving#1{dropped=0, kept=7, droppedHole=null, droppedText=null}\n"));
}

TEST(ObjectWriter, TheJdkReadsAnArrayListWrittenBackAsAVector)
{
    const QByteArray original = reference::fixture("listholder.ser");
    DescriptorMemo memo;
    const QByteArray ours = support::writeAll(support::readAll(original, &memo), &memo);
    const auto jdkOriginal = reference::readWithJdk(original);
    const auto jdkOurs = reference::readWithJdk(ours);
    ASSERT_TRUE(jdkOriginal.has_value() && jdkOurs.has_value());
    QString expected = jdkOriginal->dump;
    // Only the container's class and its vector details may differ from the original dump; the
    // elements and their numbering must stay as they were.
    expected.replace(QStringLiteral("java.util.ArrayList#2["),
        QStringLiteral("java.util.Vector#2(capacity=2, increment=0)["));
    EXPECT_EQ(jdkOurs->dump, expected);
    // Every stream we write is a fixed point of the JDK.
    EXPECT_EQ(jdkOurs->written, ours) << firstDifference(jdkOurs->written, ours);
    // The field's declared type in the file stays; a new file declares our own.
    EXPECT_TRUE(ours.contains("Ljava/util/List;"));
    EXPECT_TRUE(support::writeAll(support::readAll(original)).contains("Ljava/util/Vector;"));
}
