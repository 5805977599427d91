#include "WebSociety.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseCarts.h"
#include "golf/model/GolfCourseClubHouse.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfCoursePracticeGreen.h"
#include "golf/model/GolfCoursePracticeGround.h"
#include "golf/model/GolfCoursePro.h"
#include "golf/model/GolfCourseRange.h"
#include "golf/model/GolfCourseShop.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFileProperties.h"

#include <algorithm>

namespace webtest {

using namespace golf;

GolfPlayerPtr player(const QString &first, const QString &surname)
{
    auto p = std::make_shared<GolfPlayer>();
    p->setFirstName(first);
    p->setSurname(surname);
    p->setInitialHandicap(12.4f);
    return p;
}

GolfCourseCardPtr courseCard(const GolfCoursePtr &course, const QString &name, int holes)
{
    auto tees = std::make_shared<GolfCourseCard>();
    tees->setCourse(course);
    tees->setName(name);
    tees->setSSS(70);
    for (int hole = 1; hole <= 18; ++hole) {
        tees->getHoles()->setHolePar(hole, 3 + hole % 3);
        tees->getHoles()->setHoleSI(hole, hole);
        tees->getHoles()->setHoleYards(hole, 150 + 10 * hole);
        tees->getHoles()->setHoleIncluded(hole, hole <= holes);
        tees->getHoles()->setHoleEnabled(hole, hole <= holes);
    }
    return tees;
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

GolfCompetitionPtr competition(const QString &name, int type, const GolfCourseCardPtr &tees,
    const std::vector<std::vector<std::pair<GolfPlayerPtr, int>>> &rounds, qint64 from)
{
    auto cup = std::make_shared<GolfCompetition>();
    cup->setName(name);
    cup->setType(golf::CompType(type));
    int r = 0;
    for (const auto &round : rounds) {
        ++r;
        const qint64 date = from + 7 * day * r;
        const auto roundCard = card(nullptr, tees, date, 0);
        roundCard->setCompetitionRef(name);
        roundCard->setRound(r);
        cup->getCompRoundList()->add(roundCard);
        for (const auto &[p, strokes] : round) {
            const auto &listed = cup->getCompPlayerList()->items();
            if (std::find(listed.begin(), listed.end(), p) == listed.end())
                cup->getCompPlayerList()->add(p);
            const auto entry = card(p, tees, date, strokes);
            entry->setCompetitionRef(name);
            entry->setRound(r);
            cup->getCompCardsList()->add(entry);
        }
    }
    return cup;
}

std::shared_ptr<GolfFile> society()
{
    auto file = std::make_shared<GolfFile>(QStringLiteral("web"));
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("O'Brien"));
    const auto bob = player(QStringLiteral("Bob"), QStringLiteral("Back\\slash"));
    const auto cy = player(QStringLiteral("Cy <b>"), QStringLiteral("Smith & Sons"));
    const auto lukasz
        = player(QString::fromUtf8("\xc5\x81ukasz"), QString::fromUtf8("\xc5\xbb\xc3\xb3\xc5\x82\xc4\x87"));
    GolfPlayer::PhotoPixels photo(std::size_t(GolfPlayer::imageWidth) * GolfPlayer::imageHeight);
    for (std::size_t i = 0; i < photo.size(); ++i)
        photo[i] = qint32(0xFF000000u | quint32(i * 2654435761u >> 8));
    ann->setPhotoPixels(std::make_shared<const GolfPlayer::PhotoPixels>(std::move(photo)));
    for (const auto &p : { ann, bob, cy, lukasz })
        file->getPlayerList()->add(p);

    auto ashby = std::make_shared<GolfCourse>();
    ashby->setName(QStringLiteral("Ashby"));
    ashby->setRange(std::make_shared<GolfCourseRange>());
    ashby->setPracticeGround(std::make_shared<GolfCoursePracticeGround>());
    ashby->setClubHouse(std::make_shared<GolfCourseClubHouse>());
    ashby->setShop(std::make_shared<GolfCourseShop>());
    ashby->setCarts(std::make_shared<GolfCourseCarts>());
    ashby->setPracticeGreen(std::make_shared<GolfCoursePracticeGreen>());
    ashby->setPro(std::make_shared<GolfCoursePro>());
    ashby->setWebsite(QStringLiteral("www.ashby.example"));
    // Never given a web site.
    auto brook = std::make_shared<GolfCourse>();
    brook->setName(QStringLiteral("Brook Park"));
    brook->setWebsite(QString());
    file->getCourseList()->add(ashby);
    file->getCourseList()->add(brook);

    const auto white = courseCard(ashby, QStringLiteral("White"), 18);
    const auto nine = courseCard(brook, QStringLiteral("Nine"), 9);
    file->getCourseCardList()->add(white);
    file->getCourseCardList()->add(nine);

    file->getCardList()->add(card(ann, white, start, 5));
    file->getCardList()->add(card(lukasz, nine, start + day, 4));

    file->getCompetitionList()->add(competition(QStringLiteral("Spring & Summer #2"), 0, white,
        { { { ann, 4 }, { bob, 5 }, { cy, 6 } }, { { ann, 5 }, { bob, 4 } } }));
    // A round with one card: no runner-up for the news.
    file->getCompetitionList()->add(
        competition(QStringLiteral("Stableford"), 1, nine, { { { lukasz, 5 } } }));

    auto knockout = std::make_shared<GolfMatchPlayCompetition>();
    knockout->setName(QStringLiteral("Winter Knockout"));
    knockout->setCompetitors(*file->getPlayerList());
    knockout->setStartDate(start);
    knockout->setEndDate(start + 30 * day);
    file->getMatchPlayCompetitionList()->add(knockout);

    file->getProperties()->setWebSiteName(QStringLiteral("O'Brien & Co <Golf>"));
    file->getProperties()->setWebSiteGeneralInfo(QStringLiteral("Tees at 9 & 10\n<no> markup"));
    file->getProperties()->setInfoPlain(true);
    return file;
}

std::shared_ptr<GolfFile> bigCompetition(int cards)
{
    auto file = std::make_shared<GolfFile>(QStringLiteral("big"));
    auto ashby = std::make_shared<GolfCourse>();
    ashby->setName(QStringLiteral("Ashby"));
    file->getCourseList()->add(ashby);
    const auto white = courseCard(ashby, QStringLiteral("White"), 18);
    file->getCourseCardList()->add(white);
    std::vector<std::pair<GolfPlayerPtr, int>> round;
    for (int i = 0; i < cards; ++i) {
        const auto p = player(QStringLiteral("P%1").arg(i), QStringLiteral("Player"));
        file->getPlayerList()->add(p);
        round.emplace_back(p, 3 + i % 4);
    }
    file->getCompetitionList()->add(competition(QStringLiteral("Big Day"), 0, white, { round }));
    return file;
}

} // namespace webtest
