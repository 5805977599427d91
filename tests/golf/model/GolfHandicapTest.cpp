/*
 * Checks the parts that a handicap history is worked out with: the snapshot of a handicap, the
 * bands that say how far a score moves it, and the resets with their list. The snapshot keeps
 * exact figures and rounds only when it is read, and the bands work on such figures, so rounding
 * at the band edges is tested closely. The resets are shared objects that the list keeps in the
 * order added and walks with a cursor. That cursor starts before the first entry, and getNext must
 * succeed before getCurrent or deleteCurrent has an entry to work on.
 */
#include "golf/model/GolfHandicap.h"

#include "golf/model/GolfHandicapBands.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"

#include "HandicapTestSupport.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using golf::GolfHandicap;
using golf::GolfHandicapBands;
using golf::GolfHandicapReset;
using golf::GolfHandicapResetList;
using golf::GolfHandicapResetPtr;
using handicaptest::makePlayer;

namespace {

// The player may be null, which the filter test uses to get a reset that belongs to nobody.
GolfHandicapResetPtr resetOf(const golf::GolfPlayerPtr &player, qint64 date, float handicap)
{
    auto reset = std::make_shared<GolfHandicapReset>();
    reset->setPlayer(player);
    reset->setDate(date);
    reset->setHandicapReset(handicap);
    return reset;
}

} // namespace

TEST(GolfHandicap, NewSnapshotIsZero)
{
    const GolfHandicap h;
    EXPECT_EQ(h.getExactHandicap(), 0.0f);
    EXPECT_EQ(h.getExactHighest(), 0.0f);
    EXPECT_EQ(h.getExactLowest(), 0.0f);
    EXPECT_EQ(h.getValue(), 0);
}

// Both readings start from the exact figure: 12.46 shows as 12.5, but its whole handicap is 12.
// Rounding the displayed 12.5 again would give 13. Halves go up, so 12.5 gives 13, and -0.6 gives
// -1.
TEST(GolfHandicap, RoundsToOneDecimalAndToWholeHandicap)
{
    struct Case
    {
        float exact;
        float oneDecimal;
        int playing;
    };
    const Case cases[] = {
        { 12.5f, 12.5f, 13 },
        { 12.4f, 12.4f, 12 },
        { -0.6f, -0.6f, -1 },
        { 12.34f, 12.3f, 12 },
        { 12.46f, 12.5f, 12 },
        { 27.96f, 28.0f, 28 },
        { -10.0f, -10.0f, -10 },
        { 0.0f, 0.0f, 0 },
    };
    for (const auto &c : cases) {
        // The arguments are the exact, the highest and the lowest figure, in that order.
        const GolfHandicap h(c.exact, c.exact + 1.0f, c.exact - 1.0f);
        EXPECT_EQ(h.getValueFlt(), c.oneDecimal) << c.exact;
        EXPECT_EQ(h.getValue(), c.playing) << c.exact;
        EXPECT_EQ(h.getHighest(), GolfHandicap::roundToTenth(c.exact + 1.0f)) << c.exact;
        EXPECT_EQ(h.getLowest(), GolfHandicap::roundToTenth(c.exact - 1.0f)) << c.exact;
    }
}

// Every one-decimal figure reads back as itself, so showing a handicap never
// changes it.
TEST(GolfHandicap, OneDecimalFiguresAreTheirOwnRounding)
{
    // The loop covers -100.0 to 100.0 in steps of a tenth and compares without tolerance, so a
    // result one float step away already fails.
    for (int tenths = -1000; tenths <= 1000; ++tenths) {
        const float figure = float(tenths) / 10.0f;
        EXPECT_EQ(GolfHandicap::roundToTenth(figure), figure) << tenths;
    }
}

// Converting a float that does not fit into an int is undefined in C++, so these cases have to be
// caught before the conversion. No number gives 0, and figures beyond the range stop at the limits
// of int.
TEST(GolfHandicap, WholeHandicapOfNoNumberIsZero)
{
    EXPECT_EQ(GolfHandicap::roundToWhole(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(GolfHandicap::roundToWhole(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(GolfHandicap::roundToWhole(-1e20f), std::numeric_limits<int>::min());
}

TEST(GolfHandicap, CloneIsAnIndependentCopy)
{
    const GolfHandicap original(12.3f, 14.0f, 10.1f);
    const auto copy = original.clone();
    // setHandicap changes the exact figure alone. The lowest stays at 10.1 although 1.0 is below
    // it, so whoever sets a handicap has to keep the extremes in step.
    copy->setHandicap(1.0f);
    EXPECT_EQ(original.getExactHandicap(), 12.3f);
    EXPECT_EQ(copy->getExactHighest(), 14.0f);
    EXPECT_EQ(copy->getExactLowest(), 10.1f);
}

// The first argument is the sex: 0 gives a maximum of 28.0 and 1 gives 36.0, while the minimum is
// the same for both.
TEST(GolfHandicapBands, MaximumFollowsSex)
{
    EXPECT_EQ(GolfHandicapBands(0, 0).getMax(), 28.0f);
    EXPECT_EQ(GolfHandicapBands(1, 0).getMax(), 36.0f);
    EXPECT_EQ(GolfHandicapBands(0, 0).getMin(), -10.0f);
    EXPECT_EQ(GolfHandicapBands(1, 0).getMin(), -10.0f);
}

// The rows sit on both sides of each band edge, such as 12.4 with 0.2 and 12.5 with 0.3. These are
// the men's bands, yet they go on above the maximum of 28.0, so that a man who starts at 30.0 can
// still be cut. At or below -10.0 and above the last band the cut is 0.0.
TEST(GolfHandicapBands, CutFollowsTheBandOfTheHandicap)
{
    const GolfHandicapBands bands(0, 0);
    struct Case
    {
        float handicap;
        float cut;
    };
    const Case cases[] = {
        { -10.0f, 0.0f },
        { -10.5f, 0.0f },
        { -9.9f, 0.1f },
        { 5.4f, 0.1f },
        { 5.5f, 0.2f },
        { 12.4f, 0.2f },
        { 12.5f, 0.3f },
        { 20.4f, 0.3f },
        { 20.5f, 0.4f },
        { 28.4f, 0.4f },
        { 28.5f, 0.5f },
        { 36.4f, 0.5f },
        { 36.44f, 0.0f },
        { 40.0f, 0.0f },
    };
    for (const auto &c : cases)
        EXPECT_EQ(bands.getUnderAdjustment(c.handicap), c.cut) << c.handicap;
}

// Here diff is negative for strokes over the standard, so -3 means three over. A score at the edge
// of the buffer changes nothing and one stroke more gives 0.1: at 15.0, -2 gives 0.0 and -3 gives
// 0.1. At the minimum of -10.0 even nine over raise nothing.
TEST(GolfHandicapBands, IncreaseOnlyBeyondTheBuffer)
{
    const GolfHandicapBands bands(1, 0);
    struct Case
    {
        float handicap;
        int diff;
        float increase;
    };
    const Case cases[] = {
        { 3.0f, 0, 0.0f },
        { 3.0f, -1, 0.1f },
        { 10.0f, -1, 0.0f },
        { 10.0f, -2, 0.1f },
        { 15.0f, -2, 0.0f },
        { 15.0f, -3, 0.1f },
        { 25.0f, -3, 0.0f },
        { 25.0f, -4, 0.1f },
        { 30.0f, -4, 0.0f },
        { 30.0f, -5, 0.1f },
        { 30.0f, 3, 0.0f },
        { -10.0f, -9, 0.0f },
    };
    for (const auto &c : cases)
        EXPECT_EQ(bands.getOverAdjustment(c.handicap, c.diff), c.increase) << c.handicap << " " << c.diff;
}

// Between two bands (12.44 .. 12.46) lies no one-decimal handicap, but a
// figure typed with two decimals would stay there for ever; it takes the band
// of the one decimal it shows.
TEST(GolfHandicapBands, FigureBetweenBandsTakesTheBandItShows)
{
    const GolfHandicapBands bands(0, 0);
    struct Case
    {
        float handicap;
        float cut;
        float increase;
    };
    const Case cases[] = {
        { 12.45f, 0.3f, 0.1f },
        { 12.44f, 0.2f, 0.1f },
        { 12.46f, 0.3f, 0.1f },
        { 5.44f, 0.1f, 0.1f },
        { 20.46f, 0.4f, 0.1f },
        { 28.45f, 0.5f, 0.1f },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bands.getUnderAdjustment(c.handicap), c.cut) << c.handicap;
        // Nine over is beyond the buffer of each band in the table, so an increase of 0.0 could
        // only mean that no band was found.
        EXPECT_EQ(bands.getOverAdjustment(c.handicap, -9), c.increase) << c.handicap;
    }
}

TEST(GolfHandicapReset, NewResetHasAPlayerTheCurrentDateAndZero)
{
    // The clock is read before and after the reset is made, because its date can only be held
    // between two readings and not compared with one value.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const GolfHandicapReset reset;
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    ASSERT_NE(reset.getPlayer(), nullptr);
    EXPECT_EQ(reset.getHandicapReset(), 0.0f);
    EXPECT_GE(reset.getHandicapApplyDate(), before);
    EXPECT_LE(reset.getHandicapApplyDate(), after);
}

TEST(GolfHandicapReset, ReadsTheFigureFromText)
{
    GolfHandicapReset reset;
    reset.setHandicapReset(QStringLiteral("16.7"));
    EXPECT_EQ(reset.getHandicapReset(), 16.7f);
    reset.setHandicapReset(QStringLiteral(" -2 "));
    EXPECT_EQ(reset.getHandicapReset(), -2.0f);
    // Each refused text throws and leaves the -2.0 from the last good call in place. A decimal
    // comma is refused, and so are "nan" and "inf", which would otherwise spoil every figure
    // worked out after the reset.
    for (const char *text : { "", "abc", "12,5", "nan", "inf" }) {
        EXPECT_THROW(reset.setHandicapReset(QString::fromLatin1(text)), std::invalid_argument) << text;
        EXPECT_EQ(reset.getHandicapReset(), -2.0f) << text;
    }
}

// A clone gets a player object of its own with the same name, so the pointers differ. amend takes
// over the other reset's player pointer instead, and from then on both resets refer to one player.
TEST(GolfHandicapReset, CloneCopiesThePlayerAndAmendSharesIt)
{
    const auto player = makePlayer(QStringLiteral("Ann"), QStringLiteral("Lee"), 1, 20.0f, false);
    const auto reset = resetOf(player, handicaptest::Start, 18.2f);

    const auto copy = reset->clone();
    EXPECT_NE(copy->getPlayer(), player);
    EXPECT_EQ(copy->getPlayer()->getFullName(true), QStringLiteral("Lee, Ann"));
    EXPECT_EQ(copy->getHandicapApplyDate(), handicaptest::Start);
    EXPECT_EQ(copy->getHandicapReset(), 18.2f);

    copy->setDate(handicaptest::Start + handicaptest::Day);
    copy->setHandicapReset(17.0f);
    EXPECT_EQ(reset->getHandicapApplyDate(), handicaptest::Start);

    reset->amend(*copy);
    EXPECT_EQ(reset->getPlayer(), copy->getPlayer());
    EXPECT_EQ(reset->getHandicapApplyDate(), handicaptest::Start + handicaptest::Day);
    EXPECT_EQ(reset->getHandicapReset(), 17.0f);
}

// The later reset is added first and stays first, since this list does not sort by date. Code that
// needs date order has to sort for itself.
TEST(GolfHandicapResetList, CursorWalksTheResetsInTheOrderAdded)
{
    const auto player = makePlayer(QStringLiteral("Ann"), QStringLiteral("Lee"), 1, 20.0f, false);
    GolfHandicapResetList list;
    EXPECT_FALSE(list.getNext());
    const auto later = resetOf(player, handicaptest::Start + handicaptest::Day, 18.0f);
    const auto earlier = resetOf(player, handicaptest::Start, 19.0f);
    EXPECT_TRUE(list.add(later));
    EXPECT_TRUE(list.add(earlier));

    ASSERT_TRUE(list.setFirst());
    EXPECT_EQ(list.getCurrent(), nullptr);
    ASSERT_TRUE(list.getNext());
    EXPECT_EQ(list.getCurrent(), later);
    ASSERT_TRUE(list.getNext());
    EXPECT_EQ(list.getCurrent(), earlier);
    EXPECT_FALSE(list.getNext());
    EXPECT_FALSE(list.getNext());

    EXPECT_TRUE(list.getItem(0));
    EXPECT_EQ(list.getCurrent(), later);
    EXPECT_FALSE(list.getItem(2));
    EXPECT_EQ(list.get(1), earlier);
    EXPECT_THROW(list.get(2), std::out_of_range);
    EXPECT_EQ(list.size(), 2);
}

// Deleting moves the following resets down by one, so the next getNext has to give the reset that
// slid into the gap. After 0.0 is deleted, 1.0 is at index 0; moving on to index 1 would skip it.
TEST(GolfHandicapResetList, DeletingThroughTheCursorVisitsEveryReset)
{
    const auto player = makePlayer(QStringLiteral("Ann"), QStringLiteral("Lee"), 1, 20.0f, false);
    GolfHandicapResetList list;
    for (int i = 0; i < 4; ++i)
        list.add(resetOf(player, handicaptest::Start + i, float(i)));

    std::vector<float> seen;
    list.setFirst();
    while (list.getNext()) {
        seen.push_back(list.getCurrent()->getHandicapReset());
        if (int(list.getCurrent()->getHandicapReset()) % 2 == 0) {
            EXPECT_TRUE(list.deleteCurrent());
        }
    }
    EXPECT_EQ(seen, (std::vector<float> { 0.0f, 1.0f, 2.0f, 3.0f }));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.get(0)->getHandicapReset(), 1.0f);
    EXPECT_EQ(list.get(1)->getHandicapReset(), 3.0f);
    list.setFirst();
    // After setFirst the cursor is before the first reset, so there is nothing to delete and the
    // call returns false.
    EXPECT_FALSE(list.deleteCurrent());
}

// A clone of the player matches although it is another object. The name is compared with regard to
// case, so "ann" does not match, and a shared last name is not enough. A reset without a player is
// passed over.
TEST(GolfHandicapResetList, FilteredCopyMatchesThePlayerByName)
{
    const auto ann = makePlayer(QStringLiteral("Ann"), QStringLiteral("Lee"), 1, 20.0f, false);
    const auto annCopy = ann->clone();
    const auto lowerAnn = makePlayer(QStringLiteral("ann"), QStringLiteral("Lee"), 1, 20.0f, false);
    const auto bob = makePlayer(QStringLiteral("Bob"), QStringLiteral("Lee"), 0, 10.0f, false);

    GolfHandicapResetList list;
    const auto first = resetOf(ann, handicaptest::Start + 5, 1.0f);
    const auto ofCopy = resetOf(annCopy, handicaptest::Start, 2.0f);
    const auto cancelled = resetOf(nullptr, handicaptest::Start, 3.0f);
    list.add(first);
    list.add(resetOf(lowerAnn, handicaptest::Start, 4.0f));
    list.add(ofCopy);
    list.add(cancelled);
    list.add(resetOf(bob, handicaptest::Start, 5.0f));

    const GolfHandicapResetList filtered(*ann, list);
    ASSERT_EQ(filtered.size(), 2);
    // The filtered list holds the same reset objects, in the order added and not by date, and the
    // source list keeps all five.
    EXPECT_EQ(filtered.get(0), first);
    EXPECT_EQ(filtered.get(1), ofCopy);
    EXPECT_EQ(list.size(), 5);
}
