#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfPlayerList.h"

#include <QString>

#include <functional>

namespace golf {

// Completing a competition: the players level in first place and then in
// second (the league table's places for a league) are asked for the winner
// of their play-off unless that place's rule allows ties; a question left
// unanswered abandons the completion and clears both play-offs.
class CompetitionCompletion
{
public:
    enum class Outcome { Completed, Abandoned };

    // Shows the play-off question for a place (1 or 2) over the tied
    // players; an answer is recorded with recordPlayoff.
    using AskPlayoff = std::function<void(int place, const QString &title, const GolfPlayerListPtr &players)>;

    // "First Place Playoff" or "Second Place Playoff".
    static QString title(int place);

    // Closes the competition with every round complete, or leaves it open
    // with no play-offs when a question is not answered.
    static Outcome complete(GolfCompetition &competition, const AskPlayoff &ask);

    // Records the winner chosen among the tied players of a place: the
    // winner's play-off for place 1, the second place's otherwise.
    static void recordPlayoff(GolfCompetition &competition, int place, const GolfPlayerListPtr &players,
        const GolfPlayerPtr &winner);

private:
    // True when the place needs no answer or was given one.
    static bool settle(GolfCompetition &competition, int place, const AskPlayoff &ask);
};

} // namespace golf
