#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfCompetition.h"

namespace golf {

class GolfCompetitionList;
class GolfFile;

// What the stroke-play competition dialogs commit to the file: a new
// competition added, an edited copy taken over by its competition, a
// competition deleted, each followed by the recomputation of the handicaps
// of every player whose cards it touched.
class CompetitionCommitRules
{
public:
    CompetitionCommitRules() = delete;

    // Refused with "Competition Already Exists" when the list holds the name,
    // else with the competition's own error when it is not valid or the list
    // refuses it.
    static bool add(GolfCompetitionList &list, const GolfCompetitionPtr &competition, ErrorMessage &error);
    // The stored competition takes over the edited copy (refused with its
    // error); then the handicaps of its competitors and of every player who
    // had cards in it before are recomputed.
    static bool amend(
        const GolfFile &file, GolfCompetition &stored, GolfCompetition &edited, ErrorMessage &error);
    // Removes this very competition from the file's list and recomputes the
    // handicaps of its competitors and card holders; nothing for none.
    static void remove(const GolfFile &file, const GolfCompetitionPtr &competition);
    // The competition of the list with exactly this name, or none; leaves
    // the list's cursor, which the data file keeps, where it is.
    static GolfCompetitionPtr find(const GolfCompetitionList &list, const QString &name);
};

} // namespace golf
