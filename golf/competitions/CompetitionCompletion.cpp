/*
 * Settles first place, then second, and completes the competition only when both are settled. The
 * question callback returns nothing: its answer travels through the competition, where
 * recordPlayoff stores a play-off and settle looks for one as soon as the callback returns. The
 * callback must therefore record the winner before it returns.
 */
#include "golf/competitions/CompetitionCompletion.h"

#include "golf/model/GolfCompetitionPlayoff.h"

namespace golf {

QString CompetitionCompletion::title(int place)
{
    return place == 1 ? QStringLiteral("First Place Playoff") : QStringLiteral("Second Place Playoff");
}

bool CompetitionCompletion::settle(GolfCompetition &competition, int place, const AskPlayoff &ask)
{
    const int rule
        = place == 1 ? competition.getTieFirstPlaceResolution() : competition.getTieSecondPlaceResolution();
    if (rule == GolfCompetition::TIE_ALLOW_TIES)
        return true;
    const GolfPlayerListPtr tied = competition.getPlayersPlaced(place);
    // One player or none in the place means there is no tie to break, so nobody is asked.
    if (tied->size() <= 1)
        return true;
    // Only an answer given now settles the place.
    if (place == 1)
        competition.setWinnerPlayoff(nullptr);
    else
        competition.setSecondPlayoff(nullptr);
    ask(place, title(place), tied);
    return place == 1 ? competition.getWinnerPlayoff() != nullptr : competition.getSecondPlayoff() != nullptr;
}

CompetitionCompletion::Outcome CompetitionCompletion::complete(
    GolfCompetition &competition, const AskPlayoff &ask)
{
    // An unanswered first place skips the question for second. Both are cleared because first may
    // already have been recorded when second is left unanswered.
    if (!settle(competition, 1, ask) || !settle(competition, 2, ask)) {
        competition.setWinnerPlayoff(nullptr);
        competition.setSecondPlayoff(nullptr);
        return Outcome::Abandoned;
    }
    competition.completeCompetition();
    return Outcome::Completed;
}

void CompetitionCompletion::recordPlayoff(
    GolfCompetition &competition, int place, const GolfPlayerListPtr &players, const GolfPlayerPtr &winner)
{
    auto playoff = std::make_shared<GolfCompetitionPlayoff>(players);
    playoff->setWinner(winner);
    if (place == 1)
        competition.setWinnerPlayoff(std::move(playoff));
    else
        competition.setSecondPlayoff(std::move(playoff));
}

} // namespace golf
