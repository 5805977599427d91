/*
 * Checks that a result carries either a value or a cause with its detail, and that both survive
 * being handed on. A small number parser supplies the results: parse makes the first one, and
 * parseTwice doubles its value or passes its failure on through outcome(). The table test goes
 * through that pair, while the other two tests build their results directly.
 */
#include "platform/Outcome.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class ReadCause { Done, Missing, Damaged };
using ReadOutcome = platform::Outcome<ReadCause>;
template <class T> using ReadResult = platform::Result<T, ReadCause>;

ReadResult<int> parse(const QString &text)
{
    if (text.isEmpty())
        return { ReadCause::Missing, QStringLiteral("nothing to read") };
    bool number = false;
    const int value = text.toInt(&number);
    if (!number)
        return { ReadCause::Damaged, QStringLiteral("\"%1\" is no number").arg(text) };
    return value;
}

// A failure passed on by a caller with other work to do first.
ReadResult<int> parseTwice(const QString &text)
{
    const ReadResult<int> first = parse(text);
    // The outcome carries cause and detail without a value, so this check has to come before the
    // dereference below.
    if (!first)
        return ReadResult<int>(first.outcome());
    return *first * 2;
}

TEST(Result, HoldsTheValueOrTheCauseWithItsDetail)
{
    struct Case
    {
        QString text;
        bool ok;
        ReadCause cause;
        int value;
        QString detail;
    };
    const Case cases[] = {
        { QStringLiteral("21"), true, ReadCause::Done, 42, QString() },
        { QString(), false, ReadCause::Missing, 0, QStringLiteral("nothing to read") },
        { QStringLiteral("x1"), false, ReadCause::Damaged, 0, QStringLiteral("\"x1\" is no number") },
    };
    for (const Case &c : cases) {
        const ReadResult<int> result = parseTwice(c.text);
        EXPECT_EQ(result.ok(), c.ok) << c.text.toStdString();
        EXPECT_EQ(bool(result), c.ok);
        EXPECT_EQ(result.cause(), c.cause);
        EXPECT_EQ(result.detail(), c.detail);
        EXPECT_EQ(result.outcome().ok(), c.ok);
        EXPECT_EQ(result.outcome().cause(), c.cause);
        // A failed result has no value to ask for, so the 0 in the failing rows is not compared;
        // "21" parses to 21 and is doubled to 42.
        if (c.ok)
            EXPECT_EQ(result.value(), c.value);
    }
}

TEST(Result, AFailedOutcomeCarriedOnStaysAFailure)
{
    const ReadResult<QString> carried(ReadOutcome(ReadCause::Damaged, QStringLiteral("offset 12")));
    EXPECT_FALSE(carried.ok());
    EXPECT_EQ(carried.cause(), ReadCause::Damaged);
    EXPECT_EQ(carried.detail(), QStringLiteral("offset 12"));
}

TEST(Result, GivesUpAValueThatCannotBeCopied)
{
    ReadResult<std::unique_ptr<int>> result(std::make_unique<int>(7));
    ASSERT_TRUE(result.ok());
    // The move makes the result an rvalue, so the pointer is moved out of it; a copy would not
    // compile.
    const std::unique_ptr<int> taken = std::move(result).value();
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, 7);
}

} // namespace
