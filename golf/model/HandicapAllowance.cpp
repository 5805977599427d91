#include "golf/model/HandicapAllowance.h"

#include "platform/JavaNumbers.h"

#include <cmath>

namespace golf {

int HandicapAllowance::apply(int handicap, float multiplier)
{
    // Kept in float throughout: in double 5 x 0.9f + 0.5 stays below 5.
    const float allowed = float(handicap) * multiplier + 0.5f;
    // Saturates for an absurd allowance.
    return platform::toInt(std::floor(allowed));
}

} // namespace golf
