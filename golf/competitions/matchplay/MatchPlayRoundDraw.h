#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayDrawSlip.h"

#include <optional>
#include <utility>
#include <vector>

namespace golf {

// The automatic and manual draws of the results panel, without widgets: what
// each does to the competition, the entries a manual draw offers and how the
// chosen pairs go into the round's ties.
class MatchPlayRoundDraw
{
public:
    using Slips = std::vector<GolfMatchPlayDrawSlip>;
    using Pairing = std::pair<int, int>;

    // A draw needs two competitors at least (one alone, or none, would be
    // crowned at once).
    static std::optional<ErrorMessage> refusal(const GolfMatchPlayCompetition &competition);
    // The message for a draw that drew nothing or had to let byes meet; none
    // for a clean draw.
    static std::optional<ErrorMessage> outcomeMessage(GolfMatchPlayCompetition::DrawOutcome outcome);

    struct Result
    {
        GolfMatchPlayCompetition::DrawOutcome outcome;
        // The round to show afterwards.
        int round;
    };
    // The automatic draw with round `shown` in the middle: the whole bracket
    // when not yet drawn, else the round inside the shown one. The current and
    // drawn rounds move only when something was drawn.
    static Result autoDraw(GolfMatchPlayCompetition &competition, int shown);

    // The start of a manual draw with round `shown` in the middle: the round
    // to draw, its results and those of later rounds cleared (building the
    // bracket first when not yet drawn); none when nothing can be drawn.
    static std::optional<int> startManualDraw(GolfMatchPlayCompetition &competition, int shown);
    // Two entries per tie of the round: its two sides in the first round,
    // its two feeding ties in a later one.
    static Slips entries(const GolfMatchPlayCompetition &competition, int round);
    // Puts the chosen pairs (each entry's thisTie, side 1 then side 2) into
    // the round's ties in walking order and settles the bracket.
    static void applyPairings(
        GolfMatchPlayCompetition &competition, int round, const std::vector<Pairing> &pairings);

    // The entries a tie dialog offers, as indexes into `remaining`, sorted,
    // with no more than the first two byes.
    static std::vector<int> offered(const Slips &remaining);
    // The other list's choice after one list chose `chosen`: unchanged when
    // it differs, else the next entry, or the one before for the last.
    static int otherChoice(int chosen, int other, int count);
};

} // namespace golf
