#pragma once

#include "golf/print/GolfCompetitionPrintObject.h"

#include <vector>

namespace golf {

// The choices the competition print options offer: a round's result once
// the round is complete; blank score cards for a round not yet played, and
// for rounds after the next only when handicaps do not change after each
// round (the cards could not show the handicap yet).
class CompetitionPrintRules
{
public:
    struct RoundChoice
    {
        bool resultEnabled = false;
        bool cardsEnabled = false;
    };

    static std::vector<RoundChoice> roundChoices(int rounds, int completeRounds, int handicapApplied);

    // Heights of the options' inner panel and of the whole options panel.
    static int roundsPanelHeight(int rounds) { return 40 * rounds + 45; }
    static int panelHeight(int rounds) { return roundsPanelHeight(rounds) + 10; }
    static constexpr int PanelWidth = 300;
};

// The pages of a competition print-out, 1-based as the competition numbers
// them: first the result pages (the overall standings table, then the
// selected rounds' result tables, each over as many pages as its table
// needs), then for every selected round its blank score cards, two
// competitors a page, each round starting a new page. Only result pages
// carry the banner and footer. A competition without competitors prints
// nothing.
class CompetitionPrintPlan
{
public:
    enum class Kind { OverallStandings, RoundResult, BlankCards };

    struct Page
    {
        Kind kind = Kind::OverallStandings;
        // The round of a round result or of blank cards (1-based), else 0.
        int round = 0;
        // The page of its table, or the pair of competitors (0-based).
        int part = 0;
        bool header = true;
    };

    // `tablePages(round)` gives the pages of a result table: round 0 for
    // the overall standings.
    template <typename TablePages>
    CompetitionPrintPlan(
        const GolfCompetitionPrintObject &selection, int rounds, int competitors, TablePages &&tablePages)
    {
        if (competitors <= 0)
            return;
        if (selection.printOverallStandings)
            addTable(Kind::OverallStandings, 0, tablePages(0));
        for (int round = 1; round <= rounds; ++round) {
            if (selection.roundResult(round))
                addTable(Kind::RoundResult, round, tablePages(round));
        }
        resultPages = int(plan.size());
        for (int round = 1; round <= rounds; ++round) {
            if (!selection.playerCards(round))
                continue;
            for (int pair = 0; pair < (competitors + 1) / 2; ++pair)
                plan.push_back({ Kind::BlankCards, round, pair, false });
        }
    }

    int totalPages() const { return int(plan.size()); }
    int resultPageCount() const { return resultPages; }
    // Page p from 1; none outside the plan.
    const Page *page(int p) const;

private:
    void addTable(Kind kind, int round, int pages)
    {
        for (int part = 0; part < pages; ++part)
            plan.push_back({ kind, round, part, true });
    }

    std::vector<Page> plan;
    int resultPages = 0;
};

} // namespace golf
