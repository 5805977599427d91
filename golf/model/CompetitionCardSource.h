#pragma once

#include "golf/model/CompType.h"
#include "golf/model/GolfCard.h"

#include <memory>
#include <vector>

namespace golf {

// What the handicap engine reads of a competition: its scoring type and its
// cards, each carrying the date from which it counts for handicap (none when
// the competition's cards never count).
class CompetitionCardSource
{
public:
    // STROKE_PLAY and STABLEFORD; only stroke-play cards count for handicap.
    using enum CompType;

    virtual ~CompetitionCardSource() = default;

    virtual CompType getType() const = 0;
    // Every card played in the competition, in the competition's order.
    virtual const std::vector<GolfCardPtr> &getCompetitionCards() const = 0;
};

using CompetitionCardSourcePtr = std::shared_ptr<CompetitionCardSource>;
// The competitions of a data file, in the file's order.
using CompetitionCardSources = std::vector<CompetitionCardSourcePtr>;

} // namespace golf
