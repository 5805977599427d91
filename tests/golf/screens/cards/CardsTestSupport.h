#pragma once

#include "golf/shell/GolfFile.h"

#include <QString>

#include <memory>

namespace cardstest {

// The small society the reference classes write, opened as a data file:
// seven players, three courses, 30 cards of which practice cards and the
// cards of four competitions.
std::unique_ptr<golf::GolfFile> jdkSociety();

// Every card of the player in the file carries the playing handicap the
// handicap engine gives at the card's date; the first card that does not,
// or "" when all do.
QString cardWithoutEngineHandicap(const golf::GolfFile &file, const golf::GolfPlayerPtr &player);

// A moment in UTC.
qint64 at(int year, int month, int day, int hour, int minute);

} // namespace cardstest
