/*
 * Builds small graphs of cards, holes and scalar records in memory, with values at the edges: null
 * beside empty, shared beside merely equal, smallest and largest numbers. Two local helpers fill a
 * hole list and wrap it in a card; the other functions assemble their records directly. Sharing is
 * expressed by storing one shared_ptr in several places, so pointer identity is as much a part of
 * a graph as its values. Calls build new records and keep nothing between them.
 */
#include "Graphs.h"

#include <limits>

namespace fvtest::graphs {

namespace {

// Appends to the list it is given and returns that same pointer, so the caller chooses the list's
// initial capacity. For i = 4 the hole is H4 with second argument 3 + 4 % 3 = 4.
platform::JavaVectorPtr<HolePtr> numberedHoles(platform::JavaVectorPtr<HolePtr> holes, int count)
{
    for (int i = 1; i <= count; ++i)
        holes->add(std::make_shared<Hole>(QStringLiteral("H%1").arg(i), 3 + i % 3, i, 1.0f, true));
    return holes;
}

CardPtr holesCard(platform::JavaVectorPtr<HolePtr> holes, qint64 played)
{
    auto card = std::make_shared<Card>();
    card->Holes = std::move(holes);
    card->Played = played;
    return card;
}

} // namespace

// U+00E9 takes two bytes in modified UTF-8, so the text needs 33000 * 2 + 3 = 66003 bytes. That
// exceeds the 65535 a 16-bit length can hold and forces the long string form.
QString longText()
{
    return QString(33000, QChar(0x00e9)) + QStringLiteral("end");
}

CardPtr fullCard()
{
    // This one hole goes into Best, Holes, HoleArray and Extras. The second Ridge in Extras has
    // equal values but is a separate object, so merging by value would change the graph.
    const auto shared = std::make_shared<Hole>(QStringLiteral("Ridge"), 4, 7, 0.875f, true);
    auto card = std::make_shared<Card>();
    card->Title = QStringLiteral("Medal round");
    card->alias = QStringLiteral("Sunday");
    card->Best = shared;
    card->Holes = std::make_shared<platform::JavaVector<HolePtr>>();
    card->Holes->add(shared);
    card->Holes->add(std::make_shared<Hole>(QStringLiteral("Dell"), 3, 18, 1.0f, false));
    card->Holes->add(std::make_shared<Hole>(QString(), 5, 1, -0.5f, true));
    card->HoleArray
        = std::vector<HolePtr> { std::make_shared<Hole>(QStringLiteral("Brook"), 4, 2, 0.75f, true), shared,
              nullptr };
    card->Scores = std::vector<qint32> { 4, 3, 5, -1, 0, std::numeric_limits<qint32>::max() };
    card->Played = 1262347200000LL;
    card->Applied = -86400000LL;
    // QStringLiteral("") is empty but not null, while QString() is null; the two must stay
    // distinct.
    card->Lines = std::vector<QString> { QStringLiteral("Medal round"), QStringLiteral(""), QString(),
        QStringLiteral("Sunday") };
    card->Photo = std::vector<qint8> { 0, 1, -1, 127, -128 };
    card->Extras = std::make_shared<platform::JavaVector<HolePtr>>();
    card->Extras->add(shared);
    card->Extras->add(std::make_shared<Hole>(QStringLiteral("Ridge"), 4, 7, 0.875f, true));
    card->order = u'P';
    return card;
}

CardPtr nullCard()
{
    auto card = std::make_shared<Card>();
    // Played is set even here because the reader refuses a null date in that field.
    card->Played = 0;
    return card;
}

CardPtr textCard()
{
    auto card = std::make_shared<Card>();
    card->Title = longText();
    card->alias = QStringLiteral("Ljava/lang/String;");
    // The explicit length 3 keeps the zero character inside the text, and U+1F600 becomes a
    // surrogate pair in a QString. The last entry is spelled like the type string of a String
    // field.
    card->Lines = std::vector<QString> { QStringLiteral(""), QString(QChar(0x00e9)), QString(QChar(0x00df)),
        QString::fromUcs4(U"\U0001F600"), QString::fromUtf16(u"a\u0000b", 3),
        QStringLiteral("Ljava/lang/String;") };
    card->Played = 1;
    return card;
}

CardPtr matrixCard()
{
    auto card = std::make_shared<Card>();
    std::vector<qint32> scores(83 * 100);
    // The 8300 values run from -4000000 through zero at index 4000 up to 4299000.
    for (std::size_t i = 0; i < scores.size(); ++i)
        scores[i] = qint32(i) * 1000 - 4000000;
    card->Scores = std::move(scores);
    card->Played = 2;
    return card;
}

std::vector<std::shared_ptr<Scalars>> scalars()
{
    auto make = [](qint8 b, char16_t c, qint16 s, qint32 i, qint64 j, float f, double d, bool z) {
        auto value = std::make_shared<Scalars>();
        value->b = b;
        value->c = c;
        value->s = s;
        value->i = i;
        value->j = j;
        value->f = f;
        value->d = d;
        value->z = z;
        return value;
    };
    // A comparison needs care here: -0.0f equals 0.0f under ==, and NaN does not equal itself.
    return { make(-128, u'\u00e9', -32768, std::numeric_limits<qint32>::min(),
                 std::numeric_limits<qint64>::min(), -12.375f, -0.1, true),
        make(127, u'\uffff', 32767, std::numeric_limits<qint32>::max(), std::numeric_limits<qint64>::max(),
            -0.0f, std::numeric_limits<double>::infinity(), false),
        make(0, u'\0', 0, 0, 0, std::numeric_limits<float>::quiet_NaN(),
            std::numeric_limits<double>::quiet_NaN(), false) };
}

std::vector<CardPtr> vectorCards()
{
    using Holes = platform::JavaVector<HolePtr>;
    const auto eleven = numberedHoles(std::make_shared<Holes>(), 11);
    auto fiveByThree = std::make_shared<Holes>(5);
    // Set before any hole is added, because the sixth one outgrows the capacity of 5;
    // java.util.Vector would then grow by 3 to 8 instead of doubling to 10.
    fiveByThree->setCapacityIncrement(3);
    return { holesCard(numberedHoles(std::make_shared<Holes>(), 3), 10), holesCard(eleven, 11),
        holesCard(numberedHoles(fiveByThree, 6), 12), holesCard(std::make_shared<Holes>(0), 13),
        holesCard(eleven, 14) };
}

std::shared_ptr<Derived> derived()
{
    auto value = std::make_shared<Derived>();
    value->BaseCount = 3;
    value->BaseName = QStringLiteral("base");
    value->DerivedCount = -7;
    value->Extra = std::make_shared<Hole>(QStringLiteral("Spur"), 4, 9, 1.0f, true);
    return value;
}

std::shared_ptr<Base> base()
{
    auto value = std::make_shared<Base>();
    value->BaseCount = 1;
    value->BaseName = QStringLiteral("alone");
    return value;
}

std::shared_ptr<Playoff> playoff()
{
    auto value = std::make_shared<Playoff>();
    value->winner = std::make_shared<Hole>(QStringLiteral("Winner"), 4, 1, 1.0f, true);
    value->players = std::make_shared<platform::JavaVector<HolePtr>>();
    // The winner is the same object as the first player, not a copy.
    value->players->add(value->winner);
    value->players->add(std::make_shared<Hole>(QStringLiteral("Second"), 4, 2, 1.0f, true));
    return value;
}

} // namespace fvtest::graphs
