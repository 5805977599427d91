/*
 * Records which players are tied and which of them won, and answers both questions for a given
 * player. The winner is held apart from the list and may be null, whereas the list must exist.
 */
#include "golf/model/GolfCompetitionPlayoff.h"

#include "platform/objstream/ClassForm.h"

#include <utility>

namespace golf {

GolfCompetitionPlayoff::GolfCompetitionPlayoff()
    : players(std::make_shared<GolfPlayerList>())
{
}

// A null list becomes an empty one, because isIncluded dereferences it untested. A list that is
// passed in is shared with the caller, not copied.
GolfCompetitionPlayoff::GolfCompetitionPlayoff(GolfPlayerListPtr players)
    : players(players ? std::move(players) : std::make_shared<GolfPlayerList>())
{
}

bool GolfCompetitionPlayoff::isWinner(const GolfPlayer &player) const
{
    // Compares addresses, so a copy of the winner does not count, and with no winner chosen the
    // answer is false for every player.
    return winner.get() == &player;
}

bool GolfCompetitionPlayoff::isIncluded(const GolfPlayer &player) const
{
    return players->alreadyInList(player);
}

namespace {

// isIncluded asks the list of tied players; the winner may be missing.
QString playoffProblem(const GolfCompetitionPlayoff &playoff)
{
    return playoff.getPlayoffPlayers() ? QString() : QStringLiteral("a play-off with no player list");
}

} // namespace

const platform::objstream::ClassForm &GolfCompetitionPlayoff::storedForm()
{
    using platform::objstream::ClassForm;
    using platform::objstream::SerialVersion;
    static const auto form = ClassForm::build<GolfCompetitionPlayoff>(
        QStringLiteral("golf.GolfCompetitionPlayoff"), NewFileSerialVersionUID, SerialVersion::KeptFromStream)
                                 .record(QStringLiteral("winner"), &GolfCompetitionPlayoff::winner)
                                 .record(QStringLiteral("players"), &GolfCompetitionPlayoff::players)
                                 .check(&playoffProblem);
    return form;
}

} // namespace golf
