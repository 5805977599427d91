#pragma once

namespace golf {

// A whole handicap at an allowance: the product and the added half worked
// out in 32-bit float and then floored, as the stored cards were computed,
// so that 0.7, 0.875 and 0.9 round alike wherever shots are given.
class HandicapAllowance
{
public:
    HandicapAllowance() = delete;

    static int apply(int handicap, float multiplier);
};

} // namespace golf
