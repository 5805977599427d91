#pragma once

#include "golf/online/WebBatch.h"

namespace golf {

class GolfHandicap;
class GolfPlayer;
class GolfPlayerStats;
class WebPictures;

// The player tables' rows of one player: WEBPLAYER, WEBPLAYERHANDICAPSTATS,
// then the WEBPLAYERHOLESTATS and WEBPLAYERROUNDSTATS batches.
class WebPlayerRows
{
public:
    WebPlayerRows() = delete;

    // `handicap` is the player's handicap when the step started (none gives
    // 0.0). Without the round statistics batch when a "most" text is not a
    // whole number; `roundsWhole` then reads false.
    static WebBatches player(const GolfPlayer &player, const GolfHandicap *handicap,
        const GolfPlayerStats &stats, WebPictures &pictures, bool *roundsWhole = nullptr);
    static WebRows holeStats(const QString &name, const GolfPlayerStats &stats);
    // False (and no rows) when a "most" text is not a whole number.
    static bool roundStats(const QString &name, const GolfPlayerStats &stats, WebRows &rows);
};

} // namespace golf
