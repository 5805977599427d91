/*
 * Checks the rules behind the competitions table without building a widget: what each column is
 * called, how wide it is and which side it aligns to, and which view a row of the mixed list
 * opens. Both tests also step just outside the valid range, where a neutral answer is expected.
 */
#include "golf/competitions/CompetitionsViewTableRules.h"

#include <gtest/gtest.h>

using namespace golf;

TEST(CompetitionsViewTableRules, ColumnsHaveTheirHeadingsWidthsAndSides)
{
    struct Case
    {
        int column;
        const char *heading;
        int width;
        bool left;
    };
    // Columns run from 0 to 7, so -1 and 8 are the nearest misses. They give "invalid", width 0
    // and no left alignment.
    const Case cases[] = {
        { 0, "Competition Name", 170, true },
        { 1, "Status", 50, false },
        { 2, "Start Date", 70, false },
        { 3, "End Date", 70, false },
        { 4, "Type", 130, true },
        { 5, "Competitors", 80, false },
        { 6, "Rounds", 50, false },
        { 7, "Holes", 50, false },
        { -1, "invalid", 0, false },
        { 8, "invalid", 0, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(CompetitionsViewTableRules::heading(c.column), QString::fromLatin1(c.heading));
        EXPECT_EQ(CompetitionsViewTableRules::columnWidth(c.column), c.width);
        EXPECT_EQ(CompetitionsViewTableRules::leftAligned(c.column), c.left);
    }
}

TEST(CompetitionsViewTableRules, ARowOpensTheViewOfItsKind)
{
    using View = CompetitionsViewTableRules::View;
    auto strokePlay = std::make_shared<GolfCompetition>();
    auto knockout = std::make_shared<GolfMatchPlayCompetition>();
    // An end date of 0 lies far in the past, which keeps this order whenever the test runs.
    knockout->setEndDate(0);
    GolfAllCompetitionsList list;
    list.addAll(std::vector<GolfCompetitionPtr> { strokePlay });
    list.addAll(std::vector<GolfMatchPlayCompetitionPtr> { knockout });
    ASSERT_EQ(list.size(), 2);
    // Without rounds the stroke-play competition ends now, after the knock-out.
    EXPECT_EQ(CompetitionsViewTableRules::viewFor(list, 0), View::StrokePlay);
    EXPECT_EQ(CompetitionsViewTableRules::viewFor(list, 1), View::MatchPlay);
    EXPECT_EQ(CompetitionsViewTableRules::viewFor(list, -1), View::None);
    EXPECT_EQ(CompetitionsViewTableRules::viewFor(list, 2), View::None);
}
