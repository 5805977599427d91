#pragma once

#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"

#include <memory>

namespace golf {

class GolfFile;

// What "Amend Player Handicap" writes into the data file: the file's reset
// list, then the handicap of every card of the player worked out again.
class PlayerAmendHandicapRules
{
public:
    PlayerAmendHandicapRules() = delete;

    // The player's handicap history from the file's records as they are now.
    static std::unique_ptr<GolfHandicapList> engineFor(const GolfFile &file, const GolfPlayerPtr &player);

    // A new amendment of the engine's player (that very record) at the
    // current moment, handicap 0.0.
    static GolfHandicapResetPtr newReset(const GolfHandicapList &engine);

    // Each change is followed by the recomputation of the cards of the
    // player whose history the screen shows (the file's own record).
    static void addReset(GolfFile &file, const GolfPlayerPtr &player, const GolfHandicapResetPtr &reset);
    // The stored amendment takes over the edited copy's date and figure; it
    // keeps its own player, whom the copy only copies.
    static void amendReset(GolfFile &file, const GolfPlayerPtr &player, GolfHandicapReset &stored,
        const GolfHandicapReset &edited);
    // Removes this very amendment.
    static void deleteReset(GolfFile &file, const GolfPlayerPtr &player, const GolfHandicapReset &stored);

    // Rewrites the playing handicap of every practice and competition card
    // of the player.
    static void recompute(GolfFile &file, const GolfPlayerPtr &player);
};

} // namespace golf
