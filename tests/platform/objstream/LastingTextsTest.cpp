#include "StreamBytes.h"
#include "StreamTestSupport.h"

#include "platform/objstream/LastingTexts.h"

#include <gtest/gtest.h>

using namespace platform::objstream;
using support::as;

TEST(LastingTexts, GivesEachTextOneSetOfCharactersThatItHolds)
{
    LastingTexts texts(64, 8);
    const QString first = texts.find(u"Yellow");
    const QString again = texts.find(QString::fromLatin1("Yellow"));
    EXPECT_EQ(first, QStringLiteral("Yellow"));
    EXPECT_EQ(again.constData(), first.constData());
    EXPECT_TRUE(texts.holds(first.constData()));
    const QString heap = QString::fromLatin1("Yellow");
    EXPECT_FALSE(texts.holds(heap.constData()));
    EXPECT_NE(texts.find(u"Red").constData(), first.constData());
}

TEST(LastingTexts, KeepsNoEmptyOrLongTextAndStopsWhenFull)
{
    LastingTexts texts(10, 2); // each text takes a terminating zero as well
    EXPECT_TRUE(texts.find(u"").isNull());
    EXPECT_TRUE(texts.find(QString(LastingTexts::MaxTextSize + 1, u'x')).isNull());
    EXPECT_FALSE(texts.find(u"Par").isNull());
    EXPECT_TRUE(texts.find(u"Blue-Black").isNull()) << "more characters than are left";
    EXPECT_FALSE(texts.find(u"SI").isNull());
    EXPECT_TRUE(texts.find(u"B").isNull()) << "more texts than it keeps";
    EXPECT_EQ(texts.find(u"Par"), QStringLiteral("Par")) << "a text it keeps is still found";
}

// The first record of the stream gets its own copy of the name; each one
// that refers to it again gets the lasting one. An empty text, which is
// never a lasting one, stays empty and not null.
TEST(LastingTexts, AreWhatTheReaderGivesForATextReferredToAgain)
{
    using namespace platform::objstream::protocol;
    using support::StreamBytes;
    StreamBytes stream;
    const auto hole = [&stream](auto &&name) {
        stream.u8(TC_OBJECT).ref(0).i32(4).i32(7).u8(1);
        name();
    };
    stream.u8(TC_OBJECT)
        .classDesc("fvtest.Hole", 800, SC_SERIALIZABLE,
            { { 'I', "Par" }, { 'I', "SI" }, { 'Z', "enabled" }, { 'L', "Name", "Ljava/lang/String;" } })
        .u8(TC_NULL)
        .i32(4)
        .i32(7)
        .u8(1)
        .text("Quarry Hole"); // handle 3, after the descriptor, its type string and the hole
    hole([&] { stream.ref(3); });
    hole([&] { stream.text(""); }); // handle 6
    hole([&] { stream.ref(6); });

    const auto objects = support::readAll(stream.bytes);
    ASSERT_EQ(objects.size(), 4u);
    const auto first = as<fvtest::Hole>(objects[0]);
    const auto second = as<fvtest::Hole>(objects[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getName(), QStringLiteral("Quarry Hole"));
    EXPECT_EQ(second->getName(), QStringLiteral("Quarry Hole"));
    EXPECT_FALSE(LastingTexts::process().holds(first->getName().constData()));
    EXPECT_TRUE(LastingTexts::process().holds(second->getName().constData()));
    const auto empty = as<fvtest::Hole>(objects[3]);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getName().isEmpty());
    EXPECT_FALSE(empty->getName().isNull());
}
