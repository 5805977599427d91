#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfPlayer.h"

#include <QString>

#include <array>
#include <optional>

// The records the suites build their data from: one builder a record, each
// setting only what its options name, so a test's data reads at its call.
namespace golf::fixtures {

inline constexpr qint64 day = 86'400'000;
// 14 November 2023, noon UTC.
inline constexpr qint64 start = 1'699'963'200'000;

// A value for each hole, hole 1 first.
using Holes = std::array<int, 18>;

constexpr Holes every(int value)
{
    Holes holes {};
    holes.fill(value);
    return holes;
}

// Par 4, 5 and 3 in turn from hole 1.
Holes mixedPars();
// 160 yards at hole 1, 10 more at each hole after.
Holes risingYards();

struct PlayerOptions
{
    std::optional<float> initialHandicap;
};

GolfPlayerPtr player(const QString &first, const QString &surname, const PlayerOptions &options = {});

GolfCoursePtr course(const QString &name);

struct CourseCardOptions
{
    std::optional<int> sss;
    // With pars, every hole gets its par and stroke index = hole number;
    // without, the holes stay as a new card has them.
    std::optional<Holes> pars;
    std::optional<Holes> yards;
    // Holes after these are neither included nor enabled.
    std::optional<int> holesPlayed;
};

// A card of the course (which may be none).
GolfCourseCardPtr courseCard(
    const GolfCoursePtr &ofCourse, const QString &name, const CourseCardOptions &options = {});

// 18 par 4s, stroke index = hole number, 400 yards each, SSS 72.
inline const CourseCardOptions parFourHoles { .sss = 72, .pars = every(4), .yards = every(400) };

// Ashby's White tees of parFourHoles.
GolfCourseCardPtr parFours();

struct CardOptions
{
    // The card's course when it is not the tees' own.
    GolfCoursePtr course;
    std::optional<Holes> strokes;
    std::optional<QString> competition;
    std::optional<int> round;
    std::optional<int> handicap;
};

// A card on a copy of the tees (a round card has no player).
GolfCardPtr card(
    const GolfPlayerPtr &of, const GolfCourseCardPtr &tees, qint64 date, const CardOptions &options = {});

struct CompetitionOptions
{
    QString name = QStringLiteral("Spring Cup");
    // Round cards a week apart from the first round's date.
    int rounds = 0;
    GolfCourseCardPtr tees; // parFours() unless given
    qint64 firstRound = start;
    // The round cards' strokes, when they have any.
    std::optional<Holes> roundStrokes;
};

// `type` is a CompType (the suites loop over them as numbers).
GolfCompetitionPtr competition(int type, const CompetitionOptions &options = {});

// A round card of the competition on the tees, the rounds numbered in the
// order they were added.
GolfCardPtr addRound(GolfCompetition &to, qint64 date, const GolfCourseCardPtr &tees = parFours(),
    const std::optional<Holes> &strokes = std::nullopt);

// The player among the competitors, once.
GolfPlayerPtr addPlayer(GolfCompetition &to, const GolfPlayerPtr &competitor);

// A competition card of the player for the round, on the round's tees and
// date.
GolfCardPtr addCard(GolfCompetition &to, const GolfPlayerPtr &of, int round, const Holes &strokes);

} // namespace golf::fixtures
