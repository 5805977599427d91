#pragma once

#include <QString>

#include <optional>

namespace golf {

class GolfCompetition;

// What the "Round Details" panel shows of one round of a competition.
class CompetitionRoundBasicRules
{
public:
    struct Texts
    {
        QString compName;
        QString venue;
        QString type;
        QString round;
        QString date;
        QString holes;
        QString complete;
    };

    CompetitionRoundBasicRules() = delete;

    // Round n (from 1) of the competition: the round card's competition name,
    // course, date and enabled holes, the competition's type, and "Yes" once
    // the round is among the completed ones; none outside 1 to the rounds.
    static std::optional<Texts> textsOf(const GolfCompetition &competition, int round);
};

} // namespace golf
