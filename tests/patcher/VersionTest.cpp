/*
 * Fixes the text forms of a version, the digit count behind their padding, and equality. The first
 * two go through tables of numbers and expected results.
 */
#include "patcher/Version.h"

#include <gtest/gtest.h>

using patcher::Version;

// The widths are minimums and nothing is cut off: patch 5 becomes 005, while patch 1234 and major
// 123 keep all their digits.
TEST(Version, TextFormsPadMajorAndReleaseToTwoDigitsAndPatchToThree)
{
    const struct Case
    {
        Version version;
        const char *text;
        const char *dotted;
    } cases[] = {
        { { 1, 2, 3 }, "1-2-3", "01.02.003" },
        { { 10, 11, 123 }, "10-11-123", "10.11.123" },
        { { 1, 0, 1234 }, "1-0-1234", "01.00.1234" },
        { { 1, 0, 5 }, "1-0-5", "01.00.005" },
        { { 0, 0, 0 }, "0-0-0", "00.00.000" },
        { { 123, 4, 56 }, "123-4-56", "123.04.056" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.version.toString().toStdString(), c.text);
        EXPECT_EQ(c.version.toDotString().toStdString(), c.dotted);
    }
}

// Covers both sides of a new digit, as in 99 and 100, and the ends of the range: 0 counts as one
// digit, and the largest qint32 as ten.
TEST(Version, PaddingCountsTheDigitsOfTheNumber)
{
    const struct Case
    {
        qint32 number;
        int places;
        const char *padded3;
    } cases[] = {
        { 0, 1, "000" },
        { 9, 1, "009" },
        { 10, 2, "010" },
        { 99, 2, "099" },
        { 100, 3, "100" },
        { 1234, 4, "1234" },
        { 2147483647, 10, "2147483647" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Version::getPlaces(c.number), c.places) << c.number;
        EXPECT_EQ(Version::convertDP(c.number, 3).toStdString(), c.padded3);
    }
}

TEST(Version, EqualWhenAllThreeNumbersAre)
{
    const Version v(1, 0, 5);
    EXPECT_TRUE(v.equals(Version(1, 0, 5)));
    // Each of these differs from 1.0.5 in one number, so leaving any of the three out of the
    // comparison fails here.
    for (const Version &other : { Version(2, 0, 5), Version(1, 1, 5), Version(1, 0, 6) })
        EXPECT_FALSE(v.equals(other)) << other.toString().toStdString();
}
