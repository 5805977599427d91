#include "golf/model/GolfLeagueScoringTableLine.h"

namespace golf {

GolfLeagueScoringTableLine::GolfLeagueScoringTableLine(int first, int last, int points)
    : first(first), last(last), points(points)
{
}

int GolfLeagueScoringTableLine::compareTo(const GolfLeagueScoringTableLine &other) const
{
    return first - other.first;
}

} // namespace golf
