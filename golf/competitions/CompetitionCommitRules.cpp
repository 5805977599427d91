/*
 * Adds, amends, removes and looks up competitions in the file's list, and has handicaps recomputed
 * for players whose cards a change touched. Amending and removing both rely on the same player
 * collection but take it at different moments: amend before the stored competition changes, remove
 * after the list has dropped the competition, from the object the caller still holds. A refused
 * add or amend returns false with the reason in the ErrorMessage.
 */
#include "golf/competitions/CompetitionCommitRules.h"

#include "golf/model/GolfCompetitionList.h"
#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/shell/GolfFile.h"

#include <algorithm>
#include <vector>

namespace golf {

namespace {

// The competitors and the players of the competition's cards, each once.
std::vector<GolfPlayerPtr> commitRulesPlayersOf(const GolfCompetition &competition)
{
    std::vector<GolfPlayerPtr> players;
    // Null players, such as that of a card without one, are skipped; the find keeps a competitor
    // who also has cards from being listed twice.
    const auto keep = [&](const GolfPlayerPtr &player) {
        if (player && std::find(players.begin(), players.end(), player) == players.end())
            players.push_back(player);
    };
    for (const GolfPlayerPtr &player : competition.getCompPlayerList()->items())
        keep(player);
    for (const GolfCardPtr &card : competition.getCompCardsList()->items())
        keep(card->getPlayer());
    return players;
}

} // namespace

bool CompetitionCommitRules::add(
    GolfCompetitionList &list, const GolfCompetitionPtr &competition, ErrorMessage &error)
{
    if (list.alreadyExists(*competition)) {
        error = ErrorMessage(QStringLiteral("Competition Already Exists"),
            QStringLiteral("Please enter a new competition name"));
        return false;
    }
    // The short circuit keeps an invalid competition from reaching the list; either failure is
    // then read from the competition's own error.
    if (!competition->isValid() || !list.add(competition)) {
        error = competition->getError();
        return false;
    }
    return true;
}

bool CompetitionCommitRules::amend(
    const GolfFile &file, GolfCompetition &stored, GolfCompetition &edited, ErrorMessage &error)
{
    // Must be taken before stored.amend, since a player dropped by the edit can no longer be found
    // in stored afterwards.
    const std::vector<GolfPlayerPtr> before = commitRulesPlayersOf(stored);
    if (!stored.amend(edited, *file.getCompetitionList())) {
        error = stored.getError();
        return false;
    }
    stored.resetHandicaps(*file.getCardList(), *file.getHandicapResetList(), *file.getCompetitionList());
    // The competitors are recomputed above; a removed one lost his cards.
    const auto &competitors = stored.getCompPlayerList()->items();
    // If three players were there before and the edit leaves two, only the third is recomputed
    // here.
    for (const GolfPlayerPtr &player : before) {
        if (std::find(competitors.begin(), competitors.end(), player) == competitors.end())
            PracticeCardRules::recompute(file, player);
    }
    return true;
}

void CompetitionCommitRules::remove(const GolfFile &file, const GolfCompetitionPtr &competition)
{
    if (!competition)
        return;
    GolfCompetitionList &list = *file.getCompetitionList();
    list.setFirst();
    bool removed = false;
    // The flag ends the walk before getNext could move the cursor on from a deletion. The match is
    // by pointer, so another competition of the same name stays.
    while (!removed && list.getNext()) {
        if (list.getCurrent() == competition)
            removed = list.deleteCurrent();
    }
    if (!removed)
        return;
    for (const GolfPlayerPtr &player : commitRulesPlayersOf(*competition))
        PracticeCardRules::recompute(file, player);
}

GolfCompetitionPtr CompetitionCommitRules::find(const GolfCompetitionList &list, const QString &name)
{
    // QString counts a null and an empty string as equal, so without this test a null name would
    // find a competition whose name is empty.
    if (name.isNull())
        return nullptr;
    for (const GolfCompetitionPtr &competition : list.items()) {
        if (competition->getName() == name)
            return competition;
    }
    return nullptr;
}

} // namespace golf
