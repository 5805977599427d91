/*
 * Carries out the dialogs' add, amend and delete on the list of knock-outs, handing refusals back
 * as values for the caller to deal with.
 */
#include "golf/competitions/matchplay/MatchPlayCommitRules.h"

#include "golf/model/GolfMatchPlayCompetitionList.h"

namespace golf {

std::optional<ErrorMessage> MatchPlayCommitRules::add(
    GolfMatchPlayCompetitionList &list, const GolfMatchPlayCompetitionPtr &competition)
{
    if (list.alreadyExists(*competition))
        return ErrorMessage(QStringLiteral("Competition Already Exists"),
            QStringLiteral("Please enter a new competition name"));
    list.add(competition);
    return std::nullopt;
}

// The stored object stays and takes over the edits, so pointers to it remain good.
std::optional<ErrorMessage> MatchPlayCommitRules::amend(
    GolfMatchPlayCompetitionList &list, GolfMatchPlayCompetition &stored, GolfMatchPlayCompetition &edited)
{
    if (!stored.amend(edited, list))
        return stored.getError();
    return std::nullopt;
}

void MatchPlayCommitRules::remove(
    GolfMatchPlayCompetitionList &list, const GolfMatchPlayCompetitionPtr &competition)
{
    const auto &items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == competition) {
            // deleteCurrent takes no index, so get comes first to move the list to this entry, and
            // its result is not needed. Returning straight after keeps the loop from running on
            // over a changed list.
            list.get(int(i));
            list.deleteCurrent();
            return;
        }
    }
}

} // namespace golf
