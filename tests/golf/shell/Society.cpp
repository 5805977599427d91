/*
 * Builds a small golf society in memory, with fixed names, dates and figures. Objects are made
 * first and then added to the file's lists, and later ones refer to earlier ones: cards need
 * players and tees, and tees need their course. The cards, the competitions and the handicap reset
 * therefore share the same player objects that the player list was given.
 */
#include "Society.h"

#include "RecordBuilders.h"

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
using namespace golf::fixtures;

constexpr PlayerOptions member { .initialHandicap = 18.0f };

// Every set of tees gets the same pars and yardages; only the course, the name and the SSS differ.
GolfCourseCardPtr societyTees(const GolfCoursePtr &ofCourse, const QString &name, int sss)
{
    return courseCard(ofCourse, name, { .sss = sss, .pars = mixedPars(), .yards = risingYards() });
}

} // namespace

std::unique_ptr<GolfFile> smallSociety(const QString &name)
{
    auto file = std::make_unique<GolfFile>(name);

    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"), member);
    const auto bob = player(QStringLiteral("Bob"), QStringLiteral("Baker"), member);
    // The surname has two letters outside ASCII, so the file's text also covers characters of more
    // than one byte in UTF-8.
    const auto cy = player(QStringLiteral("Cy"), QString::fromUtf8("C\u00f4t\u00e9"), member);
    GolfPlayer::PhotoPixels photo(83 * 100);
    // A repeatable pattern instead of one flat colour. The product is taken before the shift, and
    // the top byte is then forced to FF: pixel 0 is FF000000, and pixel 1 is 9E3779B1 shifted to
    // 009E3779, giving FF9E3779.
    for (std::size_t i = 0; i < photo.size(); ++i)
        photo[i] = qint32(0xFF000000u | quint32(i * 2654435761u >> 8));
    ann->setPhotoPixels(std::make_shared<const GolfPlayer::PhotoPixels>(std::move(photo)));
    for (const auto &p : { ann, bob, cy })
        file->getPlayerList()->add(p);

    auto ashby = course(QStringLiteral("Ashby"));
    ashby->setWebsite(QStringLiteral("www.ashby.example"));
    auto brook = course(QStringLiteral("Brook Park"));
    file->getCourseList()->add(ashby);
    file->getCourseList()->add(brook);

    const auto white = societyTees(ashby, QStringLiteral("White"), 72);
    const auto yellow = societyTees(ashby, QStringLiteral("Yellow"), 70);
    const auto red = societyTees(brook, QStringLiteral("Red"), 68);
    for (const auto &tees : { white, yellow, red })
        file->getCourseCardList()->add(tees);

    file->getCardList()->add(card(ann, white, start, { .strokes = every(5) }));
    file->getCardList()->add(card(bob, red, start + day, { .strokes = every(4) }));

    // Played on the yellow tees, which no practice card uses, a week after the first practice
    // card.
    auto cup = competition(GolfCompetition::STROKE_PLAY,
        { .rounds = 1, .tees = yellow, .firstRound = start + 7 * day, .roundStrokes = every(0) });
    for (const auto &p : { ann, cy }) {
        addPlayer(*cup, p);
        addCard(*cup, p, 1, every(4));
    }
    file->getCompetitionList()->add(cup);

    auto knockout = std::make_shared<GolfMatchPlayCompetition>();
    knockout->setName(QStringLiteral("Winter Knockout"));
    // Comes after the three players were added, so the list handed over already holds all of them.
    knockout->setCompetitors(*file->getPlayerList());
    knockout->setStartDate(start);
    knockout->setEndDate(start + 30 * day);
    file->getMatchPlayCompetitionList()->add(knockout);

    // Bob's reset is dated one day after his practice card and sets 12.5 against the initial 18,
    // so his history has a change in it.
    auto reset = std::make_shared<GolfHandicapReset>();
    reset->setPlayer(bob);
    reset->setDate(start + 2 * day);
    reset->setHandicapReset(12.5f);
    file->getHandicapResetList()->add(reset);

    file->getProperties()->setWebSiteName(QStringLiteral("Archers Golf Society"));
    return file;
}

} // namespace shelltest
