#pragma once

#include "golf/model/GolfPlayer.h"

namespace gallery {

// The society's player with the most counted holes, so that the statistics
// tables and graphs show something.
golf::GolfPlayerPtr playerWithMostCountedHoles();

} // namespace gallery
