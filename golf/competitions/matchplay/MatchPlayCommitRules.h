#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfMatchPlayCompetition.h"

#include <optional>

namespace golf {

class GolfMatchPlayCompetitionList;

// What the knock-out dialogs commit to the file's list of knock-outs: a new
// competition added, an edited copy taken over by its competition, a
// competition deleted. Each gives why it is refused, or nothing when done.
class MatchPlayCommitRules
{
public:
    MatchPlayCommitRules() = delete;

    // Refused with "Competition Already Exists" when the list holds the name.
    static std::optional<ErrorMessage> add(
        GolfMatchPlayCompetitionList &list, const GolfMatchPlayCompetitionPtr &competition);
    // The stored competition takes over the edited copy; refused with the
    // stored competition's error (a name another competition has).
    static std::optional<ErrorMessage> amend(GolfMatchPlayCompetitionList &list,
        GolfMatchPlayCompetition &stored, GolfMatchPlayCompetition &edited);
    // Removes this very competition from the list; nothing when the list
    // lacks it.
    static void remove(GolfMatchPlayCompetitionList &list, const GolfMatchPlayCompetitionPtr &competition);
};

} // namespace golf
