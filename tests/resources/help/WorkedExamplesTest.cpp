// The figures of the help pages' worked examples, worked out again by the
// engine. A page marks each figure it states as
//     <span class="figure" data-check="KIND key=value ...">FIGURE</span>
// and the figure shown must be the one the engine gives for that example.
//
// Kinds:
//   handicap  sex=M|F start=H [three] items=T,T,... [show=old]
//             the exact handicap after the items, one a day in order (one
//             ending in @ at the moment of the one before): -2 or +1 a
//             practice card of a net score that many strokes off the SSS of
//             72 at the playing handicap the card is given, g90 a practice
//             card of 90 gross (par 72), c-2 a competition card, a12.0 an
//             amendment to 12.0; show=old: the figure before the last item;
//             allowance=: the competition's, on its cards (cg88 the card of
//             88 gross at that allowance).
//   hole      par= si= handicap= [allowance=] [score=] show=shots|nett|points
//   allowance handicap= allowance=   the playing handicap at the allowance
//   holes     handicap= [allowance=] shots=N   how many of SI 1 to 18 get N
//             shots or more
//   card      handicap= gross= par= [allowance=]   the nett score
//   nine      handicap= sis=S,S,...   the shots a nine-hole card (holes 10
//             to 18 left out) of those stroke indexes gives
//   countback type=stroke|stableford players=Ann:F+B,Bob:F+B
//             the first placed, of players level on the total, by the
//             nines' figures given (nett strokes or points)
//   league    players= place= [tied=] [line=F-L:P] [type=incremental]
//             [entered=N]   the league points of a place, shared by `tied`
//             players, in the standard table, one with that line inserted
//             or the incremental one; of `entered` competitors (players
//             unless given) only `players` have a card
//   match     up= left=   a knock-out result of that many holes up and
//             holes left to play as the draw writes it ("3 & 2", "1 UP"),
//             or the message that refuses it

#include "CompetitionFixtures.h"
#include "HandicapTestSupport.h"

#include "golf/competitions/matchplay/MatchPlayTieRules.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfHole.h"
#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/model/GolfLeagueScoringTableLine.h"
#include "golf/model/GolfMatchPlayTie.h"
#include "golf/model/GolfPlayerResultList.h"
#include "golf/model/HandicapAllowance.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

namespace {

using golf::GolfCompetition;

struct Figure
{
    QString page;
    QString kind;
    QHash<QString, QString> values;
    QStringList flags;
    QString check;
    QString shown;
};

// A figure as the page shows it: the entities of its source read.
QString plainText(QString source)
{
    for (const auto &[entity, text] : { std::pair { "&lt;", "<" }, std::pair { "&gt;", ">" },
             std::pair { "&quot;", "\"" }, std::pair { "&#39;", "'" }, std::pair { "&amp;", "&" } })
        source.replace(QLatin1String(entity), QLatin1String(text));
    return source;
}

std::vector<Figure> markedFigures()
{
    std::vector<Figure> figures;
    const QRegularExpression marked(
        QStringLiteral("<span class=\"figure\" data-check=\"([^\"]*)\">([^<]*)</span>"));
    const QDir pages(QStringLiteral(FV_HELP_PAGES_DIR));
    for (const QString &name : pages.entryList({ QStringLiteral("*.html") }, QDir::Files, QDir::Name)) {
        QFile file(pages.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto found = marked.globalMatch(text); found.hasNext();) {
            const auto match = found.next();
            Figure figure;
            figure.page = name;
            figure.check = match.captured(1);
            figure.shown = plainText(match.captured(2).trimmed());
            const QStringList words = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            figure.kind = words.value(0);
            for (const QString &word : words.mid(1)) {
                const qsizetype equals = word.indexOf(QLatin1Char('='));
                if (equals < 0)
                    figure.flags << word;
                else
                    figure.values.insert(word.left(equals), word.mid(equals + 1));
            }
            figures.push_back(figure);
        }
    }
    return figures;
}

float number(const Figure &figure, const char *key, float otherwise = NAN)
{
    const QString text = figure.values.value(QLatin1String(key));
    if (text.isEmpty())
        return otherwise;
    // Allowances as the screens name them: 7/8, 3/4.
    if (const qsizetype slash = text.indexOf(QLatin1Char('/')); slash > 0)
        return text.left(slash).toFloat() / text.mid(slash + 1).toFloat();
    return text.toFloat();
}

int whole(const Figure &figure, const char *key, int otherwise = 0)
{
    const float value = number(figure, key, float(otherwise));
    return std::isnan(value) ? otherwise : int(value);
}

// Spreads a gross score over a card's 18 holes around their par of 4.
void setGross(golf::GolfCardHoles &holes, int gross)
{
    const int over = gross - 72;
    for (int hole = 1; hole <= 18; ++hole) {
        const int extra = over / 18 + ((hole - 1) < std::abs(over % 18) ? (over > 0 ? 1 : -1) : 0);
        holes.setHoleScore(hole, 4 + extra);
    }
}

QString oneDecimal(float handicap)
{
    return QString::number(double(handicap), 'f', 1);
}

QString handicapAfter(const Figure &figure)
{
    const bool lady = figure.values.value(QStringLiteral("sex")) == QLatin1String("F");
    const auto player = handicaptest::makePlayer(QStringLiteral("Ann"), QStringLiteral("Lee"),
        lady ? golf::GolfPlayer::FEMALE : golf::GolfPlayer::MALE, number(figure, "start"),
        figure.flags.contains(QStringLiteral("three")));
    golf::GolfCardList cards;
    golf::GolfHandicapResetList resets;
    auto competition = std::make_shared<handicaptest::CompetitionStandIn>(GolfCompetition::STROKE_PLAY);
    const golf::CompetitionCardSources competitions { competition };
    const auto history = [&] { return golf::GolfHandicapList(player, cards, resets, competitions); };

    const QStringList items = figure.values.value(QStringLiteral("items")).split(QLatin1Char(','));
    qint64 date = handicaptest::Start;
    float before = number(figure, "start");
    for (int index = 0; index < items.size(); ++index) {
        QString item = items.at(index);
        if (item.endsWith(QLatin1Char('@')))
            item.chop(1);
        else
            date += handicaptest::Day;
        before = history().getFloatHandicap(date + handicaptest::Day / 2);
        if (item.startsWith(QLatin1Char('a'))) {
            auto reset = std::make_shared<golf::GolfHandicapReset>();
            reset->setPlayer(player);
            reset->setDate(date);
            reset->setHandicapReset(item.mid(1).toFloat());
            resets.add(reset);
            continue;
        }
        const bool counts = item.startsWith(QLatin1Char('c'));
        if (counts)
            item.remove(0, 1);
        const bool gross = item.startsWith(QLatin1Char('g'));
        auto card = handicaptest::makeCard(player, date, gross ? item.mid(1).toInt() : 72);
        if (counts) {
            card->getHoles()->setMultiplier(number(figure, "allowance", 1.0f));
            competition->cards.push_back(card);
        } else {
            cards.add(card);
        }
        if (!gross) {
            // Off the playing handicap the engine gives the card.
            history().updateHandicaps(*player, cards, competitions);
            setGross(*card->getHoles(), 72 + item.toInt() + card->getHandicap());
        }
    }
    if (figure.values.value(QStringLiteral("show")) == QLatin1String("old"))
        return oneDecimal(before);
    return oneDecimal(history().getFloatHandicap(date + handicaptest::Day / 2));
}

golf::GolfHole holeOf(const Figure &figure)
{
    golf::GolfHole hole;
    hole.setPar(whole(figure, "par", 4));
    hole.setSI(whole(figure, "si", 1));
    hole.setHcapMultiplier(number(figure, "allowance", 1.0f));
    hole.setHandicap(whole(figure, "handicap"));
    hole.setScore(whole(figure, "score"));
    return hole;
}

QString holeFigure(const Figure &figure)
{
    const golf::GolfHole hole = holeOf(figure);
    const QString show = figure.values.value(QStringLiteral("show"));
    if (show == QLatin1String("shots"))
        return QString::number(hole.getShotsRecd());
    if (show == QLatin1String("nett"))
        return QString::number(hole.getNetScore());
    if (show == QLatin1String("points"))
        return QString::number(hole.getStableford());
    return QStringLiteral("(no show=)");
}

QString holesWithShots(const Figure &figure)
{
    int holes = 0;
    for (int si = 1; si <= 18; ++si) {
        Figure one = figure;
        one.values.insert(QStringLiteral("si"), QString::number(si));
        if (holeOf(one).getShotsRecd() >= whole(figure, "shots", 1))
            ++holes;
    }
    return QString::number(holes);
}

QString cardNett(const Figure &figure)
{
    golf::GolfCardHoles holes;
    const int par = whole(figure, "par", 72);
    // Par 4s, with the holes of SI 1 upwards a shot shorter or longer to
    // make the card's par.
    for (int hole = 1; hole <= 18; ++hole) {
        holes.setHolePar(hole, 4 + (hole <= std::abs(par - 72) ? (par > 72 ? 1 : -1) : 0));
        holes.setHoleSI(hole, hole);
    }
    holes.setMultiplier(number(figure, "allowance", 1.0f));
    holes.setHandicap(whole(figure, "handicap"));
    const int gross = whole(figure, "gross");
    // The strokes over par on the first holes, one each, round again.
    std::array<int, 18> scores;
    for (int hole = 1; hole <= 18; ++hole)
        scores[std::size_t(hole - 1)] = 4 + (hole <= std::abs(par - 72) ? (par > 72 ? 1 : -1) : 0);
    int over = gross - par;
    for (int hole = 1; over != 0; hole = hole % 18 + 1) {
        scores[std::size_t(hole - 1)] += over > 0 ? 1 : -1;
        over += over > 0 ? -1 : 1;
    }
    for (int hole = 1; hole <= 18; ++hole)
        holes.setHoleScore(hole, scores[std::size_t(hole - 1)]);
    return QString::number(holes.getNetScore());
}

QString nineHoleShots(const Figure &figure)
{
    golf::GolfCardHoles holes;
    const QStringList indexes = figure.values.value(QStringLiteral("sis")).split(QLatin1Char(','));
    for (int hole = 1; hole <= 18; ++hole) {
        holes.setHolePar(hole, 4);
        holes.setHoleSI(hole, hole <= 9 ? indexes.value(hole - 1).toInt() : hole);
        holes.setHoleIncluded(hole, hole <= 9);
        holes.setHoleScore(hole, 4);
    }
    holes.setHandicap(whole(figure, "handicap"));
    return QString::number(holes.getShotsReceived());
}

// Strokes for the holes of a nine giving `figure` with handicap 0 on par 4s:
// nett strokes in stroke play, points in a stableford.
void setNine(fixtures::Strokes &strokes, int first, int figure, bool stableford)
{
    int off = stableford ? 18 - figure : figure - 36;
    for (int hole = first; hole < first + 9; ++hole) {
        int score = 4;
        if (off != 0) {
            const int step = std::clamp(off, -1, 1);
            score += step;
            off -= step;
        }
        strokes[std::size_t(hole - 1)] = score;
    }
    for (int hole = first; off != 0; hole = hole == first + 8 ? first : hole + 1) {
        const int step = std::clamp(off, -1, 1);
        strokes[std::size_t(hole - 1)] += step;
        off -= step;
    }
}

QString countBackWinner(const Figure &figure)
{
    const bool stableford = figure.values.value(QStringLiteral("type")) == QLatin1String("stableford");
    auto competition = fixtures::competition(
        stableford ? GolfCompetition::STABLEFORD : GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    competition->setTieFirstPlaceResolution(GolfCompetition::TIE_COUNT_BACK);
    for (const QString &entry : figure.values.value(QStringLiteral("players")).split(QLatin1Char(','))) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        const QStringList nines = entry.section(QLatin1Char(':'), 1).split(QLatin1Char('+'));
        fixtures::Strokes strokes = fixtures::allFours();
        setNine(strokes, 1, nines.value(0).toInt(), stableford);
        setNine(strokes, 10, nines.value(1).toInt(), stableford);
        fixtures::addCard(
            *competition, fixtures::addPlayer(*competition, QStringLiteral("Lee"), name), 1, strokes);
    }
    const auto results = competition->getResultsList();
    if (results->size() == 0)
        return QStringLiteral("(no players)");
    return results->get(0)->getPlayer()->getFirstName();
}

QString leaguePoints(const Figure &figure)
{
    auto competition = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    golf::GolfLeagueScoringSystem &table = *competition->getLeagueScoringSystem();
    if (const QString line = figure.values.value(QStringLiteral("line")); !line.isEmpty()) {
        static const QRegularExpression form(QStringLiteral("^(\\d+)-(\\d+):(\\d+)$"));
        const auto parts = form.match(line);
        if (!parts.hasMatch())
            return QStringLiteral("(bad line=)");
        table.setScoringType(golf::GolfLeagueScoringSystem::NON_STANDARD);
        table.insertTableLine(std::make_shared<golf::GolfLeagueScoringTableLine>(
            parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt()));
    }
    if (figure.values.value(QStringLiteral("type")) == QLatin1String("incremental"))
        table.setScoringType(golf::GolfLeagueScoringSystem::POINT_PER_PLACE);
    const int players = whole(figure, "players");
    const int place = whole(figure, "place", 1);
    const int tied = whole(figure, "tied", 1);
    // Players ahead one stroke apart, the tied ones level, the rest behind.
    golf::GolfPlayerPtr sharer;
    for (int n = 1; n <= players; ++n) {
        const int rank = n < place ? n : (n < place + tied ? place : n);
        const auto player
            = fixtures::addPlayer(*competition, QStringLiteral("P%1").arg(n, 2, 10, QLatin1Char('0')));
        fixtures::addCard(*competition, player, 1, fixtures::fours({ { 1, 3 + rank } }));
        if (rank == place)
            sharer = player;
    }
    // Competitors without a card for the round.
    for (int n = players + 1; n <= whole(figure, "entered", players); ++n)
        fixtures::addPlayer(*competition, QStringLiteral("P%1").arg(n, 2, 10, QLatin1Char('0')));
    const auto results = competition->getResultsList();
    for (const auto &row : results->items()) {
        if (row->getPlayer() == sharer) {
            const float points = results->getPoints(*row);
            return points == std::floor(points) ? QString::number(int(points))
                                                : QString::number(double(points));
        }
    }
    return QStringLiteral("(no row)");
}

QString matchResult(const Figure &figure)
{
    const QString up = figure.values.value(QStringLiteral("up"));
    const QString left = figure.values.value(QStringLiteral("left"));
    if (const auto refused = golf::MatchPlayTieRules::checkValid(up, left))
        return refused->getMessage();
    golf::GolfMatchPlayTie tie;
    tie.setPlayer1No(0);
    tie.setPlayer2No(1);
    tie.setWinner(golf::GolfMatchPlayTie::PLAYER1, up.toInt(), left.toInt());
    return golf::MatchPlayTieRules::scoreText(tie);
}

QString engineFigure(const Figure &figure)
{
    if (figure.kind == QLatin1String("handicap"))
        return handicapAfter(figure);
    if (figure.kind == QLatin1String("hole"))
        return holeFigure(figure);
    if (figure.kind == QLatin1String("allowance"))
        return QString::number(
            golf::HandicapAllowance::apply(whole(figure, "handicap"), number(figure, "allowance", 1.0f)));
    if (figure.kind == QLatin1String("holes"))
        return holesWithShots(figure);
    if (figure.kind == QLatin1String("card"))
        return cardNett(figure);
    if (figure.kind == QLatin1String("nine"))
        return nineHoleShots(figure);
    if (figure.kind == QLatin1String("countback"))
        return countBackWinner(figure);
    if (figure.kind == QLatin1String("league"))
        return leaguePoints(figure);
    if (figure.kind == QLatin1String("match"))
        return matchResult(figure);
    return QStringLiteral("(unknown kind ") + figure.kind + QLatin1Char(')');
}

TEST(WorkedExamples, EveryMarkedFigureIsTheOneTheEngineGives)
{
    const std::vector<Figure> figures = markedFigures();
    ASSERT_FALSE(figures.empty()) << "no marked figures in " << FV_HELP_PAGES_DIR;
    std::set<QString> kinds;
    for (const Figure &figure : figures) {
        EXPECT_EQ(engineFigure(figure).toStdString(), figure.shown.toStdString())
            << figure.page.toStdString() << ": " << figure.check.toStdString();
        kinds.insert(figure.kind);
    }
    // The examples of every rule the pages explain are checked.
    for (const char *kind :
        { "handicap", "hole", "allowance", "holes", "card", "nine", "countback", "league", "match" })
        EXPECT_TRUE(kinds.count(QLatin1String(kind))) << "no page marks a figure of kind " << kind;
}

} // namespace
