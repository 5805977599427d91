#include "golf/screens/courses/CardMarkerRules.h"

#include <gtest/gtest.h>

namespace golf {

TEST(CardMarkerRules, MarkerFollowsTheScoreAgainstPar)
{
    struct Case
    {
        int par;
        int score;
        CardMarkerRules::Marker marker;
    };
    // clang-format off
    const Case cases[] = {
        { 5, 2, CardMarkerRules::EAGLE },  // an albatross is eagle or better
        { 4, 1, CardMarkerRules::EAGLE },  // a hole in one on a par 4
        { 5, 3, CardMarkerRules::EAGLE },
        { 4, 2, CardMarkerRules::EAGLE },
        { 4, 3, CardMarkerRules::BIRDIE },
        { 3, 2, CardMarkerRules::BIRDIE },
        { 4, 4, CardMarkerRules::PAR },
        { 0, 0, CardMarkerRules::PAR },    // a hole with no score
        { 4, 5, CardMarkerRules::BOGEY },
        { 4, 6, CardMarkerRules::DBOGEY },
        { 3, 5, CardMarkerRules::DBOGEY },
        { 4, 7, CardMarkerRules::OTHER },
        { 3, 9, CardMarkerRules::OTHER },
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(CardMarkerRules::markerFor(c.par, c.score), c.marker)
            << "par " << c.par << " score " << c.score;
}

} // namespace golf
