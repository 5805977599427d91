/*
 * Checks the figures a golfer's statistics are built from, and the texts that show them, against
 * rounds small enough to count by hand. A typical test fills a GolfFile with practice and
 * competition cards, builds GolfPlayerStats for one player from it, and compares the raw totals,
 * the display strings and the graph series with numbers worked out from the cards. Cards must be
 * added before the statistics object is built, since the tests read its results straight after
 * construction. The rounding and formatting rules of StatsTexts are pinned on their own, and a
 * closing table then uses those rules to derive the expected display texts from the totals.
 */
#include "StatsFixtures.h"

#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/StatsTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace golf;
using namespace golf::statstest;
using Series = GolfPlayerStats::Series;

// Reduces a series to its y values in series order, so that a whole graph line can be compared
// with a literal vector in one step. The comparison is exact and covers the length too: a missing
// or extra point fails just as a wrong value does. An empty series gives an empty vector.
std::vector<double> ys(const GolfPlayerStats &stats, Series which)
{
    std::vector<double> values;
    for (const GolfGraphPlot &point : stats.getSeries(which))
        values.push_back(point.getY());
    return values;
}

// Does the same for the x values, which hold the card dates. Comparing both axes shows that a
// value sits on the right date and not merely in the right position.
std::vector<double> xs(const GolfPlayerStats &stats, Series which)
{
    std::vector<double> values;
    for (const GolfGraphPlot &point : stats.getSeries(which))
        values.push_back(point.getX());
    return values;
}

// With nothing to count, the raw totals keep their start values while the texts and number getters
// must still show zeros. The test pins both sides, so a change to a start value or to the masking
// of it shows up here.
TEST(GolfPlayerStats, APlayerWithoutCardsShowsTheEmptyForms)
{
    GolfFile file;
    // This object, not the name, is what identifies the player below: the one card in the file
    // belongs to a second player object with the same first and last name, and it must not be
    // collected.
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    file.getPlayerList()->add(ann);
    // Another player's card is not his.
    file.getCardList()->add(
        card(player(QStringLiteral("Ann"), QStringLiteral("Archer")), start, all(4), all(4)));
    const GolfPlayerStats stats(ann, file);

    EXPECT_TRUE(stats.getCardList().empty());
    // A default-constructed Totals is the reference for "nothing counted". Collecting zero cards
    // must leave each compared field as it was, including averages, which therefore may not come
    // out as a division by zero.
    EXPECT_EQ(stats.getTotals(), GolfPlayerStats::Totals());
    // The start values lie beyond real results so that the first card replaces them: a lowest
    // score begins high at 99, the lowest stableford round at 999, and the highest stableford
    // round at -1, because a round of 0 points is a real result and must still beat it.
    EXPECT_EQ(stats.getTotals().BestToPar, 99);
    EXPECT_EQ(stats.getTotals().WorstRoundStab, 999);
    EXPECT_EQ(stats.getTotals().BestRoundStab, -1);
    for (int i = 0; i < GolfPlayerStats::SeriesCount; ++i) {
        EXPECT_TRUE(stats.getSeries(Series(i)).empty())
            << GolfPlayerStats::seriesName(Series(i)).toStdString();
    }
    // A share has the hole count as its divisor, so this is the division by zero case. It must
    // read 0(0%) and keep the bracketed form.
    for (const QString &text : { stats.getEaglesString(), stats.getPar3NetOtherString(),
             stats.getStabOverPts0String(), stats.getStabPar5Pts5String() })
        EXPECT_EQ(text, QStringLiteral("0(0%)"));
    // Counts and extremes share one empty form. For the extremes the 0 has to be put in place of
    // the start value; otherwise the best score to par would read +99.
    for (const QString &text : { stats.getHolesPlayedString(), stats.getPlayedRoundStabString(),
             stats.getMostOthersNetString(), stats.getStabMost0ptsString(), stats.getBestToParString(),
             stats.getWorstToParNetString(), stats.getPar3BestString(), stats.getPar5WorstNetString(),
             stats.getStabBestString(), stats.getStabPar4WorstString(), stats.getBestRoundToParString(),
             stats.getWorstRoundToParNetString(), stats.getBestRoundStabString(),
             stats.getWorstRoundStabString() })
        EXPECT_EQ(text, QStringLiteral("0"));
    // Averages have two empty forms. Those measured against par show two decimals, 0.00, whereas
    // the stableford averages below are plain float texts and show 0.0.
    for (const QString &text : { stats.getAveHoleScoreString(), stats.getAverageRoundToParNetString(),
             stats.getAvePar3String(), stats.getAvePar5NetString() })
        EXPECT_EQ(text, QStringLiteral("0.00"));
    for (const QString &text :
        { stats.getStabAvePtsString(), stats.getStabPar4AveString(), stats.getAverageRoundStabString() })
        EXPECT_EQ(text, QStringLiteral("0.0"));
    // The number getters hide the start values as well: the same total that holds 999 above is
    // returned as 0 here. Callers that need a displayable figure go through these and not through
    // Totals.
    EXPECT_EQ(stats.getWorstRoundStab(), 0);
    EXPECT_EQ(stats.getBestRoundToPar(), 0);
    EXPECT_EQ(stats.getAverageRoundToPar(), 0.0f);
}

// Four cards with four different results make each card recognisable in the totals. The practice
// card counts for both stroke play and stableford, a card of a type 1 competition for stableford
// only, and one of a type 0 competition for stroke play only.
TEST(GolfPlayerStats, TheCompetitionTypeDecidesWhichPartsACardCountsIn)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    file.getPlayerList()->add(ann);
    // Pars on the practice card, bogeys in the stableford, birdies in the
    // stroke play, double bogeys on a card whose competition is gone.
    file.getCardList()->add(card(ann, start, all(4), all(4)));
    const auto stableford = competition(file, QStringLiteral("Stab"), 1);
    stableford->getCompCardsList()->add(card(ann, start + day, all(4), all(5), 0, QStringLiteral("Stab")));
    const auto cup = competition(file, QStringLiteral("Cup"), 0);
    cup->getCompCardsList()->add(card(ann, start + 2 * day, all(4), all(3), 0, QStringLiteral("Cup")));
    // This card lies in the list of the stroke play competition, but its reference names a
    // competition the file does not have. The reference decides, not the list, so the card is
    // treated like a practice card and counts in both parts.
    cup->getCompCardsList()->add(card(ann, start + 3 * day, all(4), all(6), 0, QStringLiteral("Gone")));
    const GolfPlayerStats stats(ann, file);
    const auto &t = stats.getTotals();

    EXPECT_EQ(stats.getCardList().size(), 4u);
    // Stroke play takes the pars, the birdies and the double bogeys: 3 cards of 18 holes make 54.
    // The zero for Bogies below proves that the stableford card stayed out.
    EXPECT_EQ(t.holesPlayed, 54);
    EXPECT_EQ(t.roundsPlayed, 3);
    EXPECT_EQ(t.Pars, 18);
    EXPECT_EQ(t.Birdies, 18);
    EXPECT_EQ(t.DBogies, 18);
    EXPECT_EQ(t.Bogies, 0);
    // Stableford also reaches 54 holes, but from a different three cards: 2 points a hole for the
    // pars, 1 for the bogeys and 0 for the double bogeys. No hole has 3 points, because the
    // birdies belong to the stroke play card.
    EXPECT_EQ(t.StabHolesPlayed, 54);
    EXPECT_EQ(t.StabRoundsPlayed, 3);
    EXPECT_EQ(t.StabOverPts2, 18);
    EXPECT_EQ(t.StabOverPts1, 18);
    EXPECT_EQ(t.StabOverPts0, 18);
    EXPECT_EQ(t.StabOverPts3, 0);
    // The three stroke play rounds stand at 0, -18 and +36. Best is therefore the lowest figure
    // and worst the highest, each with its sign.
    EXPECT_EQ(stats.getBestRoundToParString(), QStringLiteral("-18"));
    EXPECT_EQ(stats.getWorstRoundToParString(), QStringLiteral("+36"));
    // For stableford the direction is reversed: the rounds give 36, 18 and 0 points, best is the
    // highest and worst the lowest. A worst round of 0 is a real result here and not the empty
    // form, which the raw total below confirms.
    EXPECT_EQ(stats.getBestRoundStabString(), QStringLiteral("36"));
    EXPECT_EQ(stats.getWorstRoundStabString(), QStringLiteral("0"));
    EXPECT_EQ(t.WorstRoundStab, 0);
    // (36 + 18 + 0) / 3 is 18 points, and (0 - 18 + 36) / 3 is 6 strokes over par. Both averages
    // divide by the rounds of their own part, not by the four cards collected.
    EXPECT_EQ(stats.getAverageRoundStab(), 18.0f);
    EXPECT_EQ(stats.getAverageRoundToParString(), QStringLiteral("+6.0"));
}

// A score of 0 means that the hole has no score. Stroke play leaves such a hole out and no longer
// counts the round as complete, while stableford takes it as a played hole worth 0 points.
TEST(GolfPlayerStats, AnUnscoredHoleCountsForStablefordOnly)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    Holes scores = all(4);
    scores[0] = 0;
    file.getCardList()->add(card(ann, start, all(4), scores));
    const GolfPlayerStats stats(ann, file);
    const auto &t = stats.getTotals();

    // One hole short of 18 is enough to lose the round: the 17 scored holes still count one by
    // one, but there is no round total and so no point in the round series below.
    EXPECT_EQ(t.holesPlayed, 17);
    EXPECT_EQ(t.roundsPlayed, 0);
    EXPECT_EQ(t.StabHolesPlayed, 18);
    EXPECT_EQ(t.StabRoundsPlayed, 1);
    // The unscored hole lands in the 0 point bucket, both overall and for its par type, and pulls
    // the worst hole down to 0.
    EXPECT_EQ(t.StabOverPts0, 1);
    EXPECT_EQ(t.StabPar4Pts0, 1);
    EXPECT_EQ(t.StabOverWorst, 0);
    EXPECT_TRUE(stats.getSeries(Series::RoundScoreGraphLine).empty());
    // 17 pars at 2 points and one hole at 0 make 34, so the stableford round is complete although
    // the stroke play round is not.
    EXPECT_EQ(ys(stats, Series::StabRoundScoreGraphLine), std::vector<double>({ 34.0 }));
}

// Four scored holes cover the edges of the categories: results better than an eagle, a par outside
// 3 to 5, and a hole whose gross and net results fall in different categories. The other 14 holes
// are unscored and, on a stroke play card, count nowhere.
TEST(GolfPlayerStats, CategoriesFollowTheStrokeCount)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    Holes pars = all(4);
    pars[0] = 3;
    pars[2] = 6;
    pars[3] = 3;
    Holes scores = all(0);
    scores[0] = 1; // hole in one on a par 3, net 0
    scores[1] = 1; // hole in one on a par 4, net 0
    scores[2] = 6; // par on a par 6
    scores[3] = 4; // gross bogey, net par
    // A shot on holes 1 to 4.
    const auto cup = competition(file, QStringLiteral("Cup"), 0);
    cup->getCompCardsList()->add(card(ann, start, pars, scores, 4, QStringLiteral("Cup")));
    const GolfPlayerStats stats(ann, file);
    const auto &t = stats.getTotals();

    EXPECT_EQ(t.holesPlayed, 4);
    // The par 6 belongs to none of the three par types, so these counts add up to 3 while
    // holesPlayed is 4.
    EXPECT_EQ(t.Par3sPlayed, 2);
    EXPECT_EQ(t.Par4sPlayed, 1);
    EXPECT_EQ(t.Par5sPlayed, 0);
    // One stroke on a par 3 is two under, an eagle. The same single stroke on the par 4 is three
    // under and goes to Other, which thus collects very good holes as well as very bad ones.
    EXPECT_EQ(t.Par3Eagles, 1);
    EXPECT_EQ(t.Par3Bogies, 1);
    EXPECT_EQ(t.Par4Other, 1);
    // Eagle, bogey and Other account for three holes. The par on the par 6 is in no category even
    // though it was played, so the categories need not add up to holesPlayed.
    EXPECT_EQ(t.Eagles + t.Birdies + t.Pars + t.Bogies + t.DBogies + t.Other, 3);
    // With a shot on each hole the nets are 0, 0, 5 and 3. A net 0 is three under on the par 3 and
    // four under on the par 4, so both become Other, and the gross bogey becomes a net par.
    EXPECT_EQ(t.Par3NetOther, 1);
    EXPECT_EQ(t.Par3NetPars, 1);
    EXPECT_EQ(t.NetOther, 2);
    // Gross results of -2, -3, 0 and +1 add up to -4. Best and worst to par below are the ends of
    // the same four values, taken over all pars and not within one par type.
    EXPECT_EQ(t.totalToPar, -4);
    EXPECT_EQ(stats.getBestToParString(), QStringLiteral("-3"));
    EXPECT_EQ(stats.getWorstToParString(), QStringLiteral("+1"));
    // Net strokes of 0 and 3 on the two par 3s, less 3, read -3 and 0. The zero carries no sign.
    EXPECT_EQ(stats.getPar3BestNetString(), QStringLiteral("-3"));
    EXPECT_EQ(stats.getPar3WorstNetString(), QStringLiteral("0"));
    EXPECT_EQ(stats.getMostEaglesString(), QStringLiteral("1"));
    EXPECT_EQ(stats.getMostOthersNetString(), QStringLiteral("2"));
    // The card belongs to a type 0 competition, so the 14 unscored holes do not turn into 0 point
    // stableford holes as they would on a practice card.
    EXPECT_EQ(stats.getStabHolesPlayedString(), QStringLiteral("0"));
}

// Guards the start value of a worst score. The worst is the largest value seen, so a maximum begun
// at 0 would stay there when each net score is negative, and the text would read -3 in place of
// -4.
TEST(GolfPlayerStats, TheNetWorstOfAParTypeCanBeBelowZero)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Two shots a hole: every hole in one is a net -1.
    file.getCardList()->add(card(ann, start, all(3), all(1), 36));
    const GolfPlayerStats stats(ann, file);

    // Totals hold strokes, so one stroke less two shots is stored as -1. The text then subtracts
    // the par of 3 and gives -4.
    EXPECT_EQ(stats.getTotals().Par3WorstNet, -1);
    EXPECT_EQ(stats.getPar3WorstNetString(), QStringLiteral("-4"));
    EXPECT_EQ(stats.getPar3BestNetString(), QStringLiteral("-4"));
    EXPECT_EQ(stats.getAvePar3NetString(), QStringLiteral("-4.0"));
    EXPECT_EQ(stats.getAveHoleScoreNetString(), QStringLiteral("-4.0"));
    // The per-hole figures are equal because the 18 holes are equal; the round figure is their
    // sum, 18 times -4.
    EXPECT_EQ(stats.getAverageRoundToParNetString(), QStringLiteral("-72.0"));
}

// The point buckets run from 0 to 5, and a hole of 6 points has none of its own. It is counted
// with the noughts, while the best hole and the average still use its true value.
TEST(GolfPlayerStats, SixPointsGoToTheNoughtBucket)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    Holes scores = all(5);
    // Four under par: 2 points for par and one more for each stroke below it make 6.
    scores[17] = 1; // 6 points on the last par 5
    file.getCardList()->add(card(ann, start, all(5), scores));
    const GolfPlayerStats stats(ann, file);
    const auto &t = stats.getTotals();

    EXPECT_EQ(t.StabPar5Pts0, 1);
    EXPECT_EQ(t.StabOverPts0, 1);
    EXPECT_EQ(t.StabPar5Pts2, 17);
    EXPECT_EQ(t.StabOverBest, 6);
    // The largest count on one card is taken from the same buckets, so the 6 point hole appears
    // here too.
    EXPECT_EQ(t.Most0pts, 1);
    EXPECT_EQ(stats.getStabBestString(), QStringLiteral("6"));
    // 1 of 18 is 5.55 per cent, cut to 5 and not rounded to 6.
    EXPECT_EQ(stats.getStabOverPts0String(), QStringLiteral("1(5%)"));
    // 17 holes of 2 points and one of 6 make 40 points, and 40 / 18 is 2.22. Had the hole really
    // been worth nothing, the average would be 1.89.
    EXPECT_EQ(stats.getStabAvePtsString(), QStringLiteral("2.22"));
}

// Takes texts of each par type from two cards whose numbers do not divide evenly, so that cut
// percentages and rounded averages become visible.
TEST(GolfPlayerStats, SharesAndParTextsReadTheTotals)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Par 3s on holes 1 to 8, par 5s on 16 to 18.
    Holes scores = all(4);
    scores[0] = 2;
    for (int i = 1; i < 8; ++i)
        scores[std::size_t(i)] = 7;
    // Two eagles and a par on the three par 5s.
    scores[15] = 3;
    scores[16] = 3;
    scores[17] = 5;
    file.getCardList()->add(card(ann, start, parsOf(8, 3), scores));
    // Par 4s of 4 and 5.
    Holes fours = all(4);
    for (int i = 9; i < 18; ++i)
        fours[std::size_t(i)] = 5;
    file.getCardList()->add(card(ann, start + day, all(4), fours));
    const GolfPlayerStats stats(ann, file);

    // 2 of 3 is 66.6 per cent and 1 of 8 is 12.5; both lose their fraction, where rounding would
    // give 67 and 13.
    EXPECT_EQ(stats.getPar5EaglesString(), QStringLiteral("2(66%)"));
    EXPECT_EQ(stats.getPar3BirdiesString(), QStringLiteral("1(12%)"));
    // The par 3 scores run from 2 to 7 strokes, which is -1 to +4 once the par is taken off.
    EXPECT_EQ(stats.getPar3BestString(), QStringLiteral("-1"));
    EXPECT_EQ(stats.getPar3WorstString(), QStringLiteral("+4"));
    EXPECT_EQ(stats.getPar4BestString(), QStringLiteral("0"));
    // 25 par 4s: 16 of 4 and 9 of 5.
    EXPECT_EQ(stats.getPar4sPlayedString(), QStringLiteral("25"));
    // The first card adds 7 par 4s and the second 18. Their strokes are 16 * 4 + 9 * 5 = 109, and
    // 109 / 25 is 4.36, shown as the distance from 4.
    EXPECT_EQ(stats.getAvePar4String(), QStringLiteral("+0.36"));
    // The total itself is kept in strokes and already rounded to two decimals, which is why an
    // exact comparison with a float literal holds.
    EXPECT_EQ(stats.getTotals().AvePar4, 4.36f);
    EXPECT_EQ(stats.getMostBirdiesString(), QStringLiteral("1"));
}

// Each card is summed on its own and then taken into the totals: extremes
// over all cards, counts added up, the most on one card the largest count
// of a single card.
TEST(GolfPlayerStats, ExtremesAndMostsSpanTheCards)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Par 3s on holes 1 to 4, par 5s on 15 to 18, off handicap 0.
    const Holes pars = parsOf(4, 4);
    // Both cards start as pars throughout, so only the holes changed below move a figure. The
    // first card gets two birdies (holes 1 and 5) and a triple bogey (hole 2); the second gets a
    // bogey, three birdies and a triple bogey on a par 5.
    Holes first = pars;
    first[0] = 2;
    first[1] = 6;
    first[4] = 3;
    Holes second = pars;
    second[0] = 4;
    second[4] = 3;
    second[5] = 3;
    second[6] = 3;
    second[14] = 8;
    file.getCardList()->add(card(ann, start, pars, first));
    file.getCardList()->add(card(ann, start + day, pars, second));
    const GolfPlayerStats stats(ann, file);
    const auto &t = stats.getTotals();

    // The raw extremes are strokes, not results to par: 2 and 6 come from the first card, 8 on the
    // par 5 from the second. With a handicap of 0 the net worst equals the gross one.
    EXPECT_EQ(t.Par3Best, 2);
    EXPECT_EQ(t.Par3Worst, 6);
    EXPECT_EQ(t.Par3WorstNet, 6);
    EXPECT_EQ(t.Par5Worst, 8);
    EXPECT_EQ(t.Par5Best, 5);
    EXPECT_EQ(t.BestToPar, -1);
    EXPECT_EQ(t.WorstToPar, 3);
    // Birdies add up over the cards, 2 + 3, and four of them fell on par 4s. The most on one card
    // is 3 and not 5, which separates the largest count from the sum.
    EXPECT_EQ(t.Birdies, 5);
    EXPECT_EQ(t.Par4Birdies, 4);
    EXPECT_EQ(t.MostBirdies, 3);
    EXPECT_EQ(t.MostBogies, 1);
    EXPECT_EQ(t.holesPlayed, 36);
    // Eight par 3s at 3 strokes, corrected by the birdie, the triple bogey and the bogey: 27
    // strokes.
    EXPECT_EQ(t.totalPar3Shots, 3 * 8 - 1 + 3 + 1);
    // In contrast to the totals, a series has one value per card and is relative to par. The 6 on
    // the first card is therefore +3, and the second card gives its own worst, +1, without
    // carrying over the earlier one.
    EXPECT_EQ(ys(stats, Series::Par3WorstGraphLine), std::vector<double>({ 3, 1 }));
    EXPECT_EQ(ys(stats, Series::Par3BestGraphLine), std::vector<double>({ -1, 0 }));
    EXPECT_EQ(ys(stats, Series::Par5WorstGraphLine), std::vector<double>({ 0, 3 }));
    // Category lines are percentages of the holes on that card, 2 and 3 of 18, with the fraction
    // kept.
    EXPECT_EQ(ys(stats, Series::BirdiesGraphLine), std::vector<double>({ 2.0 / 18 * 100, 3.0 / 18 * 100 }));

    // Points: 3 for a birdie, 2 for par, 1 for a bogey, 0 for worse.
    EXPECT_EQ(t.StabPar3Best, 3);
    // The triple bogey on hole 2 gives 0 points. On stableford lines a low value is the worst, so
    // this is a minimum where the stroke figures use a maximum.
    EXPECT_EQ(t.StabPar3Worst, 0);
    EXPECT_EQ(t.StabPar5Worst, 0);
    EXPECT_EQ(t.StabOverBest, 3);
    EXPECT_EQ(t.StabOverWorst, 0);
    EXPECT_EQ(t.StabOverPts3, 5);
    EXPECT_EQ(t.Most3pts, 3);
    EXPECT_EQ(t.Most0pts, 1);
    EXPECT_EQ(t.Most1pts, 1);
    // The second card's poorest par 3 is the bogey, worth 1 point, so the line rises to 1 while
    // the total above stays at the lowest of both cards.
    EXPECT_EQ(ys(stats, Series::StabPar3WorstGraphLine), std::vector<double>({ 0, 1 }));
    EXPECT_EQ(ys(stats, Series::StabPar4BestGraphLine), std::vector<double>({ 3, 3 }));
}

// Averages less than one stroke from par must still carry their sign, although the part before the
// decimal point is 0. One case lies over par and one under.
TEST(GolfPlayerStats, AnAverageOfHalfAStrokeOverShowsItsSign)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    Holes scores = all(4);
    for (int i = 0; i < 9; ++i)
        scores[std::size_t(i)] = 5;
    file.getCardList()->add(card(ann, start, all(4), scores));
    // Nine holes a net stroke under par in eighty-one: -0.11.
    Holes nine = all(0);
    // Only nine holes get a score; the rest stay unscored and must not enter the divisor.
    for (int i = 0; i < 9; ++i)
        nine[std::size_t(i)] = 4;
    nine[0] = 3;
    const GolfPlayerStats stats(ann, file);
    // Nine fives and nine fours on par 4s average 4.5. The text drops the trailing zero and reads
    // +0.5, not +0.50.
    EXPECT_EQ(stats.getAvePar4String(), QStringLiteral("+0.5"));
    EXPECT_EQ(stats.getAveHoleScoreString(), QStringLiteral("+0.5"));
    // No par 3 was played, so the empty form appears and not an average measured against 3.
    EXPECT_EQ(stats.getAvePar3String(), QStringLiteral("0.00"));
    // Nine holes at 1 point and nine at 2 give 27 / 18. Points have no par to be compared with,
    // hence no plus sign.
    EXPECT_EQ(stats.getStabAvePtsString(), QStringLiteral("1.5"));

    // A second file keeps the two averages apart, since cards of one file are summed together. The
    // player is in neither file's player list: the cards alone are enough to collect his
    // statistics.
    GolfFile under;
    under.getCardList()->add(card(ann, start, all(4), nine));
    const GolfPlayerStats underPar(ann, under);
    // One stroke under over nine scored holes is -1 / 9, rounded to -0.11. Divided by 18 it would
    // have been -0.06. Handicap 0 makes the net and gross texts agree.
    EXPECT_EQ(underPar.getAveHoleScoreNetString(), QStringLiteral("-0.11"));
    EXPECT_EQ(underPar.getAvePar4String(), QStringLiteral("-0.11"));
}

// Only the score line of a round follows the cards. The best, worst and average lines repeat the
// value reached after all cards at each date, so they are drawn as level lines and not as running
// figures.
TEST(GolfPlayerStats, RoundSeriesBecomeFlatAtTheFinalValues)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Twelve and eight bogeys give rounds of +12 and +8, so best, worst and average (8, 12 and 10)
    // are all different and cannot be mixed up unnoticed.
    Holes twelve = all(4);
    Holes eight = all(4);
    for (int i = 0; i < 12; ++i)
        twelve[std::size_t(i)] = 5;
    for (int i = 0; i < 8; ++i)
        eight[std::size_t(i)] = 5;
    file.getCardList()->add(card(ann, start, all(4), twelve));
    file.getCardList()->add(card(ann, start + day, all(4), eight));
    const GolfPlayerStats stats(ann, file);

    EXPECT_EQ(ys(stats, Series::RoundScoreGraphLine), std::vector<double>({ 12, 8 }));
    // The best is already 8 on the first date, although that card scored 12. A running best would
    // give 12 and then 8.
    EXPECT_EQ(ys(stats, Series::RoundBestGraphLine), std::vector<double>({ 8, 8 }));
    EXPECT_EQ(ys(stats, Series::RoundWorstGraphLine), std::vector<double>({ 12, 12 }));
    EXPECT_EQ(ys(stats, Series::RoundAveGraphLine), std::vector<double>({ 10, 10 }));
    EXPECT_EQ(
        xs(stats, Series::RoundScoreGraphLine), std::vector<double>({ double(start), double(start + day) }));
    // 24 and 28 points.
    EXPECT_EQ(ys(stats, Series::StabRoundScoreGraphLine), std::vector<double>({ 24, 28 }));
    // Each bogey costs one of the 36 points for level par. More points are better, so the best
    // line takes the later card and the worst line the earlier one, with 26 as the average.
    EXPECT_EQ(ys(stats, Series::StabRoundBestGraphLine), std::vector<double>({ 28, 28 }));
    EXPECT_EQ(ys(stats, Series::StabRoundWorstGraphLine), std::vector<double>({ 24, 24 }));
    EXPECT_EQ(ys(stats, Series::StabRoundAveGraphLine), std::vector<double>({ 26, 26 }));
    // No par 5 on either card: a share of 0, and no other par-5 point.
    EXPECT_EQ(ys(stats, Series::Par5sPlayedGraphLine), std::vector<double>({ 0, 0 }));
    // A share of 0 can be stated for a card that has counted holes, but an average, a category or
    // a bucket of par 5s has no divisor. Those series skip the card and do not plot a misleading
    // 0.
    EXPECT_TRUE(stats.getSeries(Series::Par5AveGraphLine).empty());
    EXPECT_TRUE(stats.getSeries(Series::Par5EaglesGraphLine).empty());
    EXPECT_TRUE(stats.getSeries(Series::StabPar5Pts0GraphLine).empty());
    EXPECT_EQ(ys(stats, Series::Par4sPlayedGraphLine), std::vector<double>({ 100, 100 }));
    // The expected values divide first and then multiply by 100. The comparison is exact, and
    // another order of the same arithmetic could differ in the last bit of the double.
    EXPECT_EQ(
        ys(stats, Series::BogiesGraphLine), std::vector<double>({ 12.0 / 18.0 * 100.0, 8.0 / 18.0 * 100.0 }));
    // Series values are not rounded: 12 / 18 stays 0.666... here, whereas the averages in the
    // totals are cut to two decimals.
    EXPECT_EQ(ys(stats, Series::OverAveGraphLine), std::vector<double>({ 12.0 / 18.0, 8.0 / 18.0 }));
    EXPECT_EQ(ys(stats, Series::OverWorstGraphLine), std::vector<double>({ 1, 1 }));
    EXPECT_EQ(ys(stats, Series::OverBestGraphLine), std::vector<double>({ 0, 0 }));
    EXPECT_EQ(ys(stats, Series::StabPar4WorstGraphLine), std::vector<double>({ 1, 1 }));
    EXPECT_EQ(ys(stats, Series::StabOverPts1GraphLine),
        std::vector<double>({ 12.0 / 18.0 * 100.0, 8.0 / 18.0 * 100.0 }));
    for (const GolfGraphPlot &point : stats.getSeries(Series::Par4AveGraphLine)) {
        EXPECT_EQ(point.getPointName(), QStringLiteral("test"));
        EXPECT_EQ(point.getXTitle(), QStringLiteral("test"));
    }
}

// The cards are sorted by date, and equal dates must keep the order in which they were collected.
// An unstable sort could swap them and change the graph from one build to the next.
TEST(GolfPlayerStats, CardsOfOneDateKeepTheOrderCollected)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const auto cup = competition(file, QStringLiteral("Cup"), 0);
    // Added first, yet expected second: the file's own cards are collected before those of its
    // competitions, regardless of when each was added.
    cup->getCompCardsList()->add(card(ann, start, all(4), all(5), 0, QStringLiteral("Cup")));
    file.getCardList()->add(card(ann, start + day, all(4), all(3)));
    file.getCardList()->add(card(ann, start, all(4), all(4)));
    const GolfPlayerStats stats(ann, file);

    // On the first date the practice card (0) comes before the competition card (+18). The
    // practice card of the next day (-18) moves to the end although it was added before the other
    // practice card.
    EXPECT_EQ(ys(stats, Series::RoundScoreGraphLine), std::vector<double>({ 0, 18, -18 }));
}

// Separates two kinds of emptiness. Holes without a score still count for stableford, while holes
// marked as not included count for neither part, so the two cards together leave one stableford
// point and no stroke play point.
TEST(GolfPlayerStats, ACardWithoutCountedHolesAddsNoCardPoint)
{
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Unscored: nothing for stroke play, 18 holes of 0 points.
    file.getCardList()->add(card(ann, start, all(4), all(0)));
    // Every hole excluded: nothing at all.
    const auto excluded = card(ann, start + day, all(4), all(4));
    // Hole numbers start at 1 here, unlike the zero-based score arrays. The card does have scores,
    // so it is the marking alone that removes it.
    for (int hole = 1; hole <= 18; ++hole)
        excluded->getHoles()->setHoleIncluded(hole, false);
    file.getCardList()->add(excluded);
    const GolfPlayerStats stats(ann, file);

    // The share of holes played would need the card's counted holes as divisor. With none counted
    // there is no point at all, not a point of 0.
    EXPECT_TRUE(stats.getSeries(Series::OverPlayedGraphLine).empty());
    EXPECT_TRUE(stats.getSeries(Series::OverBestGraphLine).empty());
    EXPECT_TRUE(stats.getSeries(Series::EaglesGraphLine).empty());
    EXPECT_TRUE(stats.getSeries(Series::Par4sPlayedGraphLine).empty());
    // The single value comes from the unscored card. A second value would mean that the excluded
    // card had slipped in.
    EXPECT_EQ(ys(stats, Series::StabOverPlayedGraphLine), std::vector<double>({ 100 }));
    EXPECT_EQ(ys(stats, Series::StabOverPts0GraphLine), std::vector<double>({ 100 }));
    EXPECT_EQ(ys(stats, Series::StabOverWorstGraphLine), std::vector<double>({ 0 }));
    EXPECT_EQ(stats.getTotals().holesPlayed, 0);
    EXPECT_EQ(stats.getTotals().StabHolesPlayed, 18);
    EXPECT_EQ(stats.getAveHoleScoreString(), QStringLiteral("0.00"));
}

// Series can be looked up by text as well as by enumerator, so name and enumerator must lead back
// to each other.
TEST(GolfPlayerStats, TheSeriesAreReachableByName)
{
    // The enumerators are used as consecutive indexes from 0, which the loops in these tests rely
    // on. Adding or removing a series changes this number and has to be done knowingly.
    EXPECT_EQ(GolfPlayerStats::SeriesCount, 128);
    EXPECT_EQ(GolfPlayerStats::seriesName(Series(0)), QStringLiteral("StabPar3BestGraphLine"));
    EXPECT_EQ(
        GolfPlayerStats::seriesName(Series::OverPlayedGraphLine), QStringLiteral("OverPlayedGraphLine"));
    for (int i = 0; i < GolfPlayerStats::SeriesCount; ++i) {
        const QString name = GolfPlayerStats::seriesName(Series(i));
        EXPECT_TRUE(name.endsWith(QStringLiteral("GraphLine"))) << name.toStdString();
        // The way back from name to enumerator would also fail here if two series shared a name,
        // since one of them would then be found under the other's enumerator.
        EXPECT_EQ(GolfPlayerStats::seriesNamed(name), Series(i)) << name.toStdString();
    }
    // An unknown name gives an empty result and not some default series.
    EXPECT_FALSE(GolfPlayerStats::seriesNamed(QStringLiteral("Par6BestGraphLine")).has_value());
}

// Three players over practice cards and two competitions, with cards of
// equal dates.
std::unique_ptr<GolfFile> society(std::vector<GolfPlayerPtr> &players)
{
    // Builds a varied but fully repeatable file: the values come from a counter and not from
    // random numbers, so a failure can be reproduced. The players are appended to the caller's
    // vector, because statistics are requested with the same player objects that the cards refer
    // to.
    auto file = std::make_unique<GolfFile>();
    for (const char *name : { "Ann", "Bob", "Cy" }) {
        players.push_back(player(QString::fromLatin1(name), QStringLiteral("Smith")));
        file->getPlayerList()->add(players.back());
    }
    const auto cup = competition(*file, QStringLiteral("Cup"), 0);
    const auto stab = competition(*file, QStringLiteral("Stab"), 1);
    // Runs on across the players, from 0 to 17, so no two players receive the same set of cards.
    int n = 0;
    for (const auto &p : players) {
        for (int i = 0; i < 6; ++i, ++n) {
            Holes scores = all(3 + n % 4);
            // Removes one score so that incomplete rounds occur. The next line may put it back:
            // when n is a multiple of 3, both indexes are equal (for n = 3, 21 % 18 is 3) and the
            // card ends up fully scored. The order of the two lines thus yields a mix of complete
            // and incomplete cards.
            scores[std::size_t(n % 18)] = 0;
            scores[std::size_t((n * 7) % 18)] = 1 + n % 7;
            // Integer division gives the days 0, 0, 1, 1, 2, 2. With three cards added in each
            // pass, six cards of a player share a date, which puts the order among equal dates to
            // the test.
            const qint64 date = start + (i / 2) * day;
            file->getCardList()->add(card(p, date, parsOf(n % 5, n % 3), scores, n % 30));
            cup->getCompCardsList()->add(card(p, date, parsOf(4, 4), all(4 + n % 2), n % 20, cup->getName()));
            // Uses the same scores as the practice card but on all par 5s and with a high
            // handicap, from 36 down to 19, so the points differ from those of the practice card.
            stab->getCompCardsList()->add(card(p, date, all(5), scores, 36 - n, stab->getName()));
        }
    }
    return file;
}

// Statistics can be built from the file directly or from an index made once for the whole file and
// used for several players. Both ways must agree in the cards, the totals and each series.
TEST(GolfPlayerStats, AFileIndexGivesTheSameStatistics)
{
    std::vector<GolfPlayerPtr> players;
    const auto file = society(players);
    const GolfStatsCardIndex index(*file);
    for (const auto &p : players) {
        const GolfPlayerStats alone(p, *file);
        const GolfPlayerStats indexed(p, index);
        // Six rounds in each of three places: practice, the stroke play competition and the
        // stableford one. The fixed number keeps the comparison from passing on two empty lists.
        EXPECT_EQ(alone.getCardList().size(), 18u);
        // Order matters as much as content, since the points of a series follow the card order.
        EXPECT_EQ(alone.getCardList(), indexed.getCardList());
        EXPECT_EQ(alone.getTotals(), indexed.getTotals());
        // Ensures that complete rounds were among the compared data; two sets of untouched totals
        // would be equal as well.
        EXPECT_GT(alone.getTotals().StabRoundsPlayed, 0);
        for (int i = 0; i < GolfPlayerStats::SeriesCount; ++i) {
            EXPECT_EQ(ys(alone, Series(i)), ys(indexed, Series(i)));
            EXPECT_EQ(xs(alone, Series(i)), xs(indexed, Series(i)));
        }
    }
}

// A half goes towards the larger number, not away from zero, and the scaling is done in float. The
// same table is run through both entry points, StatsTexts and GolfPlayerStats, so they cannot
// drift apart.
TEST(StatsTexts, RoundValueRoundsHalvesUpInFloat)
{
    struct Case
    {
        float value;
        float expected;
    };
    // 0.125 scales to 12.5 and goes up to 13; -12.5 goes up to -12. 2.675f is stored slightly
    // below 2.675, but times 100 in float it becomes exactly 267.5 and rounds to 2.68, where
    // double arithmetic would give 2.67. NaN becomes 0, and a value too large for an int is held
    // at the largest int before it is scaled back.
    const Case cases[] = {
        { 0.125f, 0.13f },
        { -0.125f, -0.12f },
        { 2.675f, 2.68f },
        { 2.0f / 3.0f, 0.67f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f },
        { 1e30f, float(std::numeric_limits<int>::max()) / 100.0f },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StatsTexts::roundValue(c.value, 2), c.expected) << c.value;
        EXPECT_EQ(GolfPlayerStats::roundValue(c.value, 2), c.expected) << c.value;
    }
}

// Pins the text forms by themselves: a share with its percentage, a plain count, a signed count, a
// signed average and a plain float. The tests on whole cards build on these forms, so a failure
// here explains failures there.
TEST(StatsTexts, TheFiveRules)
{
    EXPECT_EQ(StatsTexts::share(2, 3), QStringLiteral("2(66%)"));
    EXPECT_EQ(StatsTexts::share(1, 8), QStringLiteral("1(12%)"));
    // 94.4 per cent is cut to 94. Whole numbers such as 5 of 5 are unaffected by the cutting.
    EXPECT_EQ(StatsTexts::share(17, 18), QStringLiteral("17(94%)"));
    EXPECT_EQ(StatsTexts::share(0, 0), QStringLiteral("0(0%)"));
    EXPECT_EQ(StatsTexts::share(5, 5), QStringLiteral("5(100%)"));
    EXPECT_EQ(StatsTexts::count(-3), QStringLiteral("-3"));
    // A plus sign is added for positive values only; zero stays bare and a negative number brings
    // its own sign.
    EXPECT_EQ(StatsTexts::signedCount(3), QStringLiteral("+3"));
    EXPECT_EQ(StatsTexts::signedCount(0), QStringLiteral("0"));
    EXPECT_EQ(StatsTexts::signedCount(-2), QStringLiteral("-2"));
    EXPECT_EQ(StatsTexts::signedAverage(0.5f), QStringLiteral("+0.5"));
    EXPECT_EQ(StatsTexts::signedAverage(1.25f), QStringLiteral("+1.25"));
    EXPECT_EQ(StatsTexts::signedAverage(-0.12f), QStringLiteral("-0.12"));
    // The sign is chosen after rounding to two decimals. -0.004 rounds to zero, so it takes the
    // zero form 0.00 and not -0.00.
    EXPECT_EQ(StatsTexts::signedAverage(-0.004f), QStringLiteral("0.00"));
    EXPECT_EQ(StatsTexts::signedAverage(0.0f), QStringLiteral("0.00"));
    // A whole number keeps one decimal, and no zeros are added to fill up a second one. This is
    // also why a zero reads 0.0 in this form and 0.00 as a signed average.
    EXPECT_EQ(StatsTexts::floatText(2.0f), QStringLiteral("2.0"));
    EXPECT_EQ(StatsTexts::floatText(0.67f), QStringLiteral("0.67"));
}

// Each text's rule written out on its own: with no hole of the par type
// there is no average to show.
QString averageToPar(int played, float average, int par)
{
    // Tested before the subtraction, because an average of 0 on a par 5 would otherwise be shown
    // as five strokes under par.
    if (played == 0)
        return QStringLiteral("0.00");
    // Subtracting in float leaves a small remainder, for example 4.36f - 4 is not exactly 0.36.
    // The rounding within the text form removes it and gives +0.36.
    return StatsTexts::signedAverage(average - float(par));
}

// A free function and not a local reference, so that the table's lambdas can use it without
// capturing anything. It hands out a reference into the statistics object, which must outlive its
// use.
const GolfPlayerStats::Totals &t(const GolfPlayerStats &stats)
{
    return stats.getTotals();
}

// Walks through a table that pairs each listed getter with an independent statement of its text.
// This catches slips that single examples miss, such as a getter for par 4 that reads a par 5
// total or divides by the wrong hole count.
TEST(GolfPlayerStats, EveryTextIsItsValueInItsForm)
{
    using S = GolfPlayerStats;
    struct Case
    {
        // Printed with the player's first name when a row fails; it takes no part in the check.
        const char *name;
        QString (S::*getter)() const;
        // A plain function pointer. Only lambdas without captures convert to it, so a row can
        // depend on nothing but the statistics object passed in.
        QString (*expected)(const S &);
    };
    // Rows on the best and worst round go through the number getters and not through the totals,
    // because those getters already turn a start value into 0. Rows on single holes read the
    // totals directly and must handle the case without holes themselves.
    const Case cases[] = {
        { "WorstToPar", &S::getWorstToParString,
            [](const S &stats) {
                // Without holes the total still has its start value, so the row has to choose the
                // 0 itself.
                return t(stats).holesPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).WorstToPar);
            } },
        { "WorstToParNet", &S::getWorstToParNetString,
            [](const S &stats) {
                return t(stats).holesPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).WorstToParNet);
            } },
        { "WorstRoundToPar", &S::getWorstRoundToParString,
            [](const S &stats) { return StatsTexts::signedCount(stats.getWorstRoundToPar()); } },
        { "WorstRoundToParNet", &S::getWorstRoundToParNetString,
            [](const S &stats) { return StatsTexts::signedCount(stats.getWorstRoundToParNet()); } },
        { "WorstRoundStab", &S::getWorstRoundStabString,
            [](const S &stats) { return StatsTexts::count(stats.getWorstRoundStab()); } },
        { "StabWorst", &S::getStabWorstString,
            [](const S &stats) {
                // Points are shown as a plain count: 3 points read 3, not +3. The test for no
                // holes uses the stableford count, which can differ from the stroke play one for
                // the same player.
                return StatsTexts::count(t(stats).StabHolesPlayed == 0 ? 0 : t(stats).StabOverWorst);
            } },
        { "StabPar5sPlayed", &S::getStabPar5sPlayedString,
            [](const S &stats) { return StatsTexts::count(t(stats).StabPar5sPlayed); } },
        { "StabPar5Worst", &S::getStabPar5WorstString,
            [](const S &stats) {
                return StatsTexts::count(t(stats).StabPar5sPlayed == 0 ? 0 : t(stats).StabPar5Worst);
            } },
        { "StabPar5Pts5", &S::getStabPar5Pts5String,
            [](const S &stats) {
                // The divisor is the number of stableford holes of this par type, not of all
                // holes. No zero check is needed in the row, since a share of 0 out of 0 has its
                // own form.
                return StatsTexts::share(t(stats).StabPar5Pts5, t(stats).StabPar5sPlayed);
            } },
        { "StabPar5Pts4", &S::getStabPar5Pts4String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar5Pts4, t(stats).StabPar5sPlayed);
            } },
        { "StabPar5Pts3", &S::getStabPar5Pts3String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar5Pts3, t(stats).StabPar5sPlayed);
            } },
        { "StabPar5Pts2", &S::getStabPar5Pts2String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar5Pts2, t(stats).StabPar5sPlayed);
            } },
        { "StabPar5Pts1", &S::getStabPar5Pts1String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar5Pts1, t(stats).StabPar5sPlayed);
            } },
        { "StabPar5Pts0", &S::getStabPar5Pts0String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar5Pts0, t(stats).StabPar5sPlayed);
            } },
        { "StabPar5Best", &S::getStabPar5BestString,
            [](const S &stats) {
                return StatsTexts::count(t(stats).StabPar5sPlayed == 0 ? 0 : t(stats).StabPar5Best);
            } },
        { "StabPar5Ave", &S::getStabPar5AveString,
            [](const S &stats) {
                // The average is replaced by 0 before rounding and formatting, so a player without
                // such holes gets 0.0 through the same path as a real value.
                return StatsTexts::floatText(
                    StatsTexts::roundValue(t(stats).StabPar5sPlayed == 0 ? 0.0f : t(stats).StabPar5Ave, 2));
            } },
        { "StabPar4sPlayed", &S::getStabPar4sPlayedString,
            [](const S &stats) { return StatsTexts::count(t(stats).StabPar4sPlayed); } },
        { "StabPar4Worst", &S::getStabPar4WorstString,
            [](const S &stats) {
                return StatsTexts::count(t(stats).StabPar4sPlayed == 0 ? 0 : t(stats).StabPar4Worst);
            } },
        { "StabPar4Pts5", &S::getStabPar4Pts5String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar4Pts5, t(stats).StabPar4sPlayed);
            } },
        { "StabPar4Pts4", &S::getStabPar4Pts4String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar4Pts4, t(stats).StabPar4sPlayed);
            } },
        { "StabPar4Pts3", &S::getStabPar4Pts3String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar4Pts3, t(stats).StabPar4sPlayed);
            } },
        { "StabPar4Pts2", &S::getStabPar4Pts2String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar4Pts2, t(stats).StabPar4sPlayed);
            } },
        { "StabPar4Pts1", &S::getStabPar4Pts1String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar4Pts1, t(stats).StabPar4sPlayed);
            } },
        { "StabPar4Pts0", &S::getStabPar4Pts0String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar4Pts0, t(stats).StabPar4sPlayed);
            } },
        { "StabPar4Best", &S::getStabPar4BestString,
            [](const S &stats) {
                return StatsTexts::count(t(stats).StabPar4sPlayed == 0 ? 0 : t(stats).StabPar4Best);
            } },
        { "StabPar4Ave", &S::getStabPar4AveString,
            [](const S &stats) {
                return StatsTexts::floatText(
                    StatsTexts::roundValue(t(stats).StabPar4sPlayed == 0 ? 0.0f : t(stats).StabPar4Ave, 2));
            } },
        { "StabPar3sPlayed", &S::getStabPar3sPlayedString,
            [](const S &stats) { return StatsTexts::count(t(stats).StabPar3sPlayed); } },
        { "StabPar3Worst", &S::getStabPar3WorstString,
            [](const S &stats) {
                return StatsTexts::count(t(stats).StabPar3sPlayed == 0 ? 0 : t(stats).StabPar3Worst);
            } },
        { "StabPar3Pts5", &S::getStabPar3Pts5String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar3Pts5, t(stats).StabPar3sPlayed);
            } },
        { "StabPar3Pts4", &S::getStabPar3Pts4String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar3Pts4, t(stats).StabPar3sPlayed);
            } },
        { "StabPar3Pts3", &S::getStabPar3Pts3String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar3Pts3, t(stats).StabPar3sPlayed);
            } },
        { "StabPar3Pts2", &S::getStabPar3Pts2String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar3Pts2, t(stats).StabPar3sPlayed);
            } },
        { "StabPar3Pts1", &S::getStabPar3Pts1String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar3Pts1, t(stats).StabPar3sPlayed);
            } },
        { "StabPar3Pts0", &S::getStabPar3Pts0String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabPar3Pts0, t(stats).StabPar3sPlayed);
            } },
        { "StabPar3Best", &S::getStabPar3BestString,
            [](const S &stats) {
                return StatsTexts::count(t(stats).StabPar3sPlayed == 0 ? 0 : t(stats).StabPar3Best);
            } },
        { "StabPar3Ave", &S::getStabPar3AveString,
            [](const S &stats) {
                return StatsTexts::floatText(
                    StatsTexts::roundValue(t(stats).StabPar3sPlayed == 0 ? 0.0f : t(stats).StabPar3Ave, 2));
            } },
        { "StabOverPts5", &S::getStabOverPts5String,
            [](const S &stats) {
                // The overall buckets divide by all stableford holes. As the par types have fewer
                // holes, the same count shows a smaller percentage here than in the rows above.
                return StatsTexts::share(t(stats).StabOverPts5, t(stats).StabHolesPlayed);
            } },
        { "StabOverPts4", &S::getStabOverPts4String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabOverPts4, t(stats).StabHolesPlayed);
            } },
        { "StabOverPts3", &S::getStabOverPts3String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabOverPts3, t(stats).StabHolesPlayed);
            } },
        { "StabOverPts2", &S::getStabOverPts2String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabOverPts2, t(stats).StabHolesPlayed);
            } },
        { "StabOverPts1", &S::getStabOverPts1String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabOverPts1, t(stats).StabHolesPlayed);
            } },
        { "StabOverPts0", &S::getStabOverPts0String,
            [](const S &stats) {
                return StatsTexts::share(t(stats).StabOverPts0, t(stats).StabHolesPlayed);
            } },
        { "StabMost5pts", &S::getStabMost5ptsString,
            [](const S &stats) { return StatsTexts::count(t(stats).Most5pts); } },
        { "StabMost4pts", &S::getStabMost4ptsString,
            [](const S &stats) { return StatsTexts::count(t(stats).Most4pts); } },
        { "StabMost3pts", &S::getStabMost3ptsString,
            [](const S &stats) { return StatsTexts::count(t(stats).Most3pts); } },
        { "StabMost2pts", &S::getStabMost2ptsString,
            [](const S &stats) { return StatsTexts::count(t(stats).Most2pts); } },
        { "StabMost1pts", &S::getStabMost1ptsString,
            [](const S &stats) { return StatsTexts::count(t(stats).Most1pts); } },
        { "StabMost0pts", &S::getStabMost0ptsString,
            [](const S &stats) { return StatsTexts::count(t(stats).Most0pts); } },
        { "StabHolesPlayed", &S::getStabHolesPlayedString,
            [](const S &stats) { return StatsTexts::count(t(stats).StabHolesPlayed); } },
        { "StabBest", &S::getStabBestString,
            [](const S &stats) {
                return StatsTexts::count(t(stats).StabHolesPlayed == 0 ? 0 : t(stats).StabOverBest);
            } },
        { "StabAvePts", &S::getStabAvePtsString,
            [](const S &stats) {
                // No check for missing holes is made here, so the total itself must be 0 when
                // nothing was played. The player without cards confirms this with 0.0.
                return StatsTexts::floatText(StatsTexts::roundValue(t(stats).StabOverAve, 2));
            } },
        { "RoundsPlayed", &S::getRoundsPlayedString,
            [](const S &stats) { return StatsTexts::count(t(stats).roundsPlayed); } },
        { "PlayedRoundStab", &S::getPlayedRoundStabString,
            [](const S &stats) { return StatsTexts::count(t(stats).StabRoundsPlayed); } },
        { "Pars", &S::getParsString,
            [](const S &stats) { return StatsTexts::share(t(stats).Pars, t(stats).holesPlayed); } },
        { "Par5sPlayed", &S::getPar5sPlayedString,
            [](const S &stats) { return StatsTexts::count(t(stats).Par5sPlayed); } },
        { "Par5Worst", &S::getPar5WorstString,
            [](const S &stats) {
                // Totals hold strokes and the text shows the distance from par, so each par type
                // subtracts its own number: 8 strokes on a par 5 become +3. Without holes,
                // subtracting from a start value would give a meaningless figure.
                return t(stats).Par5sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par5Worst - 5);
            } },
        { "Par5WorstNet", &S::getPar5WorstNetString,
            [](const S &stats) {
                return t(stats).Par5sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par5WorstNet - 5);
            } },
        { "Par5Pars", &S::getPar5ParsString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5Pars, t(stats).Par5sPlayed); } },
        { "Par5Other", &S::getPar5OtherString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5Other, t(stats).Par5sPlayed); } },
        { "Par5NetPars", &S::getPar5NetParsString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5NetPars, t(stats).Par5sPlayed); } },
        { "Par5NetOther", &S::getPar5NetOtherString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5NetOther, t(stats).Par5sPlayed); } },
        { "Par5NetEagles", &S::getPar5NetEaglesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5NetEagles, t(stats).Par5sPlayed); } },
        { "Par5NetDBogies", &S::getPar5NetDBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5NetDBogies, t(stats).Par5sPlayed); } },
        { "Par5NetBogies", &S::getPar5NetBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5NetBogies, t(stats).Par5sPlayed); } },
        { "Par5NetBirdies", &S::getPar5NetBirdiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5NetBirdies, t(stats).Par5sPlayed); } },
        { "Par5Eagles", &S::getPar5EaglesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5Eagles, t(stats).Par5sPlayed); } },
        { "Par5DBogies", &S::getPar5DBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5DBogies, t(stats).Par5sPlayed); } },
        { "Par5Bogies", &S::getPar5BogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5Bogies, t(stats).Par5sPlayed); } },
        { "Par5Birdies", &S::getPar5BirdiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par5Birdies, t(stats).Par5sPlayed); } },
        { "Par5Best", &S::getPar5BestString,
            [](const S &stats) {
                return t(stats).Par5sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par5Best - 5);
            } },
        { "Par5BestNet", &S::getPar5BestNetString,
            [](const S &stats) {
                return t(stats).Par5sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par5BestNet - 5);
            } },
        { "Par4sPlayed", &S::getPar4sPlayedString,
            [](const S &stats) { return StatsTexts::count(t(stats).Par4sPlayed); } },
        { "Par4Worst", &S::getPar4WorstString,
            [](const S &stats) {
                return t(stats).Par4sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par4Worst - 4);
            } },
        { "Par4WorstNet", &S::getPar4WorstNetString,
            [](const S &stats) {
                return t(stats).Par4sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par4WorstNet - 4);
            } },
        { "Par4Pars", &S::getPar4ParsString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4Pars, t(stats).Par4sPlayed); } },
        { "Par4Other", &S::getPar4OtherString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4Other, t(stats).Par4sPlayed); } },
        { "Par4NetPars", &S::getPar4NetParsString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4NetPars, t(stats).Par4sPlayed); } },
        { "Par4NetOther", &S::getPar4NetOtherString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4NetOther, t(stats).Par4sPlayed); } },
        { "Par4NetEagles", &S::getPar4NetEaglesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4NetEagles, t(stats).Par4sPlayed); } },
        { "Par4NetDBogies", &S::getPar4NetDBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4NetDBogies, t(stats).Par4sPlayed); } },
        { "Par4NetBogies", &S::getPar4NetBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4NetBogies, t(stats).Par4sPlayed); } },
        { "Par4NetBirdies", &S::getPar4NetBirdiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4NetBirdies, t(stats).Par4sPlayed); } },
        { "Par4Eagles", &S::getPar4EaglesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4Eagles, t(stats).Par4sPlayed); } },
        { "Par4DBogies", &S::getPar4DBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4DBogies, t(stats).Par4sPlayed); } },
        { "Par4Bogies", &S::getPar4BogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4Bogies, t(stats).Par4sPlayed); } },
        { "Par4Birdies", &S::getPar4BirdiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par4Birdies, t(stats).Par4sPlayed); } },
        { "Par4Best", &S::getPar4BestString,
            [](const S &stats) {
                return t(stats).Par4sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par4Best - 4);
            } },
        { "Par4BestNet", &S::getPar4BestNetString,
            [](const S &stats) {
                // The net figure uses the same par 4 hole count as the gross one: shots change the
                // score of a hole, not whether it was played.
                return t(stats).Par4sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par4BestNet - 4);
            } },
        { "Par3sPlayed", &S::getPar3sPlayedString,
            [](const S &stats) { return StatsTexts::count(t(stats).Par3sPlayed); } },
        { "Par3Worst", &S::getPar3WorstString,
            [](const S &stats) {
                return t(stats).Par3sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par3Worst - 3);
            } },
        { "Par3WorstNet", &S::getPar3WorstNetString,
            [](const S &stats) {
                return t(stats).Par3sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par3WorstNet - 3);
            } },
        { "Par3Pars", &S::getPar3ParsString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3Pars, t(stats).Par3sPlayed); } },
        { "Par3Other", &S::getPar3OtherString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3Other, t(stats).Par3sPlayed); } },
        { "Par3NetPars", &S::getPar3NetParsString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3NetPars, t(stats).Par3sPlayed); } },
        { "Par3NetOther", &S::getPar3NetOtherString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3NetOther, t(stats).Par3sPlayed); } },
        { "Par3NetEagles", &S::getPar3NetEaglesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3NetEagles, t(stats).Par3sPlayed); } },
        { "Par3NetDBogies", &S::getPar3NetDBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3NetDBogies, t(stats).Par3sPlayed); } },
        { "Par3NetBogies", &S::getPar3NetBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3NetBogies, t(stats).Par3sPlayed); } },
        { "Par3NetBirdies", &S::getPar3NetBirdiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3NetBirdies, t(stats).Par3sPlayed); } },
        { "Par3Eagles", &S::getPar3EaglesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3Eagles, t(stats).Par3sPlayed); } },
        { "Par3DBogies", &S::getPar3DBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3DBogies, t(stats).Par3sPlayed); } },
        { "Par3Bogies", &S::getPar3BogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3Bogies, t(stats).Par3sPlayed); } },
        { "Par3Birdies", &S::getPar3BirdiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Par3Birdies, t(stats).Par3sPlayed); } },
        { "Par3Best", &S::getPar3BestString,
            [](const S &stats) {
                return t(stats).Par3sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par3Best - 3);
            } },
        { "Par3BestNet", &S::getPar3BestNetString,
            [](const S &stats) {
                return t(stats).Par3sPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).Par3BestNet - 3);
            } },
        { "Other", &S::getOtherString,
            [](const S &stats) { return StatsTexts::share(t(stats).Other, t(stats).holesPlayed); } },
        { "NetPars", &S::getNetParsString,
            [](const S &stats) { return StatsTexts::share(t(stats).NetPars, t(stats).holesPlayed); } },
        { "NetOther", &S::getNetOtherString,
            [](const S &stats) { return StatsTexts::share(t(stats).NetOther, t(stats).holesPlayed); } },
        { "NetEagles", &S::getNetEaglesString,
            [](const S &stats) { return StatsTexts::share(t(stats).NetEagles, t(stats).holesPlayed); } },
        { "NetDBogies", &S::getNetDBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).NetDBogies, t(stats).holesPlayed); } },
        { "NetBogies", &S::getNetBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).NetBogies, t(stats).holesPlayed); } },
        { "NetBirdies", &S::getNetBirdiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).NetBirdies, t(stats).holesPlayed); } },
        { "MostPars", &S::getMostParsString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostPars); } },
        { "MostParsNet", &S::getMostParsNetString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostParsNet); } },
        { "MostOthers", &S::getMostOthersString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostOther); } },
        { "MostOthersNet", &S::getMostOthersNetString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostOtherNet); } },
        { "MostEagles", &S::getMostEaglesString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostEagles); } },
        { "MostEaglesNet", &S::getMostEaglesNetString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostEaglesNet); } },
        { "MostDBogies", &S::getMostDBogiesString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostDBogies); } },
        { "MostDBogiesNet", &S::getMostDBogiesNetString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostDBogiesNet); } },
        { "MostBogies", &S::getMostBogiesString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostBogies); } },
        { "MostBogiesNet", &S::getMostBogiesNetString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostBogiesNet); } },
        { "MostBirdies", &S::getMostBirdiesString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostBirdies); } },
        { "MostBirdiesNet", &S::getMostBirdiesNetString,
            [](const S &stats) { return StatsTexts::count(t(stats).MostBirdiesNet); } },
        { "HolesPlayed", &S::getHolesPlayedString,
            [](const S &stats) { return StatsTexts::count(t(stats).holesPlayed); } },
        { "Eagles", &S::getEaglesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Eagles, t(stats).holesPlayed); } },
        { "DBogies", &S::getDBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).DBogies, t(stats).holesPlayed); } },
        { "Bogies", &S::getBogiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Bogies, t(stats).holesPlayed); } },
        { "Birdies", &S::getBirdiesString,
            [](const S &stats) { return StatsTexts::share(t(stats).Birdies, t(stats).holesPlayed); } },
        { "BestToPar", &S::getBestToParString,
            [](const S &stats) {
                // Already relative to par, so nothing is subtracted, in contrast to the extremes
                // of a single par type. It spans all pars, hence the check on the overall hole
                // count.
                return t(stats).holesPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).BestToPar);
            } },
        { "BestToParNet", &S::getBestToParNetString,
            [](const S &stats) {
                return t(stats).holesPlayed == 0 ? QStringLiteral("0")
                                                 : StatsTexts::signedCount(t(stats).BestToParNet);
            } },
        { "BestRoundToPar", &S::getBestRoundToParString,
            [](const S &stats) { return StatsTexts::signedCount(stats.getBestRoundToPar()); } },
        { "BestRoundToParNet", &S::getBestRoundToParNetString,
            [](const S &stats) { return StatsTexts::signedCount(stats.getBestRoundToParNet()); } },
        { "BestRoundStab", &S::getBestRoundStabString,
            [](const S &stats) { return StatsTexts::count(stats.getBestRoundStab()); } },
        { "AverageRoundToPar", &S::getAverageRoundToParString,
            [](const S &stats) { return StatsTexts::signedAverage(t(stats).AveRoundToPar); } },
        { "AverageRoundToParNet", &S::getAverageRoundToParNetString,
            [](const S &stats) { return StatsTexts::signedAverage(t(stats).AveRoundToParNet); } },
        { "AverageRoundStab", &S::getAverageRoundStabString,
            [](const S &stats) { return StatsTexts::floatText(t(stats).AveRoundStab); } },
        { "AvePar5", &S::getAvePar5String,
            [](const S &stats) { return averageToPar(t(stats).Par5sPlayed, t(stats).AvePar5, 5); } },
        { "AvePar5Net", &S::getAvePar5NetString,
            [](const S &stats) { return averageToPar(t(stats).Par5sPlayed, t(stats).AvePar5Net, 5); } },
        { "AvePar4", &S::getAvePar4String,
            [](const S &stats) { return averageToPar(t(stats).Par4sPlayed, t(stats).AvePar4, 4); } },
        { "AvePar4Net", &S::getAvePar4NetString,
            [](const S &stats) { return averageToPar(t(stats).Par4sPlayed, t(stats).AvePar4Net, 4); } },
        { "AvePar3", &S::getAvePar3String,
            [](const S &stats) { return averageToPar(t(stats).Par3sPlayed, t(stats).AvePar3, 3); } },
        { "AvePar3Net", &S::getAvePar3NetString,
            [](const S &stats) { return averageToPar(t(stats).Par3sPlayed, t(stats).AvePar3Net, 3); } },
        { "AveHoleScore", &S::getAveHoleScoreString,
            [](const S &stats) { return StatsTexts::signedAverage(t(stats).AveHoleScr); } },
        { "AveHoleScoreNet", &S::getAveHoleScoreNetString,
            [](const S &stats) { return StatsTexts::signedAverage(t(stats).AveHoleScrNet); } },
    };
    GolfFile file;
    const auto ann = player(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const auto bob = player(QStringLiteral("Bob"), QStringLiteral("Baker"));
    file.getPlayerList()->add(ann);
    file.getPlayerList()->add(bob);
    // Uneven scores on uneven pars and handicaps, in practice, stableford
    // and stroke play, so that most neighbouring categories and buckets
    // differ.
    const auto stableford = competition(file, QStringLiteral("Stab"), 1);
    const auto cup = competition(file, QStringLiteral("Cup"), 0);
    for (int i = 0; i < 11; ++i) {
        // Both ends of the round vary, 3 to 5 par 3s and 2 to 5 par 5s, with par 4s in between.
        // The three hole counts then seldom agree, which exposes a wrong divisor.
        const Holes pars = parsOf(3 + i % 3, 2 + i % 4);
        Holes scores;
        // The remainder runs from 0 to 6, so a score lies between two under and four over par. For
        // i = 0 the first hole gives remainder 0 and 1 stroke on the par 3, the second gives 6 and
        // 7 strokes. The lowest possible score is 1, so no hole counts as unscored and each round
        // is complete.
        for (std::size_t h = 0; h < scores.size(); ++h)
            scores[h] = pars[h] - 2 + int((h * h + h * 5 + std::size_t(i * 3 + i * i / 2)) % 7);
        // Handicaps rise from 0 to 30, which keeps gross and net categories apart on later cards.
        // Each card has its own date.
        const auto played = card(ann, start + i * day, pars, scores, 3 * i);
        // Of the eleven cards four are practice, four stableford and three stroke play. Stroke
        // play therefore counts seven cards and stableford eight, so a row that mixes up the two
        // hole counts shows a different text.
        if (i % 3 == 0) {
            file.getCardList()->add(played);
        } else {
            const auto &in = i % 3 == 1 ? stableford : cup;
            // The card was made without a competition, and its reference decides the parts it
            // counts in. Placing it in the competition's list would not be enough.
            played->setCompetitionRef(in->getName());
            in->getCompCardsList()->add(played);
        }
    }
    // Bob has no card: every text in its empty form.
    for (const auto &who : { ann, bob }) {
        // Built once for each player after all cards are in place; the rows only read from it.
        const GolfPlayerStats stats(who, file);
        // Each row is checked for both players, so it is tried with real figures as well as in its
        // empty form. The brackets around the member pointer expression are required, because a
        // call binds more tightly than the .* operator.
        for (const Case &c : cases)
            EXPECT_EQ((stats.*c.getter)(), c.expected(stats))
                << who->getFirstName().toStdString() << " " << c.name;
    }
}

} // namespace
