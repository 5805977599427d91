/*
 * Builds GolfFile objects in memory, with fixed contents, for the web tests. A small file mixes
 * awkward texts, unlike courses and three kinds of competition; a large one repeats a single round
 * for as many players as the caller asks. Both take their tees from holes() and their stroke
 * rounds from competition(). Objects refer to one another through shared pointers, so a course
 * exists before its tees, and players and tees before the cards that name them.
 */
#include "WebSociety.h"

#include "RecordBuilders.h"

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
using namespace golf::fixtures;

CourseCardOptions holes(int played)
{
    // SSS stays at 70 for nine holes too; the number of holes played is the one thing that varies.
    return { .sss = 70, .pars = mixedPars(), .yards = risingYards(), .holesPlayed = played };
}

// The outer vector holds one entry per round and the inner one pairs a player with the strokes
// taken on each hole.
GolfCompetitionPtr competition(const QString &name, int type, const GolfCourseCardPtr &tees,
    const std::vector<std::vector<std::pair<GolfPlayerPtr, int>>> &rounds, qint64 from)
{
    // The qualifier is needed because this function hides the builder of the same name. With the
    // default start of 14 November the first round falls on 21 November.
    auto cup = fixtures::competition(type,
        { .name = name,
            .rounds = int(rounds.size()),
            .tees = tees,
            .firstRound = from + 7 * day,
            .roundStrokes = every(0) });
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        for (const auto &[p, strokes] : rounds[r]) {
            // Runs once per entry, so a player listed in two rounds is handed over twice.
            addPlayer(*cup, p);
            // Rounds are numbered from 1 while the vector counts from 0.
            addCard(*cup, p, int(r) + 1, every(strokes));
        }
    }
    return cup;
}

std::shared_ptr<GolfFile> society()
{
    auto file = std::make_shared<GolfFile>(QStringLiteral("web"));
    // Apostrophes and backslashes matter inside quoted script strings, angle brackets and
    // ampersands in HTML.
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("O'Brien"), member);
    const auto bob = player(QStringLiteral("Bob"), QStringLiteral("Back\\slash"), member);
    const auto cy = player(QStringLiteral("Cy <b>"), QStringLiteral("Smith & Sons"), member);
    // The escapes are UTF-8 bytes, two to a letter, so they need fromUtf8; a QStringLiteral would
    // make a separate character of each byte.
    const auto lukasz = player(
        QString::fromUtf8("\xc5\x81ukasz"), QString::fromUtf8("\xc5\xbb\xc3\xb3\xc5\x82\xc4\x87"), member);
    GolfPlayer::PhotoPixels photo(std::size_t(GolfPlayer::imageWidth) * GolfPlayer::imageHeight);
    // Neighbouring pixels get very different values, and the OR forces the top byte to 0xFF. Pixel
    // 0 is 0xFF000000; pixel 1 is 0x9E3779B1 shifted to 0x9E3779, giving 0xFF9E3779.
    for (std::size_t i = 0; i < photo.size(); ++i)
        photo[i] = qint32(0xFF000000u | quint32(i * 2654435761u >> 8));
    ann->setPhotoPixels(std::make_shared<const GolfPlayer::PhotoPixels>(std::move(photo)));
    for (const auto &p : { ann, bob, cy, lukasz })
        file->getPlayerList()->add(p);

    auto ashby = course(QStringLiteral("Ashby"));
    ashby->setRange(std::make_shared<GolfCourseRange>());
    ashby->setPracticeGround(std::make_shared<GolfCoursePracticeGround>());
    ashby->setClubHouse(std::make_shared<GolfCourseClubHouse>());
    ashby->setShop(std::make_shared<GolfCourseShop>());
    ashby->setCarts(std::make_shared<GolfCourseCarts>());
    ashby->setPracticeGreen(std::make_shared<GolfCoursePracticeGreen>());
    ashby->setPro(std::make_shared<GolfCoursePro>());
    ashby->setWebsite(QStringLiteral("www.ashby.example"));
    // Never given a web site.
    auto brook = course(QStringLiteral("Brook Park"));
    // Set explicitly, so the case does not hang on what course() fills in.
    brook->setWebsite(QString());
    file->getCourseList()->add(ashby);
    file->getCourseList()->add(brook);

    const auto white = courseCard(ashby, QStringLiteral("White"), holes(18));
    const auto nine = courseCard(brook, QStringLiteral("Nine"), holes(9));
    file->getCourseCardList()->add(white);
    file->getCourseCardList()->add(nine);

    file->getCardList()->add(card(ann, white, start, { .strokes = every(5) }));
    file->getCardList()->add(card(lukasz, nine, start + day, { .strokes = every(4) }));

    // Ann and Bob tie on gross strokes over the two rounds, 72 + 90 and 90 + 72, while Cy has no
    // second card.
    file->getCompetitionList()->add(competition(QStringLiteral("Spring & Summer #2"), 0, white,
        { { { ann, 4 }, { bob, 5 }, { cy, 6 } }, { { ann, 5 }, { bob, 4 } } }));
    // A round with one card: no runner-up for the news.
    file->getCompetitionList()->add(
        competition(QStringLiteral("Stableford"), 1, nine, { { { lukasz, 5 } } }));

    auto knockout = std::make_shared<GolfMatchPlayCompetition>();
    knockout->setName(QStringLiteral("Winter Knockout"));
    // Must follow the loop that adds the players, so that the knockout has the four of them.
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
    auto ashby = course(QStringLiteral("Ashby"));
    file->getCourseList()->add(ashby);
    const auto white = courseCard(ashby, QStringLiteral("White"), holes(18));
    file->getCourseCardList()->add(white);
    std::vector<std::pair<GolfPlayerPtr, int>> round;
    for (int i = 0; i < cards; ++i) {
        const auto p = player(QStringLiteral("P%1").arg(i), QStringLiteral("Player"), member);
        file->getPlayerList()->add(p);
        // Strokes per hole run 3, 4, 5, 6 and start again, so players four places apart tie:
        // numbers 1 and 5 both take 4.
        round.emplace_back(p, 3 + i % 4);
    }
    file->getCompetitionList()->add(competition(QStringLiteral("Big Day"), 0, white, { round }));
    return file;
}

} // namespace webtest
