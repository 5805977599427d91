/*
 * Checks the rules behind the score card panel and the card list without opening a window. The
 * panel rules are given a card built by card(), change or add up its holes, and the result is read
 * back from the same card. The list rules are asked about default marks, icon tips, positions and
 * what a mode allows.
 */
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/screens/courses/CourseCardListRules.h"
#include "golf/screens/courses/CourseCardPanelRules.h"

#include <gtest/gtest.h>

#include <set>

namespace golf {

namespace {

using Rules = CourseCardPanelRules;

// Par 3, 4, 5 in turn; yards 100 x hole number.
GolfCourseCardPtr card(const std::set<int> &excluded = {})
{
    auto made = std::make_shared<GolfCourseCard>();
    for (int h = 1; h <= 18; ++h) {
        // Holes 1, 2 and 3 get par 3, 4 and 5, then hole 4 starts again at 3, so a nine adds up to
        // 36.
        made->getHoles()->setHolePar(h, 3 + (h - 1) % 3);
        // Holes 10 to 18 would pass 999, so they stop there.
        made->getHoles()->setHoleYards(h, 100 * h > 999 ? 999 : 100 * h);
        made->getHoles()->setHoleSI(h, h);
        made->getHoles()->setHoleIncluded(h, excluded.count(h) == 0);
    }
    return made;
}

} // namespace

TEST(CourseCardPanelRules, SumsLeaveOutExcludedHoles)
{
    struct Case
    {
        const char *what;
        std::set<int> excluded;
        // Order of the figures: par out, in and total, then yards out, in and total. Leaving out
        // hole 5 (par 4, 500 yards) turns 36 into 32 and 4500 into 4000.
        Rules::Sums sums;
    };
    // Out yards 100..900 = 4500; in yards 999 x 9 = 8991.
    const Case cases[] = {
        { "all holes", {}, { 36, 36, 72, 4500, 8991, 13491 } },
        { "hole 5 left out", { 5 }, { 32, 36, 68, 4000, 8991, 12991 } },
        { "back nine left out", { 10, 11, 12, 13, 14, 15, 16, 17, 18 }, { 36, 0, 36, 4500, 0, 4500 } },
        { "holes 1 and 18 left out", { 1, 18 }, { 33, 31, 64, 4400, 7992, 12392 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rules::sums(*card(c.excluded)), c.sums) << c.what;
}

TEST(CourseCardPanelRules, TypedValuesReachTheHoleOnlyWhenItTakesThem)
{
    struct Case
    {
        Rules::Column column;
        const char *typed;
        // Either the typed number or, when the text is refused, the value the hole started with.
        int expected;
    };
    // Hole 4 starts as par 3, 400 yards, SI 4.
    const Case cases[] = {
        { Rules::PAR, "5", 5 },
        { Rules::PAR, " 6 ", 6 },
        { Rules::PAR, "4x", 3 },
        { Rules::PAR, "", 3 },
        { Rules::PAR, "7", 3 },
        { Rules::PAR, "0", 3 },
        { Rules::YARDS, "385", 385 },
        { Rules::YARDS, "1000", 400 },
        { Rules::YARDS, "3.5", 400 },
        { Rules::SI, "17", 17 },
        { Rules::SI, "19", 4 },
        { Rules::SI, "-1", 4 },
    };
    for (const Case &c : cases) {
        // A new card for each case keeps an accepted value from passing as the starting value of
        // the next one.
        const GolfCourseCardPtr edited = card();
        Rules::setHoleValue(*edited, c.column, 4, QString::fromLatin1(c.typed));
        const GolfCardHoles &holes = *edited->getHoles();
        const int value = c.column == Rules::PAR ? holes.getHolePar(4)
            : c.column == Rules::YARDS           ? holes.getHoleYards(4)
                                                 : holes.getHoleSI(4);
        EXPECT_EQ(value, c.expected) << "typed '" << c.typed << "'";
    }
}

TEST(CourseCardPanelRules, SSSTakesWholeNumbersOnly)
{
    const GolfCourseCardPtr edited = card();
    Rules::setSSS(*edited, QStringLiteral("71"));
    EXPECT_EQ(edited->getSSS(), 71);
    Rules::setSSS(*edited, QStringLiteral("seventy"));
    EXPECT_EQ(edited->getSSS(), 71);
    EXPECT_TRUE(Rules::isEditable(DialogMode::Add));
    EXPECT_TRUE(Rules::isEditable(DialogMode::Amend));
    EXPECT_FALSE(Rules::isEditable(DialogMode::Delete));
    EXPECT_FALSE(Rules::isEditable(DialogMode::View));
}

TEST(CourseCardListRules, TheDefaultChoiceFollowsTheCardNotTheRow)
{
    // The three cards are built alike, so what tells them apart here is the object itself and
    // yellow's flag.
    const GolfCourseCardPtr white = card(), yellow = card(), red = card();
    yellow->setDefaultCard(true);
    CourseCardListRules rules;
    EXPECT_FALSE(rules.isDefault(white));
    EXPECT_TRUE(rules.isDefault(yellow)) << "before a choice the stored flag shows";
    rules.choose(red);
    EXPECT_TRUE(rules.isDefault(red));
    EXPECT_FALSE(rules.isDefault(yellow)) << "one default card after a choice";
    // A rebuilt list with the cards in another order keeps the choice.
    red->setDefaultCard(false);
    // The choice wins over the stored flag, which is now false.
    EXPECT_TRUE(rules.isDefault(red));
}

TEST(CourseCardListRules, IconsPositionsAndWhatEachModeAllows)
{
    GolfCourseCard local, downloaded;
    downloaded.setInetNo(1);
    EXPECT_EQ(CourseCardListRules::iconTip(local), QStringLiteral("This card is stored locally"));
    EXPECT_EQ(CourseCardListRules::iconTip(downloaded),
        QStringLiteral("This card is kept up to date<br>via the Fairvale database"));
    // The button sits at 40 plus 20 for each row, so three rows give 100. Rows start at 25, so row
    // 2 is at 25 + 2 x 20 = 65.
    EXPECT_EQ(CourseCardListRules::addCardY(0), 40);
    EXPECT_EQ(CourseCardListRules::addCardY(3), 100);
    EXPECT_EQ(CourseCardListRules::rowY(2), 65);
    const bool allowed[] = { true, true, false, false };
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(CourseCardListRules::canChange(DialogMode(mode)), allowed[mode]) << "mode " << mode;
}

} // namespace golf
