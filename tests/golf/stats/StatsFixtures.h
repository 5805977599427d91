#pragma once

#include "RecordBuilders.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"

#include <memory>

// Small files for the statistics tests, on the shared builders: cards whose
// holes are given hole by hole.
namespace golf::statstest {

using fixtures::day;
using fixtures::player;
using Holes = fixtures::Holes;

// 1 March 2024, noon UTC.
constexpr qint64 start = 1'709'294'400'000;

inline Holes all(int value)
{
    return fixtures::every(value);
}

// Par 4 everywhere unless told.
inline Holes parsOf(int par3s, int par5s)
{
    Holes pars = all(4);
    for (int i = 0; i < par3s; ++i)
        pars[std::size_t(i)] = 3;
    for (int i = 0; i < par5s; ++i)
        pars[std::size_t(17 - i)] = 5;
    return pars;
}

// A card at Ashby on White tees of these pars (stroke index = hole number,
// 300 yards) with these scores, off the given playing handicap.
inline GolfCardPtr card(const GolfPlayerPtr &p, qint64 date, const Holes &pars, const Holes &scores,
    int handicap = 0, const QString &competition = QString())
{
    const auto tees
        = fixtures::courseCard(nullptr, QStringLiteral("White"), { .pars = pars, .yards = all(300) });
    return fixtures::card(p, tees, date,
        { .course = fixtures::course(QStringLiteral("Ashby")),
            .strokes = scores,
            .competition = competition,
            .handicap = handicap });
}

// A competition of that type (0 stroke play, 1 stableford) in the file.
inline GolfCompetitionPtr competition(GolfFile &file, const QString &name, int type)
{
    auto comp = fixtures::competition(type, { .name = name });
    file.getCompetitionList()->add(comp);
    return comp;
}

} // namespace golf::statstest
