/*
 * Turns competitions into batches of rows for the web tables, plus news items for played rounds.
 * matchPlay() and strokePlay() both begin with one WEBCOMPETITIONS row, which addSponsor()
 * completes, and follow it with batches for their detail tables. strokePlay() walks the round
 * cards in order and calls roundNews() for each usable one, adding what it gets to the caller's
 * list. Rows are bare value lists, so the order of the values matters and must stay the same for
 * every row of a table.
 */
#include "golf/online/WebCompetitionRows.h"

#include "golf/model/DiaryLink.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayTie.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerResult.h"
#include "golf/model/GolfPlayerResultList.h"
#include "golf/model/GolfSponsor.h"

#include <algorithm>

namespace golf {

namespace {

// Complete wins over running, so a finished competition that has also started reads "Complete".
QString statusOf(bool complete, bool running)
{
    if (complete)
        return QStringLiteral("Complete");
    return running ? QStringLiteral("Running") : QStringLiteral("Not Started");
}

// d of two totals, taken in 64 bits: totals may lie at the ends of int.
QString marginText(qint64 d, const QString &one, const QString &many)
{
    // The leading space lets the text follow a name: 1 gives " by one shot", 0 gives " on a count
    // back" and 3 gives " by 3 shots".
    if (d == 1)
        return QStringLiteral(" by one ") + one;
    if (d == 0)
        return QStringLiteral(" on a count back");
    return QStringLiteral(" by %1 %2").arg(d).arg(many);
}

} // namespace

// Adds six values with or without a sponsor, so the row keeps its length: the yes/no flag, four
// texts that are empty without one, and the picture.
void WebCompetitionRows::addSponsor(WebRow &row, const GolfSponsor *sponsor, WebPictures &pictures)
{
    row << WebValues::yesNo(sponsor && sponsor->getSponsored());
    row << (sponsor ? sponsor->getName() : QString()) << (sponsor ? sponsor->getWebsite() : QString())
        << (sponsor ? sponsor->getEmail() : QString()) << (sponsor ? sponsor->getTelephone() : QString());
    row << pictures.jpegOf(
        WebPicture::of(sponsor ? sponsor->getPicture().get() : nullptr), WebPictures::Default::Sponsor);
}

// Holes left to play are tested first: 3 up with 2 to play gives "beat (3 & 2)", 1 up with none
// left gives "beat (1 UP)", and a complete tie with neither is a bye.
QString WebCompetitionRows::tieResult(const GolfMatchPlayTie &tie)
{
    if (!tie.getTieComplete())
        return QStringLiteral("vs");
    const int up = tie.getUpBy();
    const int toPlay = tie.getHolesToPlay();
    if (toPlay != 0)
        return QStringLiteral("beat (%1 & %2)").arg(up).arg(toPlay);
    if (up != 0)
        return QStringLiteral("beat (%1 UP)").arg(up);
    return QStringLiteral("beat (Bye)");
}

WebBatches WebCompetitionRows::matchPlay(const GolfMatchPlayCompetition &competition, WebPictures &pictures)
{
    const QString &name = competition.getName();
    WebRow row;
    // Eight values here and six from addSponsor() make 14, the same layout as in strokePlay(); the
    // empty text holds the place of the league.
    row << name << QStringLiteral("Match Play") << QString()
        << WebValues::timestamp(competition.getStartDate()) << WebValues::timestamp(competition.getEndDate())
        << competition.getBracketRounds()
        << pictures.jpegOf(WebPicture::of(competition.getTrophyPicture().get()), WebPictures::Default::Trophy)
        << statusOf(competition.getCompetitionComplete(), competition.getCompetitionStarted());
    addSponsor(row, competition.getSponsor().get(), pictures);

    WebBatch results { QStringLiteral("WEBMATCHPLAYCOMPETITIONRESULTS"), name, {} };
    // Starts at the drawn round but never below 1: drawn 2 and built 4 give rounds 2, 3 and 4,
    // while drawn 0 starts at 1. With no round built, the results batch stays empty.
    for (int r = std::max(1, competition.getRoundDrawn()); r <= competition.getRoundsBuilt(); ++r) {
        for (const auto &tie : competition.getRound(r)) {
            if (!tie)
                continue;
            results.rows.push_back(WebRow { name, r, QStringLiteral("0"), QStringLiteral("="),
                competition.getTiePlayerName(*tie, 1), competition.getTiePlayerName(*tie, 2),
                tieResult(*tie) });
        }
    }
    return { WebBatch { QStringLiteral("WEBCOMPETITIONS"), name, { row } }, std::move(results) };
}

// Gives a news item for one round, or none unless the first two results both have a player and a
// card. It relies on the list being in winning order, as entries 0 and 1 are taken as winner and
// runner-up.
std::optional<GolfNewsItem> WebCompetitionRows::roundNews(
    const GolfCompetition &competition, int round, const GolfCard &roundCard)
{
    const GolfPlayerResultListPtr results = competition.getRoundResultsList(round);
    if (!results || results->size() < 2)
        return std::nullopt;
    const GolfPlayerResultPtr first = results->get(0);
    const GolfPlayerResultPtr second = results->get(1);
    if (!first || !second || !first->getPlayer() || !second->getPlayer())
        return std::nullopt;
    // The results list has a row for every competitor, card or not: a round
    // is news only when the winner and the runner-up both played it.
    if (!first->getRoundCard(round) || !second->getRoundCard(round))
        return std::nullopt;
    const QString winner = first->getPlayer()->getFullName(false);
    const QString runnerUp = second->getPlayer()->getFullName(false);
    QString text = winner + QStringLiteral(" beats ") + runnerUp;
    // More points win in Stableford but fewer shots win otherwise, so the subtraction is turned
    // round to keep the winner's lead positive: net 140 against 142 is 142 - 140, " by 2 shots".
    if (competition.getType() == GolfCompetition::STABLEFORD) {
        text += marginText(qint64(first->getStablefordTotalScore()) - second->getStablefordTotalScore(),
            QStringLiteral("point"), QStringLiteral("points"));
    } else {
        text += marginText(qint64(second->getNetTotalScore()) - first->getNetTotalScore(),
            QStringLiteral("shot"), QStringLiteral("shots"));
    }
    const QString headline = winner + QStringLiteral(" wins Round %1 of ").arg(round) + competition.getName();
    WebPicture picture = WebPicture::of(*first->getPlayer());
    // The trophy stands in when the winner has no picture.
    if (picture.isNull())
        picture = WebPicture::of(competition.getTrophyPicture().get());
    return GolfNewsItem(roundCard.getDateTime(), DiaryLink::competitionRound(competition.getName(), round),
        headline, text, picture);
}

WebBatches WebCompetitionRows::strokePlay(
    const GolfCompetition &competition, qint64 now, WebPictures &pictures, std::vector<GolfNewsItem> &news)
{
    const QString &name = competition.getName();
    const auto &roundCards = competition.getCompRoundList()->items();
    // A competition without cards gets now for both dates, and its own dates are not asked for.
    qint64 start = now;
    qint64 end = now;
    if (!roundCards.empty()) {
        start = competition.getStartDate();
        end = competition.getEndDate();
    }
    WebRow row;
    row << name << competition.getTypeName() << competition.getLeague() << WebValues::timestamp(start)
        << WebValues::timestamp(end) << competition.getNoRounds()
        << pictures.jpegOf(WebPicture::of(competition.getTrophyPicture().get()), WebPictures::Default::Trophy)
        << statusOf(competition.isClosed(), competition.getCompleteRounds() != 0);
    addSponsor(row, competition.getSponsor().get(), pictures);

    WebBatch cards { QStringLiteral("WEBCOMPETITIONROUNDCARDS"), name, {} };
    WebBatch holes { QStringLiteral("WEBCOMPETITIONROUNDCARDHOLES"), name, {} };
    WebBatch rounds { QStringLiteral("WEBCOMPETITIONROUNDS"), name, {} };
    WebBatch strokeResults { QStringLiteral("WEBCOMPETITIONSTROKEPLAYROUNDRESULTS"), name, {} };
    WebBatch stablefordResults { QStringLiteral("WEBCOMPETITIONSTABLEFORDROUNDRESULTS"), name, {} };
    WebBatch league { QStringLiteral("WEBLEAGUECOMPETITIONRESULTS"), name, {} };
    WebBatch cumulative { QStringLiteral("WEBCUMMULATIVECOMPETITIONRESULTS"), name, {} };

    int r = 0;
    for (const GolfCardPtr &card : roundCards) {
        // Counted before the skip below, so r stays the position in the list: with an unusable
        // second card, the third is still round 3.
        ++r;
        if (!card || !card->getCourseCard() || !card->getCourse())
            continue;
        const GolfCourseCard &courseCard = *card->getCourseCard();
        const GolfCardHoles &h = *courseCard.getHoles();
        const QString round = WebValues::intText(r);
        const QString courseName = courseCard.getCourse() ? courseCard.getCourse()->getName() : QString();
        cards.rows.push_back(WebRow { name, round, courseName, courseCard.getName(),
            WebValues::intText(h.getEnabledHoles()), WebValues::intText(h.getOutYards()),
            WebValues::intText(h.getOutPar()), WebValues::intText(h.getInYards()),
            WebValues::intText(h.getInPar()), WebValues::intText(h.getYards()),
            WebValues::intText(h.getPar()), WebValues::intText(courseCard.getSSS()), QString() });
        for (int hole = 1; hole <= GolfCardHoles::HoleCount; ++hole) {
            holes.rows.push_back(WebRow { name, round, WebValues::intText(hole),
                WebValues::included(h.getHoleIncluded(hole)), WebValues::intText(h.getHoleSI(hole)),
                WebValues::intText(h.getHoleYards(hole)), WebValues::intText(h.getHolePar(hole)) });
        }
        // A round with a single card still has its round row and results;
        // only its news needs a runner-up.
        if (std::optional<GolfNewsItem> item = roundNews(competition, r, *card))
            news.push_back(std::move(*item));
        // Rounds and results carry the card's competition reference, while the cards and holes
        // above carry the competition name.
        const QString &reference = card->getCompetitionRef();
        rounds.rows.push_back(WebRow { reference, card->getCourse()->getName(), round,
            WebValues::timestamp(card->getDateTime()),
            WebValues::yesNo(r <= competition.getCompleteRounds()) });
        // The cell count picks the table. Lines of 7 go to stroke play, without line[3] and with
        // line[4] moved to the end; other lines of at least 5 go to Stableford with their first
        // five cells; shorter ones are dropped.
        for (const QStringList &line : competition.getRoundResultTable(r)) {
            if (line.size() == 7) {
                strokeResults.rows.push_back(
                    WebRow { reference, round, line[0], line[1], line[2], line[5], line[6], line[4] });
            } else if (line.size() >= 5) {
                stablefordResults.rows.push_back(
                    WebRow { reference, round, line[0], line[1], line[2], line[3], line[4] });
            }
        }
    }
    // The final table hangs on the last card's reference, so without that card no such rows are
    // made. Ten cells make a league row of 11 values; other lines of at least 5 fill the
    // cumulative table.
    if (!roundCards.empty() && roundCards.back()) {
        const QString &reference = roundCards.back()->getCompetitionRef();
        for (const QStringList &line : competition.getCompetitionResultTable()) {
            if (line.size() == 10) {
                WebRow leagueRow { reference };
                for (const QString &cell : line)
                    leagueRow << cell;
                league.rows.push_back(std::move(leagueRow));
            } else if (line.size() >= 5) {
                cumulative.rows.push_back(WebRow { reference, line[0], line[1], line[2], line[3], line[4] });
            }
        }
    }
    WebBatches batches;
    batches.push_back(WebBatch { QStringLiteral("WEBCOMPETITIONS"), name, { row } });
    // Pointers are listed because the elements of a braced list are const and could only be
    // copied, not moved. Batches without rows are passed on too; WebAccountDatabase::insert()
    // returns at once for them.
    for (WebBatch *batch :
        { &cards, &holes, &rounds, &strokeResults, &stablefordResults, &league, &cumulative })
        batches.push_back(std::move(*batch));
    return batches;
}

} // namespace golf
