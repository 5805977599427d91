/*
 * Checks number and date texts against those Java gives: floats and doubles as text, date patterns
 * translated to Qt's letters, and dates formatted and parsed with them. The date test depends on
 * the default locale, so it sets one first and leaves the C locale behind.
 */
#include "platform/JavaText.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

// Takes the exact bits, so a row does not depend on how a decimal literal is rounded; bits 1 give
// the smallest positive float.
float fromBits(std::uint32_t bits)
{
    return std::bit_cast<float>(bits);
}

} // namespace

// Expected texts were taken once from the installed JDK's Float.toString.
TEST(JavaText, FloatTextMatchesReferencePlatform)
{
    struct Case
    {
        float value;
        const char *text;
    };
    // Plain digits are used from 0.001 up to but not including 10^7, so 9999999.0 stays plain
    // while 1.0e7f and 1.0e-4f switch to an exponent. At least one digit follows the point, and
    // negative zero keeps its sign.
    const Case cases[] = {
        { 28.0f, "28.0" },
        { 12.3f, "12.3" },
        { 0.875f, "0.875" },
        { 1.0e7f, "1.0E7" },
        { 1.0e-4f, "1.0E-4" },
        { -0.0f, "-0.0" },
        { 0.0f, "0.0" },
        { 9999999.0f, "9999999.0" },
        { 0.001f, "0.001" },
        { 0.1f + 0.2f, "0.3" },
        { -2.5f, "-2.5" },
        { fromBits(1122472879u), "115.788445" },
        { fromBits(1011112562u), "0.0119844545" },
        { 3.4028235e38f, "3.4028235E38" },
        { fromBits(1u), "1.4E-45" },
        { 16777216.0f, "1.6777216E7" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::floatToString(c.value).toStdString(), c.text) << c.text;
}

TEST(JavaText, DoubleTextUsesTheSameLayout)
{
    EXPECT_EQ(platform::doubleToString(7.5), "7.5");
    EXPECT_EQ(platform::doubleToString(10.0), "10.0");
    EXPECT_EQ(platform::doubleToString(1.0e-5), "1.0E-5");
}

TEST(JavaText, PatternsMapToQtNotation)
{
    struct Case
    {
        const char *java;
        const char *qt;
    };
    // In the last row the spaces beside the quoted word move inside the quotes, which leaves the
    // formatted text the same.
    const Case cases[] = {
        { "dd MMM yyyy HH:mm a", "dd MMM yyyy HH:mm AP" },
        { "dd/MM/yyyy", "dd/MM/yyyy" },
        { "MMM yyyy", "MMM yyyy" },
        { "EEEE, d MMMM yyyy", "dddd, d MMMM yyyy" },
        { "yy 'at' HH", "yy' at 'HH" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::toQtDatePattern(c.java).toStdString(), c.qt) << c.java;
}

TEST(JavaText, DatesFormatAndParseInDefaultLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const qint64 ms = QDateTime(QDate(2024, 3, 5), QTime(14, 7)).toMSecsSinceEpoch();

    // HH stays on the 24-hour clock even beside a PM marker.
    EXPECT_EQ(platform::formatDate(ms, "dd MMM yyyy HH:mm a"), "05 Mar 2024 14:07 PM");
    EXPECT_EQ(platform::formatDate(ms, "EEEE, d MMMM yyyy"), "Tuesday, 5 March 2024");
    EXPECT_EQ(platform::formatDate(ms, "MMM yyyy"), "Mar 2024");

    const auto parsed = platform::parseDate("05/03/2024", "dd/MM/yyyy");
    ASSERT_TRUE(parsed.has_value());
    // The pattern has no time fields, so the result is local midnight.
    EXPECT_EQ(*parsed, QDateTime(QDate(2024, 3, 5), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_FALSE(platform::parseDate("not a date", "dd/MM/yyyy").has_value());
    QLocale::setDefault(QLocale::c());
}
