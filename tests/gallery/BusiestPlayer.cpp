/*
 * Works out the statistics of every player and keeps the one with the highest sum of the two hole
 * counts. On a tie the earlier player in the list stays.
 */
#include "BusiestPlayer.h"

#include "Gallery.h"

#include "golf/stats/GolfPlayerStats.h"

namespace gallery {

golf::GolfPlayerPtr playerWithMostCountedHoles()
{
    golf::GolfPlayerPtr best = society()->getPlayerList()->get(0);
    int holes = -1;
    for (const golf::GolfPlayerPtr &p : society()->getPlayerList()->items()) {
        const golf::GolfPlayerStats stats(p, *society());
        const int n = stats.getTotals().holesPlayed + stats.getTotals().StabHolesPlayed;
        if (n > holes) {
            holes = n;
            best = p;
        }
    }
    return best;
}

} // namespace gallery
