#pragma once

#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfLeagueScoringTableLine;
using GolfLeagueScoringTableLinePtr = std::shared_ptr<GolfLeagueScoringTableLine>;

// Places first to last (inclusive) of a round earn points. A line never
// changes once made: a points table and its copies share line objects, so an
// edit of one table replaces lines instead of changing them.
class GolfLeagueScoringTableLine : public platform::objstream::Storable
{
public:
    static const platform::objstream::ClassForm &storedForm();

    GolfLeagueScoringTableLine() = default;
    GolfLeagueScoringTableLine(int first, int last, int points);

    int getFirst() const { return first; }
    int getLast() const { return last; }
    int getPoints() const { return points; }

    // Ascending by first place.
    int compareTo(const GolfLeagueScoringTableLine &other) const;

private:
    int first = 0;
    int last = 0;
    int points = 0;
};

} // namespace golf
