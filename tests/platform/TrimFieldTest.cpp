/*
 * Checks by table that trimField cuts characters up to U+0020 from both ends of a text and leaves
 * the rest as typed.
 */
#include "platform/TrimField.h"

#include <gtest/gtest.h>

// Cutting stops at the first character above U+0020, so in "\x7f x \x7f" both spaces stay: they
// are inside the text.
TEST(TrimField, CutsCharactersUpToTheSpaceAtBothEndsOnly)
{
    struct Case
    {
        QString typed;
        QString kept;
    };
    // A null and an empty QString compare equal, so the blank rows do not tell which of them comes
    // back.
    const Case cases[] = {
        { QString(), QString() },
        { QStringLiteral(""), QString() },
        { QStringLiteral("   "), QString() },
        { QStringLiteral(" \t\r\n"), QString() },
        { QStringLiteral("Lee"), QStringLiteral("Lee") },
        { QStringLiteral("  Acme Golf \t\n"), QStringLiteral("Acme Golf") },
        // Inside the text nothing changes.
        { QStringLiteral("Ashby  Park"), QStringLiteral("Ashby  Park") },
        { QStringLiteral(" a \t b "), QStringLiteral("a \t b") },
        // Every control character counts as a blank, U+0020 the last of them.
        { QStringLiteral("\x01 a  b \x1f"), QStringLiteral("a  b") },
        { QString(QChar(0)) + QStringLiteral("x") + QChar(0), QStringLiteral("x") },
        { QStringLiteral("!x!"), QStringLiteral("!x!") },
        // Above U+0020: kept, blank or not.
        { QStringLiteral("\x7f x \x7f"), QStringLiteral("\x7f x \x7f") },
        { QChar(0x00a0) + QStringLiteral("x "), QChar(0x00a0) + QStringLiteral("x") },
        { QStringLiteral(" x") + QChar(0x2028), QStringLiteral("x") + QChar(0x2028) },
        { QStringLiteral(" \u00e9t\u00e9 "), QStringLiteral("\u00e9t\u00e9") },
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::trimField(c.typed), c.kept) << qPrintable(c.typed);
}
