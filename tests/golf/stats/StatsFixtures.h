#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"

#include <array>
#include <memory>

// Small files for the statistics tests: cards whose holes are given hole by
// hole.
namespace golf::statstest {

constexpr qint64 day = 86'400'000;
// 1 March 2024, noon UTC.
constexpr qint64 start = 1'709'294'400'000;

using Holes = std::array<int, 18>;

inline Holes all(int value)
{
    Holes holes;
    holes.fill(value);
    return holes;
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

inline GolfPlayerPtr player(const QString &first, const QString &surname)
{
    auto p = std::make_shared<GolfPlayer>();
    p->setFirstName(first);
    p->setSurname(surname);
    return p;
}

// A card on tees with these pars (stroke index = hole number) and scores,
// off the given playing handicap.
inline GolfCardPtr card(const GolfPlayerPtr &p, qint64 date, const Holes &pars, const Holes &scores,
    int handicap = 0, const QString &competition = QString())
{
    auto course = std::make_shared<GolfCourse>();
    course->setName(QStringLiteral("Ashby"));
    GolfCourseCard tees;
    tees.setName(QStringLiteral("White"));
    for (int hole = 1; hole <= 18; ++hole) {
        tees.getHoles()->setHolePar(hole, pars[std::size_t(hole - 1)]);
        tees.getHoles()->setHoleSI(hole, hole);
        tees.getHoles()->setHoleYards(hole, 300);
    }
    auto c = std::make_shared<GolfCard>();
    c->setPlayer(p);
    c->setCourse(*course);
    c->setCard(tees);
    c->setDateTime(date);
    c->setCompetitionRef(competition);
    c->setHandicap(handicap);
    for (int hole = 1; hole <= 18; ++hole)
        c->getHoles()->setHoleScore(hole, scores[std::size_t(hole - 1)]);
    return c;
}

// A competition of that type (0 stroke play, 1 stableford) in the file.
inline GolfCompetitionPtr competition(GolfFile &file, const QString &name, int type)
{
    auto comp = std::make_shared<GolfCompetition>();
    comp->setName(name);
    comp->setType(golf::CompType(type));
    file.getCompetitionList()->add(comp);
    return comp;
}

} // namespace golf::statstest
