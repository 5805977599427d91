/*
 * Checks, without building a widget, the two steps that settle what a competition prints.
 * roundChoices tells which results and blank cards a round may offer, and CompetitionPrintPlan
 * turns a selection into a numbered run of pages. The plan asks a callback how many pages a result
 * table takes, passing 0 for the overall standings and the round number otherwise, so a lambda can
 * fix the answer.
 */
#include "golf/print/CompetitionPrintRules.h"

#include "golf/model/GolfCompetition.h"

#include <gtest/gtest.h>

using golf::CompetitionPrintPlan;
using golf::CompetitionPrintRules;
using golf::GolfCompetition;
using golf::GolfCompetitionPrintObject;

namespace {

// Flattens the choices to pairs, result first and cards second, so that one EXPECT_EQ compares a
// whole list.
std::vector<std::pair<bool, bool>> choices(int rounds, int complete, int applied)
{
    std::vector<std::pair<bool, bool>> result;
    for (const auto &c : CompetitionPrintRules::roundChoices(rounds, complete, applied))
        result.emplace_back(c.resultEnabled, c.cardsEnabled);
    return result;
}

using Choices = std::vector<std::pair<bool, bool>>;

} // namespace

TEST(CompetitionPrintRules, AnUnfinishedOneRoundCompetitionOffersOnlyBlankCards)
{
    EXPECT_EQ(choices(1, 0, GolfCompetition::HCAP_APP_NEVER), (Choices { { false, true } }));
    EXPECT_EQ(CompetitionPrintRules::panelHeight(1), 95);
    EXPECT_EQ(CompetitionPrintRules::roundsPanelHeight(1), 85);
}

TEST(CompetitionPrintRules, LaterRoundsOfferCardsOnlyWhenHandicapsWaitForTheEnd)
{
    // Round 1 complete: its result; round 2 its cards; round 3 depends.
    EXPECT_EQ(choices(3, 1, GolfCompetition::HCAP_APP_AFTER_ROUND),
        (Choices { { true, false }, { false, true }, { false, false } }));
    EXPECT_EQ(choices(3, 1, GolfCompetition::HCAP_APP_NEVER),
        (Choices { { true, false }, { false, true }, { false, true } }));
    EXPECT_EQ(choices(3, 1, GolfCompetition::HCAP_APP_AFTER_COMP),
        (Choices { { true, false }, { false, true }, { false, true } }));
    // With both rounds complete there are no blank cards left to offer.
    EXPECT_EQ(choices(2, 2, GolfCompetition::HCAP_APP_NEVER), (Choices { { true, false }, { true, false } }));
}

TEST(CompetitionPrintPlan, StandingsAndTwoRoundsOfCardsForFiveCompetitors)
{
    const GolfCompetitionPrintObject selection(true, { false, false }, { true, true });
    // One page of standings plus three of cards for each of two rounds makes 7. Round 1 fills
    // pages 2 to 4 as parts 0 to 2, and round 2 starts on page 5 with part 0.
    const CompetitionPrintPlan plan(selection, 2, 5, [](int) { return 1; });
    ASSERT_EQ(plan.totalPages(), 7);
    EXPECT_EQ(plan.resultPageCount(), 1);
    EXPECT_TRUE(plan.page(1)->header);
    EXPECT_EQ(plan.page(1)->kind, CompetitionPrintPlan::Kind::OverallStandings);
    for (int p = 2; p <= 7; ++p) {
        EXPECT_FALSE(plan.page(p)->header) << p;
        EXPECT_EQ(plan.page(p)->kind, CompetitionPrintPlan::Kind::BlankCards);
    }
    EXPECT_EQ(plan.page(4)->round, 1);
    EXPECT_EQ(plan.page(4)->part, 2);
    EXPECT_EQ(plan.page(5)->round, 2);
    EXPECT_EQ(plan.page(5)->part, 0);
    // Pages count from 1, so 0 and 8 both lie outside.
    EXPECT_EQ(plan.page(0), nullptr);
    EXPECT_EQ(plan.page(8), nullptr);
}

TEST(CompetitionPrintPlan, ResultTablesTakeAsManyPagesAsTheyNeed)
{
    const GolfCompetitionPrintObject selection(true, { true, false, true }, { false, false, false });
    // Standings take 2 pages, rounds 1 and 3 one each, and the unselected round 2 none: 4 in
    // total.
    const CompetitionPrintPlan plan(selection, 3, 60, [](int round) { return round == 0 ? 2 : 1; });
    ASSERT_EQ(plan.totalPages(), 4);
    EXPECT_EQ(plan.resultPageCount(), 4);
    EXPECT_EQ(plan.page(2)->part, 1);
    EXPECT_EQ(plan.page(3)->kind, CompetitionPrintPlan::Kind::RoundResult);
    EXPECT_EQ(plan.page(3)->round, 1);
    EXPECT_EQ(plan.page(4)->round, 3);
}

TEST(CompetitionPrintPlan, NothingSelectedOrNoCompetitorsMakesNoPages)
{
    const GolfCompetitionPrintObject cleared(false, { false, false }, { false, false });
    EXPECT_EQ(CompetitionPrintPlan(cleared, 2, 5, [](int) { return 1; }).totalPages(), 0);
    const GolfCompetitionPrintObject everything(true, { true, true }, { true, true });
    // The callback still answers 1 here; having no competitors is enough to leave the plan empty.
    EXPECT_EQ(CompetitionPrintPlan(everything, 2, 0, [](int) { return 1; }).totalPages(), 0);
}
