#include "patcher/ProgressScale.h"

#include <algorithm>
#include <climits>

namespace patcher {

int ProgressScale::toBar(qint64 count) const
{
    if (maximum <= INT_MAX)
        return int(std::clamp<qint64>(count, INT_MIN, INT_MAX));
    // count * INT_MAX / maximum without overflow: both below 2^63.
    const long double share = static_cast<long double>(count) / static_cast<long double>(maximum);
    return int(std::clamp<long double>(share * INT_MAX, INT_MIN, INT_MAX));
}

int ProgressScale::setMaximum(qint64 total)
{
    maximum = std::max<qint64>(total, 0);
    bar = std::min(bar, toBar(maximum));
    // The bytes the bar's present value stands for at the new scale.
    bytes = maximum <= INT_MAX ? bar : qint64(static_cast<long double>(bar) * maximum / INT_MAX);
    return toBar(maximum);
}

int ProgressScale::add(qint64 more)
{
    bytes += more;
    // The bar keeps its value within its range, and so does this.
    const int now = std::clamp(toBar(bytes), 0, toBar(maximum));
    const int step = now - bar;
    bar = now;
    return step;
}

} // namespace patcher
