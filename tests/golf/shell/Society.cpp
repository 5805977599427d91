#include "Society.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayer.h"

namespace shelltest {

namespace {

using namespace golf;

constexpr qint64 day = 86'400'000;
// 14 November 2023, noon UTC.
constexpr qint64 start = 1'699'963'200'000;

GolfPlayerPtr player(const QString &first, const QString &surname)
{
    auto p = std::make_shared<GolfPlayer>();
    p->setFirstName(first);
    p->setSurname(surname);
    p->setInitialHandicap(18.0f);
    return p;
}

GolfCourseCardPtr courseCard(const GolfCoursePtr &course, const QString &name, int sss)
{
    auto card = std::make_shared<GolfCourseCard>();
    card->setCourse(course);
    card->setName(name);
    card->setSSS(sss);
    for (int hole = 1; hole <= 18; ++hole) {
        card->getHoles()->setHolePar(hole, 3 + hole % 3);
        card->getHoles()->setHoleSI(hole, hole);
        card->getHoles()->setHoleYards(hole, 150 + 10 * hole);
    }
    return card;
}

GolfCardPtr card(const GolfPlayerPtr &p, const GolfCourseCardPtr &tees, qint64 date, int strokes)
{
    auto c = std::make_shared<GolfCard>();
    c->setPlayer(p);
    c->setCourse(*tees->getCourse());
    c->setCard(*tees);
    c->setDateTime(date);
    for (int hole = 1; hole <= 18; ++hole)
        c->getHoles()->setHoleScore(hole, strokes);
    return c;
}

} // namespace

std::unique_ptr<GolfFile> smallSociety(const QString &name)
{
    auto file = std::make_unique<GolfFile>(name);

    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const auto bob = player(QStringLiteral("Bob"), QStringLiteral("Baker"));
    const auto cy = player(QStringLiteral("Cy"), QString::fromUtf8("C\u00f4t\u00e9"));
    GolfPlayer::PhotoPixels photo(83 * 100);
    for (std::size_t i = 0; i < photo.size(); ++i)
        photo[i] = qint32(0xFF000000u | quint32(i * 2654435761u >> 8));
    ann->setPhotoPixels(std::make_shared<const GolfPlayer::PhotoPixels>(std::move(photo)));
    for (const auto &p : { ann, bob, cy })
        file->getPlayerList()->add(p);

    auto ashby = std::make_shared<GolfCourse>();
    ashby->setName(QStringLiteral("Ashby"));
    ashby->setWebsite(QStringLiteral("www.ashby.example"));
    auto brook = std::make_shared<GolfCourse>();
    brook->setName(QStringLiteral("Brook Park"));
    file->getCourseList()->add(ashby);
    file->getCourseList()->add(brook);

    const auto white = courseCard(ashby, QStringLiteral("White"), 72);
    const auto yellow = courseCard(ashby, QStringLiteral("Yellow"), 70);
    const auto red = courseCard(brook, QStringLiteral("Red"), 68);
    for (const auto &tees : { white, yellow, red })
        file->getCourseCardList()->add(tees);

    file->getCardList()->add(card(ann, white, start, 5));
    file->getCardList()->add(card(bob, red, start + day, 4));

    auto cup = std::make_shared<GolfCompetition>();
    cup->setName(QStringLiteral("Spring Cup"));
    cup->getCompPlayerList()->add(ann);
    cup->getCompPlayerList()->add(cy);
    const auto round = card(nullptr, yellow, start + 7 * day, 0);
    round->setCompetitionRef(cup->getName());
    round->setRound(1);
    cup->getCompRoundList()->add(round);
    for (const auto &p : { ann, cy }) {
        const auto entry = card(p, yellow, start + 7 * day, 4);
        entry->setCompetitionRef(cup->getName());
        entry->setRound(1);
        cup->getCompCardsList()->add(entry);
    }
    file->getCompetitionList()->add(cup);

    auto knockout = std::make_shared<GolfMatchPlayCompetition>();
    knockout->setName(QStringLiteral("Winter Knockout"));
    knockout->setCompetitors(*file->getPlayerList());
    knockout->setStartDate(start);
    knockout->setEndDate(start + 30 * day);
    file->getMatchPlayCompetitionList()->add(knockout);

    auto reset = std::make_shared<GolfHandicapReset>();
    reset->setPlayer(bob);
    reset->setDate(start + 2 * day);
    reset->setHandicapReset(12.5f);
    file->getHandicapResetList()->add(reset);

    file->getProperties()->setWebSiteName(QStringLiteral("Archers Golf Society"));
    return file;
}

} // namespace shelltest
