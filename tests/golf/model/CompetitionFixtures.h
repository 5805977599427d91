#pragma once

#include "RecordBuilders.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfPlayer.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

// Small competitions for the tests, on the shared builders: rounds on
// Ashby's White tees (18 par 4s, SI = hole number, SSS 72), players by
// name, competition cards with the strokes given hole by hole. Cards carry
// handicap 0, so net = gross and a 4 scores 2 stableford points.
namespace golf::fixtures {

using golf::GolfCard;
using golf::GolfCardPtr;
using golf::GolfCompetition;
using golf::GolfCompetitionPtr;
using golf::GolfPlayer;
using golf::GolfPlayerPtr;

using Strokes = Holes;

inline constexpr qint64 startDate = start;

inline Strokes allFours()
{
    return every(4);
}

// All fours, then the given holes (1-based) changed.
inline Strokes fours(std::initializer_list<std::pair<int, int>> changes)
{
    Strokes strokes = allFours();
    for (const auto &[hole, score] : changes)
        strokes[std::size_t(hole - 1)] = score;
    return strokes;
}

// A new competitor of that name.
inline GolfPlayerPtr addPlayer(
    GolfCompetition &competition, const QString &surname, const QString &firstName = "Ann")
{
    return addPlayer(competition, player(firstName, surname));
}

// A league of five over four rounds in which "Ann Bell" shares second place
// three ways in round 1 (8 + 6 + 5 over three: 6.333...), then wins, is
// second and third: 30.333... points.
inline GolfCompetitionPtr leagueWithAThirdPoint()
{
    auto c
        = competition(GolfCompetition::STROKE_PLAY, { .name = QStringLiteral("Winter League"), .rounds = 4 });
    c->setLeagueCumulative(GolfCompetition::LEAGUE);
    std::vector<GolfPlayerPtr> players;
    for (const char *name : { "Ames", "Bell", "Carr", "Dean", "Eden" })
        players.push_back(addPlayer(*c, QString::fromLatin1(name)));
    // Each round's strokes a hole, Ames to Eden.
    const int rounds[4][5] = { { 3, 4, 4, 4, 5 }, { 4, 3, 5, 6, 7 }, { 3, 4, 5, 6, 7 }, { 3, 5, 4, 6, 7 } };
    for (int round = 0; round < 4; ++round) {
        for (std::size_t p = 0; p < players.size(); ++p)
            addCard(*c, players[p], round + 1, every(rounds[round][p]));
    }
    return c;
}

} // namespace golf::fixtures

namespace fixtures = golf::fixtures;
