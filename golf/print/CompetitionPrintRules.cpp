/*
 * Decides which print options each round offers, and looks up pages of a finished print plan by
 * their 1-based number.
 */
#include "golf/print/CompetitionPrintRules.h"

#include "golf/model/GolfCompetition.h"

namespace golf {

std::vector<CompetitionPrintRules::RoundChoice> CompetitionPrintRules::roundChoices(
    int rounds, int completeRounds, int handicapApplied)
{
    std::vector<RoundChoice> choices;
    for (int round = 1; round <= rounds; ++round) {
        RoundChoice choice;
        // With 4 rounds and 1 complete, round 1 offers its result, round 2 cards, and rounds 3 and
        // 4 cards only if the handicap rule allows.
        choice.resultEnabled = completeRounds >= round;
        if (completeRounds >= round)
            choice.cardsEnabled = false;
        else if (round == completeRounds + 1)
            choice.cardsEnabled = true;
        else
            choice.cardsEnabled = handicapApplied != GolfCompetition::HCAP_APP_AFTER_ROUND;
        choices.push_back(choice);
    }
    return choices;
}

const CompetitionPrintPlan::Page *CompetitionPrintPlan::page(int p) const
{
    if (p < 1 || p > totalPages())
        return nullptr;
    return &plan[std::size_t(p - 1)];
}

} // namespace golf
