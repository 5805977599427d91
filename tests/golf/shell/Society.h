#pragma once

#include "golf/shell/GolfFile.h"

#include <memory>

namespace shelltest {

// A small society in a new data file: three players (one with a photo),
// two courses with three course cards, two practice cards, a stroke-play
// competition with one round and two cards, a match-play competition over
// the three players and one handicap reset.
std::unique_ptr<golf::GolfFile> smallSociety(const QString &name);

} // namespace shelltest
