/*
 * Checks the rules for handicap allowances, tie codes, summary texts and typed fields by calling
 * them directly, without opening a dialog. Several tests run a table of cases through a rule, and
 * some feed the result into the opposite rule to see what a stored value looks like after a round
 * trip. The tests share no state, so a new case is usually just a new row.
 */
#include "golf/competitions/CompetitionBasicRules.h"
#include "golf/competitions/CompetitionTextRules.h"
#include "golf/competitions/HcapMultSelectorRules.h"
#include "golf/competitions/TieResolutionRules.h"
#include "golf/model/GolfCompetition.h"

#include <gtest/gtest.h>

#include <optional>

using namespace golf;

using Choice = HcapMultSelectorRules::Choice;

// Each text goes through parse, then choiceFor and text. " 0.9 " becomes 0.9f, equals none of the
// fixed fractions, so the button is Other, and it is written back as "0.9".
TEST(HcapMultSelectorRules, TextsBecomeTheStoredAllowanceAndItsButton)
{
    struct Case
    {
        const char *text;
        std::optional<float> value;
        Choice shownAs;
        const char *reloadedText;
    };
    // Whole values are written back with a decimal, "1" as "1.0". For "-0" the value check cannot
    // see the sign, because -0.0f equals 0.0f; the text "0.0" shows that it is dropped.
    const Case cases[] = {
        { " 0.9 ", 0.9f, Choice::Other, "0.9" },
        { "0.875", 0.875f, Choice::SevenEighths, "0.875" },
        { "0.75", 0.75f, Choice::ThreeQuarters, "0.75" },
        { "1", 1.0f, Choice::Full, "1.0" },
        { "\t1.25\n", 1.25f, Choice::Other, "1.25" },
        { "0", 0.0f, Choice::Other, "0.0" },
        { "-0", 0.0f, Choice::Other, "0.0" },
        { ".5", 0.5f, Choice::Other, "0.5" },
        { "5e-1", 0.5f, Choice::Other, "0.5" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<float> value = HcapMultSelectorRules::parse(QString::fromLatin1(c.text));
        // An empty optional must not be dereferenced below, so a failed parse ends the test here.
        ASSERT_EQ(value, c.value);
        EXPECT_EQ(HcapMultSelectorRules::choiceFor(*value), c.shownAs);
        EXPECT_EQ(HcapMultSelectorRules::text(*value), QString::fromLatin1(c.reloadedText));
    }
}

// Refused input gives nullopt and not 0, which is a valid allowance. "1e39" is a proper number but
// exceeds the float range of about 3.4e38, and "0x1p3" is 8 in hexadecimal notation, which is not
// taken either.
TEST(HcapMultSelectorRules, OnlyFiniteAllowancesOfZeroOrMoreAreTaken)
{
    for (const char *text : { "abc", "", " ", "NaN", "nan", "Infinity", "-Infinity", "-1", "-0.5", "1e39",
             "0x1p3", "1,5", "0.9 0.1" }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(HcapMultSelectorRules::parse(QString::fromLatin1(text)), std::nullopt);
    }
}

TEST(HcapMultSelectorRules, FixedChoicesHaveTheirFractions)
{
    // 1, 7/8 and 3/4 are exact in binary, so comparing floats with == is reliable here.
    EXPECT_EQ(HcapMultSelectorRules::fixedValue(Choice::Full), 1.0f);
    EXPECT_EQ(HcapMultSelectorRules::fixedValue(Choice::SevenEighths), 0.875f);
    EXPECT_EQ(HcapMultSelectorRules::fixedValue(Choice::ThreeQuarters), 0.75f);
    // Other stands for any remaining value, so it has no fraction of its own.
    EXPECT_EQ(HcapMultSelectorRules::fixedValue(Choice::Other), std::nullopt);
    EXPECT_EQ(HcapMultSelectorRules::choiceFor(0.8749f), Choice::Other) << "compared exactly";
}

// The two boxes read the same codes differently. A stored 1, play off, comes back as 1 from the
// place box, but the other box shows it as AllowTies and returns 2. The unknown code 3 falls back
// to AllowTies in both and so returns as 2.
TEST(TieResolutionRules, EachBoxShowsAndReturnsItsCodes)
{
    using Button = TieResolutionRules::Button;
    // place and other are the buttons shown for the stored code; placeBack and otherBack are the
    // codes those buttons give when read again.
    struct Case
    {
        int stored;
        Button place;
        int placeBack;
        Button other;
        int otherBack;
    };
    const Case cases[] = {
        { GolfCompetition::TIE_COUNT_BACK, Button::CountBack, 0, Button::CountBack, 0 },
        { GolfCompetition::TIE_PLAY_OFF, Button::PlayOff, 1, Button::AllowTies, 2 },
        { GolfCompetition::TIE_ALLOW_TIES, Button::AllowTies, 2, Button::AllowTies, 2 },
        { 3, Button::AllowTies, 2, Button::AllowTies, 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(TieResolutionRules::placeButton(c.stored), c.place);
        EXPECT_EQ(TieResolutionRules::placeRule(TieResolutionRules::placeButton(c.stored)), c.placeBack);
        EXPECT_EQ(TieResolutionRules::otherButton(c.stored), c.other);
        EXPECT_EQ(TieResolutionRules::otherRule(TieResolutionRules::otherButton(c.stored)), c.otherBack);
    }
}

// The text joins two independent settings: the type gives the first words, the format gives
// "League" or "Competition" at the end.
TEST(CompetitionBasicRules, TypeTextForEachTypeAndFormat)
{
    struct Case
    {
        golf::CompType type;
        GolfCompetition::LeagueCumulative format;
        const char *text;
    };
    const Case cases[] = {
        { GolfCompetition::STROKE_PLAY, GolfCompetition::LEAGUE, "Stroke Play League" },
        { GolfCompetition::STABLEFORD, GolfCompetition::LEAGUE, "Stableford League" },
        { GolfCompetition::STROKE_PLAY, GolfCompetition::CUMULATIVE, "Stroke Play Competition" },
        { GolfCompetition::STABLEFORD, GolfCompetition::CUMULATIVE, "Stableford Competition" },
    };
    for (const Case &c : cases) {
        GolfCompetition competition;
        competition.setType(c.type);
        competition.setLeagueCumulative(c.format);
        EXPECT_EQ(CompetitionBasicRules::textsOf(competition).type, QString::fromLatin1(c.text));
    }
}

// Complete and Players swap places between the layouts, while the six rows in the loop appear in
// both.
TEST(CompetitionBasicRules, CompleteOnlyWideAndCompetitorsOnlyNarrow)
{
    using Layout = CompetitionBasicRules::Layout;
    using Row = CompetitionBasicRules::Row;
    EXPECT_TRUE(CompetitionBasicRules::shows(Layout::Wide, Row::Complete));
    EXPECT_FALSE(CompetitionBasicRules::shows(Layout::Narrow, Row::Complete));
    EXPECT_TRUE(CompetitionBasicRules::shows(Layout::Narrow, Row::Players));
    EXPECT_FALSE(CompetitionBasicRules::shows(Layout::Wide, Row::Players));
    for (Row row : { Row::CompName, Row::StartDate, Row::EndDate, Row::Holes, Row::Rounds, Row::Type }) {
        EXPECT_TRUE(CompetitionBasicRules::shows(Layout::Wide, row));
        EXPECT_TRUE(CompetitionBasicRules::shows(Layout::Narrow, row));
    }

    GolfCompetition competition;
    competition.setName(QStringLiteral("Spring Cup"));
    // A new competition counts as open, and its empty counts read "0" instead of staying blank.
    EXPECT_EQ(CompetitionBasicRules::textsOf(competition).complete, QStringLiteral("No"));
    EXPECT_EQ(CompetitionBasicRules::textsOf(competition).players, QStringLiteral("0"));
    EXPECT_EQ(CompetitionBasicRules::textsOf(competition).rounds, QStringLiteral("0"));
    competition.setClosed(true);
    // The texts are fetched again after setClosed, so "Yes" has to come from the changed flag.
    EXPECT_EQ(CompetitionBasicRules::textsOf(competition).complete, QStringLiteral("Yes"));
    EXPECT_EQ(CompetitionBasicRules::textsOf(competition).compName, QStringLiteral("Spring Cup"));
}

TEST(CompetitionTextRules, TrimsBlanksAndControlCharactersAtBothEnds)
{
    EXPECT_EQ(
        CompetitionTextRules::trimField(QStringLiteral("  Acme Golf \t\n")), QStringLiteral("Acme Golf"));
    // Only the ends are trimmed; the two blanks between a and b stay. The blank after \x01 also
    // ends the escape, which would otherwise take the a as a hex digit.
    EXPECT_EQ(CompetitionTextRules::trimField(QStringLiteral("\x01 a  b \x1f")), QStringLiteral("a  b"));
    EXPECT_EQ(CompetitionTextRules::trimField(QStringLiteral("   ")), QString());
    // The no-break space, 0x00a0, lies above the blank, 0x20, and therefore stays.
    // QString::trimmed() would remove it, so it cannot stand in for this rule.
    EXPECT_EQ(CompetitionTextRules::trimField(QString(QChar(0x00a0)) + QStringLiteral("x")),
        QString(QChar(0x00a0)) + QStringLiteral("x"))
        << "only characters up to the blank are trimmed";
}

// Nothing is trimmed here: " 7" and "7 " are refused, so blanks have to be removed beforehand. A
// leading zero does not mean octal, and "07" is 7.
TEST(CompetitionTextRules, WholeNumbersAreDigitsWithAnOptionalMinus)
{
    struct Case
    {
        const char *text;
        std::optional<int> value;
    };
    // 2147483647 is the largest 32-bit int; one more gives nullopt instead of wrapping round to a
    // negative number.
    const Case cases[] = {
        { "07", 7 },
        { "-3", -3 },
        { "0", 0 },
        { "2147483647", 2147483647 },
        { "2147483648", std::nullopt },
        { " 7", std::nullopt },
        { "7 ", std::nullopt },
        { "+7", std::nullopt },
        { "1.0", std::nullopt },
        { "", std::nullopt },
        { "-", std::nullopt },
        { "abc", std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CompetitionTextRules::wholeNumber(QString::fromLatin1(c.text)), c.value);
    }
}
