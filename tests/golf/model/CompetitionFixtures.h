#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfPlayer.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

// Small competitions for the tests: one course of 18 par-4 holes (SI = hole
// number, SSS 72), players by name, round cards and competition cards with
// the strokes given hole by hole. Cards carry handicap 0, so net = gross and
// a 4 scores 2 stableford points.
namespace fixtures {

using golf::GolfCard;
using golf::GolfCardPtr;
using golf::GolfCompetition;
using golf::GolfCompetitionPtr;
using golf::GolfPlayer;
using golf::GolfPlayerPtr;

using Strokes = std::array<int, 18>;

inline constexpr qint64 day = 86'400'000;
// 14 November 2023, noon UTC.
inline constexpr qint64 startDate = 1'699'963'200'000;

inline Strokes allFours()
{
    Strokes strokes;
    strokes.fill(4);
    return strokes;
}

// All fours, then the given holes (1-based) changed.
inline Strokes fours(std::initializer_list<std::pair<int, int>> changes)
{
    Strokes strokes = allFours();
    for (const auto &[hole, score] : changes)
        strokes[std::size_t(hole - 1)] = score;
    return strokes;
}

// Every hole the same score.
inline Strokes every(int score)
{
    Strokes strokes;
    strokes.fill(score);
    return strokes;
}

inline std::shared_ptr<golf::GolfCourseCard> courseCard(
    const QString &courseName = "Ashby", const QString &cardName = "White")
{
    auto course = std::make_shared<golf::GolfCourse>();
    course->setName(courseName);
    auto card = std::make_shared<golf::GolfCourseCard>();
    card->setCourse(course);
    card->setName(cardName);
    card->setSSS(72);
    for (int hole = 1; hole <= 18; ++hole) {
        card->getHoles()->setHolePar(hole, 4);
        card->getHoles()->setHoleSI(hole, hole);
        card->getHoles()->setHoleYards(hole, 400);
    }
    return card;
}

inline GolfPlayerPtr player(const QString &surname, const QString &firstName = "Ann")
{
    auto p = std::make_shared<GolfPlayer>();
    p->setSurname(surname);
    p->setFirstName(firstName);
    return p;
}

inline GolfPlayerPtr addPlayer(
    GolfCompetition &competition, const QString &surname, const QString &firstName = "Ann")
{
    auto p = player(surname, firstName);
    competition.getCompPlayerList()->add(p);
    return p;
}

inline GolfCardPtr addRound(GolfCompetition &competition, qint64 date,
    const std::shared_ptr<golf::GolfCourseCard> &tees = courseCard())
{
    auto round = std::make_shared<GolfCard>();
    round->setCourse(*tees->getCourse());
    round->setCard(*tees);
    round->setDateTime(date);
    round->setCompetitionRef(competition.getName());
    competition.getCompRoundList()->add(round);
    for (int i = 0; i < competition.getNoRounds(); ++i)
        competition.getCompRoundList()->get(i)->setRound(i + 1);
    return round;
}

// A competition of the given type with `rounds` rounds a week apart.
inline GolfCompetitionPtr competition(int type, int rounds, const QString &name = "Spring Cup")
{
    auto c = std::make_shared<GolfCompetition>();
    c->setName(name);
    c->setType(golf::CompType(type));
    for (int r = 0; r < rounds; ++r)
        addRound(*c, startDate + r * 7 * day);
    return c;
}

// A competition card of the player for the round, on the round's tees and
// date, with the strokes given.
inline GolfCardPtr addCard(
    GolfCompetition &competition, const GolfPlayerPtr &p, int round, const Strokes &strokes)
{
    const GolfCardPtr &roundCard = competition.getCompRoundList()->get(round - 1);
    auto card = std::make_shared<GolfCard>();
    card->setPlayer(p);
    card->setCourse(*roundCard->getCourse());
    card->setCard(*roundCard->getCourseCard());
    card->setRound(round);
    card->setDateTime(roundCard->getDateTime());
    card->setCompetitionRef(competition.getName());
    for (int hole = 1; hole <= 18; ++hole)
        card->getHoles()->setHoleScore(hole, strokes[std::size_t(hole - 1)]);
    competition.getCompCardsList()->add(card);
    return card;
}

// A league of five over four rounds in which "Ann Bell" shares second place
// three ways in round 1 (8 + 6 + 5 over three: 6.333...), then wins, is
// second and third: 30.333... points.
inline GolfCompetitionPtr leagueWithAThirdPoint()
{
    auto c = competition(GolfCompetition::STROKE_PLAY, 4, QStringLiteral("Winter League"));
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

} // namespace fixtures
