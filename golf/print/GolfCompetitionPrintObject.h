#pragma once

#include <vector>

namespace golf {

// What the user chose to print of a stroke-play competition: the overall
// standings, and per round its result table and its blank score cards.
struct GolfCompetitionPrintObject
{
    GolfCompetitionPrintObject() = default;
    GolfCompetitionPrintObject(
        bool overallStandings, std::vector<bool> roundResult, std::vector<bool> playerCards)
        : printRoundResult(std::move(roundResult))
        , printPlayerCards(std::move(playerCards))
        , printOverallStandings(overallStandings)
    {
    }

    // Round i + 1; a round beyond the arrays is not printed.
    bool roundResult(int round) const { return at(printRoundResult, round); }
    bool playerCards(int round) const { return at(printPlayerCards, round); }

    std::vector<bool> printRoundResult;
    std::vector<bool> printPlayerCards;
    bool printOverallStandings = false;

private:
    static bool at(const std::vector<bool> &flags, int round)
    {
        return round >= 1 && round <= int(flags.size()) && flags[std::size_t(round - 1)];
    }
};

} // namespace golf
