#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/ui/tree/StandardTreeNode.h"

#include <memory>

namespace golf {

// The administration panel's tree of a competition: the root "<name>
// (Open)" or "<name> (Complete)"; "Competitiors (<n>)" with a node per
// competitor ("Surname, First") holding "Cards" with his cards as "Round <n> -
// <course>"; and "Rounds (<n>)" with a node per round card ("<date> -
// <course>") holding that round's cards as "Round <n> - Surname, First".
class StrokeplayStandingsTree
{
public:
    static std::unique_ptr<StandardTreeNode> build(const GolfCompetitionPtr &competition);
};

} // namespace golf
