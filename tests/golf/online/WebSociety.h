#pragma once

#include "RecordBuilders.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"

#include <memory>

namespace webtest {

// 14 November 2023, noon UTC, and a day.
constexpr qint64 start = 1'699'963'200'000;
constexpr qint64 day = 86'400'000;

// The society's players: an initial handicap of 12.4.
inline constexpr golf::fixtures::PlayerOptions member { .initialHandicap = 12.4f };

// Tees of par 4, 5 and 3 in turn, SSS 70, with the first `played` holes
// played.
golf::fixtures::CourseCardOptions holes(int played);

// A competition of `type` on `tees`: round r (from 1) dated a week apart
// after `from`, with a card of each listed player and strokes on every
// hole; the players who played are its competitors.
golf::GolfCompetitionPtr competition(const QString &name, int type, const golf::GolfCourseCardPtr &tees,
    const std::vector<std::vector<std::pair<golf::GolfPlayerPtr, int>>> &rounds, qint64 from = start);

// Players whose names carry an apostrophe, a backslash, "<", "&" and
// letters beyond Latin-1, one with a photo; a course without a web site and
// one with every facility; an 18-hole and a 9-hole card; a stroke-play
// competition of two rounds, a stableford one of one card, a match-play one
// and two practice cards.
std::shared_ptr<golf::GolfFile> society();

// One stroke-play round with a card for each of `cards` players.
std::shared_ptr<golf::GolfFile> bigCompetition(int cards);

} // namespace webtest
