/*
 * Builds linked golf records for test data, applying optional values only where they are given.
 * Course cards feed player and round cards, and a competition gathers its rounds, players and
 * entries in its own lists. A competition is made first, then its rounds, because an entry takes
 * its course, tees and date from a round already in the list.
 */
#include "RecordBuilders.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfPlayerList.h"

#include <algorithm>

namespace golf::fixtures {

Holes mixedPars()
{
    Holes pars;
    // Hole 1 gives 3 + 1 = 4, hole 2 gives 5, and hole 3 wraps back to 3.
    for (int hole = 1; hole <= 18; ++hole)
        pars[std::size_t(hole - 1)] = 3 + hole % 3;
    return pars;
}

Holes risingYards()
{
    Holes yards;
    for (int hole = 1; hole <= 18; ++hole)
        yards[std::size_t(hole - 1)] = 150 + 10 * hole;
    return yards;
}

GolfPlayerPtr player(const QString &first, const QString &surname, const PlayerOptions &options)
{
    auto p = std::make_shared<GolfPlayer>();
    p->setFirstName(first);
    p->setSurname(surname);
    if (options.initialHandicap)
        p->setInitialHandicap(*options.initialHandicap);
    return p;
}

GolfCoursePtr course(const QString &name)
{
    auto c = std::make_shared<GolfCourse>();
    c->setName(name);
    return c;
}

GolfCourseCardPtr courseCard(
    const GolfCoursePtr &ofCourse, const QString &name, const CourseCardOptions &options)
{
    auto tees = std::make_shared<GolfCourseCard>();
    if (ofCourse)
        tees->setCourse(ofCourse);
    tees->setName(name);
    if (options.sss)
        tees->setSSS(*options.sss);
    for (int hole = 1; hole <= 18; ++hole) {
        const auto i = std::size_t(hole - 1);
        if (options.pars) {
            tees->getHoles()->setHolePar(hole, (*options.pars)[i]);
            tees->getHoles()->setHoleSI(hole, hole);
        }
        if (options.yards)
            tees->getHoles()->setHoleYards(hole, (*options.yards)[i]);
        if (options.holesPlayed) {
            // With holesPlayed 9, holes 1 to 9 are switched on and 10 to 18 off; without it both
            // flags stay untouched.
            tees->getHoles()->setHoleIncluded(hole, hole <= *options.holesPlayed);
            tees->getHoles()->setHoleEnabled(hole, hole <= *options.holesPlayed);
        }
    }
    return tees;
}

GolfCourseCardPtr parFours()
{
    // Each call makes a new course and card, so changing one result leaves earlier ones alone.
    return courseCard(course(QStringLiteral("Ashby")), QStringLiteral("White"), parFourHoles);
}

GolfCardPtr card(
    const GolfPlayerPtr &of, const GolfCourseCardPtr &tees, qint64 date, const CardOptions &options)
{
    auto c = std::make_shared<GolfCard>();
    if (of)
        c->setPlayer(of);
    // A course named in the options wins over the tees' own; with neither, none is set. The tees
    // themselves must not be null.
    if (options.course)
        c->setCourse(*options.course);
    else if (tees->getCourse())
        c->setCourse(*tees->getCourse());
    c->setCard(*tees);
    c->setDateTime(date);
    if (options.competition)
        c->setCompetitionRef(*options.competition);
    if (options.round)
        c->setRound(*options.round);
    if (options.handicap)
        c->setHandicap(*options.handicap);
    if (options.strokes) {
        for (int hole = 1; hole <= 18; ++hole)
            c->getHoles()->setHoleScore(hole, (*options.strokes)[std::size_t(hole - 1)]);
    }
    return c;
}

GolfCompetitionPtr competition(int type, const CompetitionOptions &options)
{
    auto c = std::make_shared<GolfCompetition>();
    c->setName(options.name);
    c->setType(CompType(type));
    const GolfCourseCardPtr tees = options.tees ? options.tees : parFours();
    // The third round (r = 2) falls 14 days after firstRound. The name is set before this loop
    // because addRound copies it into each round card.
    for (int r = 0; r < options.rounds; ++r)
        addRound(*c, options.firstRound + r * 7 * day, tees, options.roundStrokes);
    return c;
}

GolfCardPtr addRound(
    GolfCompetition &to, qint64 date, const GolfCourseCardPtr &tees, const std::optional<Holes> &strokes)
{
    auto round = card(nullptr, tees, date, { .strokes = strokes, .competition = to.getName() });
    to.getCompRoundList()->add(round);
    // Renumbers the whole list from 1 by position, replacing any round number set earlier.
    for (int i = 0; i < to.getNoRounds(); ++i)
        to.getCompRoundList()->get(i)->setRound(i + 1);
    return round;
}

GolfPlayerPtr addPlayer(GolfCompetition &to, const GolfPlayerPtr &competitor)
{
    const auto &listed = to.getCompPlayerList()->items();
    // Compares pointers, not names, so two separately built players with the same name are both
    // added.
    if (std::find(listed.begin(), listed.end(), competitor) == listed.end())
        to.getCompPlayerList()->add(competitor);
    return competitor;
}

GolfCardPtr addCard(GolfCompetition &to, const GolfPlayerPtr &of, int round, const Holes &strokes)
{
    // Rounds count from 1 and the list from 0, so round 2 reads index 1. That round must exist and
    // have a course, which is dereferenced below.
    const GolfCardPtr &roundCard = to.getCompRoundList()->get(round - 1);
    auto entry = std::make_shared<GolfCard>();
    entry->setPlayer(of);
    entry->setCourse(*roundCard->getCourse());
    entry->setCard(*roundCard->getCourseCard());
    entry->setDateTime(roundCard->getDateTime());
    entry->setCompetitionRef(to.getName());
    entry->setRound(round);
    for (int hole = 1; hole <= 18; ++hole)
        entry->getHoles()->setHoleScore(hole, strokes[std::size_t(hole - 1)]);
    to.getCompCardsList()->add(entry);
    return entry;
}

} // namespace golf::fixtures
