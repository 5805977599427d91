#include "platform/JavaNumbers.h"

#include <cmath>
#include <limits>

namespace platform {

int toInt(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^31 and -2^31 are exact in double; everything between them truncates
    // into the range.
    if (value >= 2147483648.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return int(value);
}

int toInt(float value)
{
    return toInt(double(value));
}

} // namespace platform
