// The search condition of the course database: the words of the typed text
// and the bound values, every typed character matching only itself.

#include "golf/shell/CourseSearchCondition.h"

#include <gtest/gtest.h>

using golf::CourseSearchCondition;

namespace {

// Handed to startsSearch() along with the typed text. It is long enough to be a search itself, so
// only the comparison with the hint keeps an untouched field from starting one.
const QString searchHint = QStringLiteral("Enter course name (at least 3 letters)");

} // namespace

TEST(CourseSearchCondition, TypedTextsGiveTheirWordsOrNoSearch)
{
    // The length is taken before blanks are trimmed: "ab " has three characters and searches for
    // the word "ab", while "ab" has two and does not. Three blanks are long enough but hold no
    // word.
    const struct Case
    {
        QString text;
        bool searches;
        QStringList words;
    } cases[] = {
        { QStringLiteral("  Old   Course "), true, { QStringLiteral("Old"), QStringLiteral("Course") } },
        { QStringLiteral("ab "), true, { QStringLiteral("ab") } },
        { QStringLiteral("ab"), false, {} },
        { QStringLiteral("   "), false, {} },
        { QStringLiteral("\t \n"), false, {} },
        { searchHint, false, {} },
        { QStringLiteral("Links Old"), true, { QStringLiteral("Links"), QStringLiteral("Old") } },
        { QStringLiteral("100%"), true, { QStringLiteral("100%") } },
        { QStringLiteral("O'Neill"), true, { QStringLiteral("O'Neill") } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CourseSearchCondition::startsSearch(c.text, searchHint), c.searches) << qPrintable(c.text);
        // The words matter only for texts that start a search, so the others are not split here.
        if (c.searches) {
            EXPECT_EQ(CourseSearchCondition(c.text, QStringLiteral("France")).getWords(), c.words)
                << qPrintable(c.text);
        }
    }
}

TEST(CourseSearchCondition, WildcardsAndTheEscapeAreSearchedLiterally)
{
    // The characters %, _ and ! get a ! in front, then the word is wrapped in %: "100%" becomes
    // "100!%" and then "%100!%%". Apostrophe and backslash stay as they are, since the value is
    // bound and ! is the escape.
    const struct Case
    {
        QString word;
        QString pattern;
    } cases[] = {
        { QStringLiteral("Old"), QStringLiteral("%Old%") },
        { QStringLiteral("100%"), QStringLiteral("%100!%%") },
        { QStringLiteral("a_b"), QStringLiteral("%a!_b%") },
        { QStringLiteral("x!y"), QStringLiteral("%x!!y%") },
        { QStringLiteral("O'Neill"), QStringLiteral("%O'Neill%") },
        { QStringLiteral("a\\b"), QStringLiteral("%a\\b%") },
    };
    for (const Case &c : cases)
        EXPECT_EQ(CourseSearchCondition::likePattern(c.word), c.pattern) << qPrintable(c.word);
}

TEST(CourseSearchCondition, EachWordAndTheCountryIsABoundValue)
{
    // Two words give two LIKE terms, with the country last. The values must come in the same order
    // as the question marks.
    const CourseSearchCondition condition(QStringLiteral("Old 'x"), QStringLiteral("United Kingdom"));
    EXPECT_EQ(condition.whereClause(),
        QStringLiteral("NAME LIKE ? ESCAPE '!' AND NAME LIKE ? ESCAPE '!' AND COUNTRY = ?"));
    EXPECT_EQ(condition.boundValues(),
        QStringList({ QStringLiteral("%Old%"), QStringLiteral("%'x%"), QStringLiteral("United Kingdom") }));
}
