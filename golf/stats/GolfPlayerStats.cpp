/*
 * Turns one player's golf cards into totals and into a table of graph values with a row per card
 * and a column per series. The constructors pass the player's cards to runStats, where
 * addStableford and addStrokePlay each reduce a card's holes to a small working card and then add
 * that to the totals and to the card's row. After the last card finish derives the averages and
 * flattens the round lines to the final figures, so it needs the rows and totals complete.
 * getSeries reads one column back as plots, with a bit mask per row telling which values were
 * written. Par 3, 4 and 5 share one code path through parFields, whose position p stands for par p
 * + 3, as it does in the working cards.
 */
#include "golf/stats/GolfPlayerStats.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/stats/StatsTexts.h"
#include "platform/SaturatingInt.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace golf {

namespace {

// Score categories in order: Eagles, Birdies, Pars, Bogies, DBogies, Other.
constexpr int CategoryCount = 6;
constexpr int OtherCategory = 5;

// By the stroke count itself: on a par 4, 2 is an eagle and 6 a double
// bogey; a hole in one there, an albatross, a net score of 0 or below and
// anything worse than a double bogey are Other.
int categoryOf(int strokes, int par)
{
    // The eagle, two under par, becomes 0, so the result is already the index into the category
    // tables. On a par 3 a hole in one gives 1 - 1 = 0, an eagle; on a par 5, 2 strokes give 2 - 3
    // = -1 and end up in Other. The 64-bit subtraction keeps extreme stroke counts from
    // overflowing.
    const qint64 category = qint64(strokes) - (par - 2);
    return category >= 0 && category < OtherCategory ? int(category) : OtherCategory;
}

// 1 to 5 points go to their own bucket, anything else to the 0 bucket.
int bucketOf(int points)
{
    return points >= 1 && points <= 5 ? points : 0;
}

// The total must not be 0; callers leave out cards and par types without counted holes before they
// come here.
double percent(int count, int total)
{
    return double(count) / double(total) * 100.0;
}

// Counts of up to six kinds of hole on one card (18 holes at most), a byte
// each in one word, so that counting them keeps to a register.
std::uint64_t oneOfKind(int kind)
{
    // Kind 2, for example, is 1 << 16 = 65536. Adding these up counts each kind in its own byte,
    // and since 18 holes stay far below 255, no byte can carry into the next.
    return std::uint64_t(1) << (8 * kind);
}

int countOfKind(std::uint64_t counts, std::size_t kind)
{
    // With three holes of kind 2 and one of kind 0 the word is 3 * 65536 + 1 = 196609; shifted
    // right by 16 and masked it gives 3, and unshifted and masked it gives 1.
    return int((counts >> (8 * kind)) & 0xFF);
}

} // namespace

// What one par type adds to: its totals, its working values on a card and
// its series.
struct GolfPlayerStats::ParFields
{
    int par;
    // Pointers to members let one loop serve the three par types: totals.*fields.played is
    // Par3sPlayed, Par4sPlayed or Par5sPlayed, depending on the entry.
    int Totals::*played;
    qint64 Totals::*shots;
    qint64 Totals::*shotsNet;
    // These four extremes are in strokes, so best is the lowest. The best and worst series further
    // down hold scores to par instead.
    int Totals::*best;
    int Totals::*worst;
    int Totals::*bestNet;
    int Totals::*worstNet;
    // Indexed by what categoryOf returns, so the order has to stay Eagles to Other here, in the
    // net array and in the matching series arrays.
    std::array<int Totals::*, CategoryCount> categories;
    std::array<int Totals::*, CategoryCount> netCategories;
    // Average strokes per hole, whereas averageSeries gets a card's average to par.
    float Totals::*average;
    float Totals::*averageNet;
    int Totals::*stabPlayed;
    qint64 Totals::*stabTotal;
    // In points, so best is the highest and worst the lowest, the reverse of the stroke fields.
    int Totals::*stabBest;
    int Totals::*stabWorst;
    // By points, 0 to 5.
    std::array<int Totals::*, 6> buckets;
    float Totals::*stabAverage;

    // Gets the share of the card's counted holes that have this par, in percent, not a number of
    // holes.
    Series playedSeries;
    Series averageSeries;
    Series bestSeries;
    Series worstSeries;
    // Each gets the percentage of the card's holes of this par that fall in the category.
    std::array<Series, CategoryCount> categorySeries;
    Series netAverageSeries;
    Series netBestSeries;
    Series netWorstSeries;
    std::array<Series, CategoryCount> netCategorySeries;
    Series stabPlayedSeries;
    Series stabAverageSeries;
    Series stabBestSeries;
    Series stabWorstSeries;
    std::array<Series, 6> bucketSeries;
};

// The initialisers are matched to the members of ParFields by position. Many neighbours have the
// same type, so two swapped entries would still compile and quietly add to the wrong total or
// line; a member added to the struct needs its place in all three rows. The rows must stay in the
// order par 3, 4, 5, because the card loops pair parFields[p] with card.pars[p], which is filled
// from holes of par p + 3.
const std::array<GolfPlayerStats::ParFields, 3> GolfPlayerStats::parFields = { {
    { 3, &Totals::Par3sPlayed, &Totals::totalPar3Shots, &Totals::totalPar3ShotsNet, &Totals::Par3Best,
        &Totals::Par3Worst, &Totals::Par3BestNet, &Totals::Par3WorstNet,
        { &Totals::Par3Eagles, &Totals::Par3Birdies, &Totals::Par3Pars, &Totals::Par3Bogies,
            &Totals::Par3DBogies, &Totals::Par3Other },
        { &Totals::Par3NetEagles, &Totals::Par3NetBirdies, &Totals::Par3NetPars, &Totals::Par3NetBogies,
            &Totals::Par3NetDBogies, &Totals::Par3NetOther },
        &Totals::AvePar3, &Totals::AvePar3Net, &Totals::StabPar3sPlayed, &Totals::StabPar3TotalPts,
        &Totals::StabPar3Best, &Totals::StabPar3Worst,
        { &Totals::StabPar3Pts0, &Totals::StabPar3Pts1, &Totals::StabPar3Pts2, &Totals::StabPar3Pts3,
            &Totals::StabPar3Pts4, &Totals::StabPar3Pts5 },
        &Totals::StabPar3Ave, Series::Par3sPlayedGraphLine, Series::Par3AveGraphLine,
        Series::Par3BestGraphLine, Series::Par3WorstGraphLine,
        { Series::Par3EaglesGraphLine, Series::Par3BirdiesGraphLine, Series::Par3ParsGraphLine,
            Series::Par3BogiesGraphLine, Series::Par3DBogiesGraphLine, Series::Par3OtherGraphLine },
        Series::Par3NetAveGraphLine, Series::Par3NetBestGraphLine, Series::Par3NetWorstGraphLine,
        { Series::Par3NetEaglesGraphLine, Series::Par3NetBirdiesGraphLine, Series::Par3NetParsGraphLine,
            Series::Par3NetBogiesGraphLine, Series::Par3NetDBogiesGraphLine, Series::Par3NetOtherGraphLine },
        Series::StabPar3sPlayedGraphLine, Series::StabPar3AveGraphLine, Series::StabPar3BestGraphLine,
        Series::StabPar3WorstGraphLine,
        { Series::StabPar3Pts0GraphLine, Series::StabPar3Pts1GraphLine, Series::StabPar3Pts2GraphLine,
            Series::StabPar3Pts3GraphLine, Series::StabPar3Pts4GraphLine, Series::StabPar3Pts5GraphLine } },
    { 4, &Totals::Par4sPlayed, &Totals::totalPar4Shots, &Totals::totalPar4ShotsNet, &Totals::Par4Best,
        &Totals::Par4Worst, &Totals::Par4BestNet, &Totals::Par4WorstNet,
        { &Totals::Par4Eagles, &Totals::Par4Birdies, &Totals::Par4Pars, &Totals::Par4Bogies,
            &Totals::Par4DBogies, &Totals::Par4Other },
        { &Totals::Par4NetEagles, &Totals::Par4NetBirdies, &Totals::Par4NetPars, &Totals::Par4NetBogies,
            &Totals::Par4NetDBogies, &Totals::Par4NetOther },
        &Totals::AvePar4, &Totals::AvePar4Net, &Totals::StabPar4sPlayed, &Totals::StabPar4TotalPts,
        &Totals::StabPar4Best, &Totals::StabPar4Worst,
        { &Totals::StabPar4Pts0, &Totals::StabPar4Pts1, &Totals::StabPar4Pts2, &Totals::StabPar4Pts3,
            &Totals::StabPar4Pts4, &Totals::StabPar4Pts5 },
        &Totals::StabPar4Ave, Series::Par4sPlayedGraphLine, Series::Par4AveGraphLine,
        Series::Par4BestGraphLine, Series::Par4WorstGraphLine,
        { Series::Par4EaglesGraphLine, Series::Par4BirdiesGraphLine, Series::Par4ParsGraphLine,
            Series::Par4BogiesGraphLine, Series::Par4DBogiesGraphLine, Series::Par4OtherGraphLine },
        Series::Par4NetAveGraphLine, Series::Par4NetBestGraphLine, Series::Par4NetWorstGraphLine,
        { Series::Par4NetEaglesGraphLine, Series::Par4NetBirdiesGraphLine, Series::Par4NetParsGraphLine,
            Series::Par4NetBogiesGraphLine, Series::Par4NetDBogiesGraphLine, Series::Par4NetOtherGraphLine },
        Series::StabPar4sPlayedGraphLine, Series::StabPar4AveGraphLine, Series::StabPar4BestGraphLine,
        Series::StabPar4WorstGraphLine,
        { Series::StabPar4Pts0GraphLine, Series::StabPar4Pts1GraphLine, Series::StabPar4Pts2GraphLine,
            Series::StabPar4Pts3GraphLine, Series::StabPar4Pts4GraphLine, Series::StabPar4Pts5GraphLine } },
    { 5, &Totals::Par5sPlayed, &Totals::totalPar5Shots, &Totals::totalPar5ShotsNet, &Totals::Par5Best,
        &Totals::Par5Worst, &Totals::Par5BestNet, &Totals::Par5WorstNet,
        { &Totals::Par5Eagles, &Totals::Par5Birdies, &Totals::Par5Pars, &Totals::Par5Bogies,
            &Totals::Par5DBogies, &Totals::Par5Other },
        { &Totals::Par5NetEagles, &Totals::Par5NetBirdies, &Totals::Par5NetPars, &Totals::Par5NetBogies,
            &Totals::Par5NetDBogies, &Totals::Par5NetOther },
        &Totals::AvePar5, &Totals::AvePar5Net, &Totals::StabPar5sPlayed, &Totals::StabPar5TotalPts,
        &Totals::StabPar5Best, &Totals::StabPar5Worst,
        { &Totals::StabPar5Pts0, &Totals::StabPar5Pts1, &Totals::StabPar5Pts2, &Totals::StabPar5Pts3,
            &Totals::StabPar5Pts4, &Totals::StabPar5Pts5 },
        &Totals::StabPar5Ave, Series::Par5sPlayedGraphLine, Series::Par5AveGraphLine,
        Series::Par5BestGraphLine, Series::Par5WorstGraphLine,
        { Series::Par5EaglesGraphLine, Series::Par5BirdiesGraphLine, Series::Par5ParsGraphLine,
            Series::Par5BogiesGraphLine, Series::Par5DBogiesGraphLine, Series::Par5OtherGraphLine },
        Series::Par5NetAveGraphLine, Series::Par5NetBestGraphLine, Series::Par5NetWorstGraphLine,
        { Series::Par5NetEaglesGraphLine, Series::Par5NetBirdiesGraphLine, Series::Par5NetParsGraphLine,
            Series::Par5NetBogiesGraphLine, Series::Par5NetDBogiesGraphLine, Series::Par5NetOtherGraphLine },
        Series::StabPar5sPlayedGraphLine, Series::StabPar5AveGraphLine, Series::StabPar5BestGraphLine,
        Series::StabPar5WorstGraphLine,
        { Series::StabPar5Pts0GraphLine, Series::StabPar5Pts1GraphLine, Series::StabPar5Pts2GraphLine,
            Series::StabPar5Pts3GraphLine, Series::StabPar5Pts4GraphLine, Series::StabPar5Pts5GraphLine } },
} };

namespace {

// Totals over par 3 to 5 together, in the order of categoryOf, so that one index serves these
// arrays and those in ParFields.
const std::array<int GolfPlayerStats::Totals::*, CategoryCount> allCategories
    = { &GolfPlayerStats::Totals::Eagles, &GolfPlayerStats::Totals::Birdies, &GolfPlayerStats::Totals::Pars,
          &GolfPlayerStats::Totals::Bogies, &GolfPlayerStats::Totals::DBogies,
          &GolfPlayerStats::Totals::Other };
const std::array<int GolfPlayerStats::Totals::*, CategoryCount> allNetCategories
    = { &GolfPlayerStats::Totals::NetEagles, &GolfPlayerStats::Totals::NetBirdies,
          &GolfPlayerStats::Totals::NetPars, &GolfPlayerStats::Totals::NetBogies,
          &GolfPlayerStats::Totals::NetDBogies, &GolfPlayerStats::Totals::NetOther };
// Indexed by bucketOf, that is by 0 to 5 points.
const std::array<int GolfPlayerStats::Totals::*, 6> allBuckets
    = { &GolfPlayerStats::Totals::StabOverPts0, &GolfPlayerStats::Totals::StabOverPts1,
          &GolfPlayerStats::Totals::StabOverPts2, &GolfPlayerStats::Totals::StabOverPts3,
          &GolfPlayerStats::Totals::StabOverPts4, &GolfPlayerStats::Totals::StabOverPts5 };
// The highest number of holes of each category on a single card, in the same order as
// allCategories.
const std::array<int GolfPlayerStats::Totals::*, CategoryCount> mostCategories
    = { &GolfPlayerStats::Totals::MostEagles, &GolfPlayerStats::Totals::MostBirdies,
          &GolfPlayerStats::Totals::MostPars, &GolfPlayerStats::Totals::MostBogies,
          &GolfPlayerStats::Totals::MostDBogies, &GolfPlayerStats::Totals::MostOther };
const std::array<int GolfPlayerStats::Totals::*, CategoryCount> mostNetCategories
    = { &GolfPlayerStats::Totals::MostEaglesNet, &GolfPlayerStats::Totals::MostBirdiesNet,
          &GolfPlayerStats::Totals::MostParsNet, &GolfPlayerStats::Totals::MostBogiesNet,
          &GolfPlayerStats::Totals::MostDBogiesNet, &GolfPlayerStats::Totals::MostOtherNet };
// The highest number of holes in each points bucket on a single card.
const std::array<int GolfPlayerStats::Totals::*, 6> mostBuckets
    = { &GolfPlayerStats::Totals::Most0pts, &GolfPlayerStats::Totals::Most1pts,
          &GolfPlayerStats::Totals::Most2pts, &GolfPlayerStats::Totals::Most3pts,
          &GolfPlayerStats::Totals::Most4pts, &GolfPlayerStats::Totals::Most5pts };

using Series = GolfPlayerStats::Series;
// Column numbers for the card-wide percentages, in the same order as allCategories, since
// addStrokePlaySeries uses one index for both.
constexpr std::array<Series, CategoryCount> allCategorySeries
    = { Series::EaglesGraphLine, Series::BirdiesGraphLine, Series::ParsGraphLine, Series::BogiesGraphLine,
          Series::DBogiesGraphLine, Series::OtherGraphLine };
constexpr std::array<Series, CategoryCount> allNetCategorySeries
    = { Series::EaglesNetGraphLine, Series::BirdiesNetGraphLine, Series::ParsNetGraphLine,
          Series::BogiesNetGraphLine, Series::DBogiesNetGraphLine, Series::OtherNetGraphLine };
constexpr std::array<Series, 6> allBucketSeries
    = { Series::StabOverPts0GraphLine, Series::StabOverPts1GraphLine, Series::StabOverPts2GraphLine,
          Series::StabOverPts3GraphLine, Series::StabOverPts4GraphLine, Series::StabOverPts5GraphLine };

// Expands the series list once more, now into strings, so a name is spelled exactly as in the
// list.
#define FV_GOLF_PLAYER_STATS_NAME(name) QStringLiteral(#name),
// Indexed by the value of a Series, which holds as long as the list runs in the order of the enum.
const QString seriesNames[GolfPlayerStats::SeriesCount]
    = { FV_GOLF_PLAYER_STATS_SERIES(FV_GOLF_PLAYER_STATS_NAME) };
#undef FV_GOLF_PLAYER_STATS_NAME

} // namespace

// The index built here is a temporary that lives until the end of the statement, so runStats has
// to finish with the entries cardsOf refers to before it returns. Without a player no card is
// counted and the totals keep their starting values.
GolfPlayerStats::GolfPlayerStats(const GolfPlayerPtr &player, const GolfFile &file)
    : player(player)
{
    if (player)
        runStats(GolfStatsCardIndex(*player, file).cardsOf(*player));
}

// Takes an index that is already built, so that one index can serve several players. The entries
// are read during construction; what is needed later is copied into CardList, dates and values.
GolfPlayerStats::GolfPlayerStats(const GolfPlayerPtr &player, const GolfStatsCardIndex &index)
    : player(player)
{
    if (player)
        runStats(index.cardsOf(*player));
}

// The value must be a real series below SeriesCount, as the array is indexed without a check.
QString GolfPlayerStats::seriesName(Series which)
{
    return seriesNames[std::size_t(which)];
}

// The reverse of seriesName. The match is exact, including case, and an unknown name gives nullopt
// rather than some default series.
std::optional<GolfPlayerStats::Series> GolfPlayerStats::seriesNamed(const QString &name)
{
    // Built on the first call and kept for later ones. C++ guards the initialisation of a local
    // static, so concurrent first calls build it once.
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> names;
        for (int i = 0; i < SeriesCount; ++i)
            names.insert(seriesNames[i], i);
        return names;
    }();
    const auto found = byName.constFind(name);
    if (found == byName.constEnd())
        return std::nullopt;
    return Series(*found);
}

float GolfPlayerStats::roundValue(float value, int places)
{
    return StatsTexts::roundValue(value, places);
}

// Makes one row per card, in the order of the span. It counts on rows being 0 at the start,
// because the buffers are sized for exactly these cards.
void GolfPlayerStats::runStats(std::span<const GolfStatsCardIndex::PlayerCard *const> cards)
{
    CardList.reserve(cards.size());
    // Each card's count of holders lies with the card, far from the next
    // one's: ask for them a little ahead.
    constexpr std::size_t ahead = 8;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The bounds check keeps the last eight rounds from reading past the span. The argument 1
        // asks for the cache line for writing, since copying the card's pointer changes its count
        // of holders.
        if (i + ahead < cards.size())
            __builtin_prefetch(cards[i + ahead]->card.get(), 1);
        CardList.push_back(cards[i]->card);
    }
    // Rows are written as the cards are counted; only marked values are read.
    dates.reserve(cards.size());
    // The value of series s for card r is at r * SeriesCount + s. The array form of new leaves the
    // doubles uninitialised, so a cell has no meaning until its bit in present is set.
    values.reset(new double[cards.size() * std::size_t(SeriesCount)]);
    present.resize(cards.size() * MaskWords);
    for (const GolfStatsCardIndex::PlayerCard *entry : cards) {
        dates.push_back(double(entry->date));
        // Points at the start of this card's stretch of values, so a series can be written by its
        // column number alone.
        Row row { &values[rows * std::size_t(SeriesCount)] };
        // The two flags are tested independently: a card with both fills stableford and stroke
        // columns of the same row, and one with neither still gets a row with its date.
        if (entry->stableford)
            addStableford(entry->holes, row);
        if (entry->strokePlay)
            addStrokePlay(entry->holes, row);
        // The masks are copied after both kinds of play have written to the row, as each of them
        // may mark columns.
        present[rows * MaskWords] = row.low;
        present[rows * MaskWords + 1] = row.high;
        // Raised last, so that during the loop it is the index of the row being filled.
        ++rows;
    }
    // Has to come after the loop: the flat lines need the final extremes and averages, and rewrite
    // goes over the rows counted so far.
    finish();
}

// Round figures come from cards with all holes played, while the per-hole figures below take any
// card with whatever holes count on it.
void GolfPlayerStats::addStableford(const CardHoles &holes, Row &row)
{
    if (holes.stablefordPlayedHoles() == GolfCardHoles::HoleCount) {
        const qint64 points
            = holes.sum([](const GolfStatsCardIndex::CardHoles::Hole &h) { return h.stableford; });
        // The same points go to four lines, but only the score line keeps them. For best, worst
        // and average they serve to mark the row, because finish later overwrites marked values
        // and adds no new points.
        for (Series which : { Series::StabRoundScoreGraphLine, Series::StabRoundBestGraphLine,
                 Series::StabRoundWorstGraphLine, Series::StabRoundAveGraphLine })
            row.add(which, points);
        totals.StabTotalRoundPoints += points;
        totals.StabRoundsPlayed += 1;
        // The sum is 64-bit and the extreme an int, hence the saturating conversion. More points
        // are better, so best takes the maximum.
        totals.BestRoundStab = std::max(totals.BestRoundStab, platform::saturatedInt(points));
        totals.WorstRoundStab = std::min(totals.WorstRoundStab, platform::saturatedInt(points));
    }
    // A fresh working card for each call keeps this card's extremes apart from the player's. It
    // has to be filled first, as the next two steps read it.
    StablefordCard card;
    AddStablefordTotals(card, holes);
    addStablefordCard(card);
    addStablefordSeries(card, row);
}

// Over the card's counted holes (enabled and included), then over each par
// type's, in locals: the holes are read many times, the card written once.
void GolfPlayerStats::AddStablefordTotals(StablefordCard &card, const CardHoles &holes)
{
    // No score is asked for here, unlike in stroke play: an enabled and included hole with 0
    // points counts as played and goes to bucket 0.
    const auto counted = [](const CardHoles::Hole &h) { return h.enabled && h.included; };
    int played = 0;
    qint64 points = 0;
    // Starting from the card's own values rather than fixed ones lets the result be written
    // straight back, and leaves the card unchanged when no hole counts.
    int worst = card.worst;
    int best = card.best;
    std::uint64_t buckets = 0;
    for (const CardHoles::Hole &hole : holes.holes) {
        if (!counted(hole))
            continue;
        played += 1;
        points += hole.stableford;
        worst = std::min(worst, hole.stableford);
        best = std::max(best, hole.stableford);
        // A hole worth 6 points falls in the 0 bucket, yet it has added 6 to the sum above and can
        // be the best. Holes with 2, 2 and 0 points give 2 * 65536 + 1 = 131073, unpacked below as
        // two in bucket 2 and one in bucket 0.
        buckets += oneOfKind(bucketOf(hole.stableford));
    }
    card.played += played;
    card.points += points;
    card.worst = worst;
    card.best = best;
    for (std::size_t bucket = 0; bucket < card.buckets.size(); ++bucket)
        card.buckets[bucket] += countOfKind(buckets, bucket);
    // Holes of a par other than 3 to 5 are in the card's overall figures above but in none of
    // these entries, so the entries may add up to less than card.played.
    for (std::size_t p = 0; p < card.pars.size(); ++p) {
        const int parValue = int(p) + 3;
        StablefordCard::Par &par = card.pars[p];
        int parPlayed = 0;
        qint64 parPoints = 0;
        int parWorst = par.worst;
        int parBest = par.best;
        std::uint64_t parBuckets = 0;
        // Without branches: the holes' pars follow no pattern.
        for (const CardHoles::Hole &hole : holes.holes) {
            const int holePoints = hole.stableford;
            // Holds both conditions in one flag. Where it is false, the lines below add 0 or keep
            // the old extreme, so the hole has no effect.
            const bool in = hole.par == parValue && counted(hole);
            parPlayed += in ? 1 : 0;
            parPoints += in ? holePoints : 0;
            parWorst = in ? std::min(parWorst, holePoints) : parWorst;
            parBest = in ? std::max(parBest, holePoints) : parBest;
            parBuckets += in ? oneOfKind(bucketOf(holePoints)) : 0;
        }
        par.played += parPlayed;
        par.points += parPoints;
        par.worst = parWorst;
        par.best = parBest;
        for (std::size_t bucket = 0; bucket < par.buckets.size(); ++bucket)
            par.buckets[bucket] += countOfKind(parBuckets, bucket);
    }
}

// The totals start where a card's extremes would not move them (worsts at
// 99, bests at 0 or more), so taking a card's extremes at once equals
// taking its holes one by one.
void GolfPlayerStats::addStablefordCard(const StablefordCard &card)
{
    totals.StabTotalPts += card.points;
    totals.StabHolesPlayed += card.played;
    totals.StabOverWorst = std::min(totals.StabOverWorst, card.worst);
    totals.StabOverBest = std::max(totals.StabOverBest, card.best);
    // These counts take in counted holes of any par, unlike onCard below. A par 6 hole worth 2
    // points raises StabOverPts2 but neither a par type's bucket nor Most2pts.
    for (std::size_t points = 0; points < 6; ++points)
        totals.*allBuckets[points] += card.buckets[points];
    std::array<int, 6> onCard {};
    for (std::size_t p = 0; p < parFields.size(); ++p) {
        const ParFields &fields = parFields[p];
        const StablefordCard::Par &par = card.pars[p];
        for (std::size_t points = 0; points < 6; ++points)
            onCard[points] += par.buckets[points];
        // A par type without counted holes has only zeros to add, and its extremes are still the
        // starting values.
        if (par.played == 0)
            continue;
        totals.*fields.stabPlayed += par.played;
        totals.*fields.stabTotal += par.points;
        for (std::size_t points = 0; points < 6; ++points)
            totals.*fields.buckets[points] += par.buckets[points];
        totals.*fields.stabWorst = std::min(totals.*fields.stabWorst, par.worst);
        totals.*fields.stabBest = std::max(totals.*fields.stabBest, par.best);
    }
    // The most of each bucket on one card counts the holes of par 3 to 5.
    for (std::size_t points = 0; points < 6; ++points) {
        // A reference, so that the new maximum is stored in the member itself. The figure is per
        // card: after a card with five such holes, one with three leaves it at five.
        int &most = totals.*mostBuckets[points];
        most = std::max(most, onCard[points]);
    }
}

// Writes one card's figures to its row as percentages, averages and extremes. The averages are
// left unrounded here, unlike those that finish puts in the totals.
void GolfPlayerStats::addStablefordSeries(const StablefordCard &card, Row &row)
{
    // A card with no counted hole has no share or average to show.
    if (card.played == 0)
        return;
    for (std::size_t p = 0; p < parFields.size(); ++p) {
        const ParFields &fields = parFields[p];
        const StablefordCard::Par &par = card.pars[p];
        // Written before the check for 0, so a card without holes of this par shows a share of 0 %
        // while its other lines for the par get no point. With 4 of 18 counted holes the share is
        // about 22.2.
        row.add(fields.stabPlayedSeries, percent(par.played, card.played));
        if (par.played == 0)
            continue;
        // The base is now the par type: if 2 of those 4 holes are worth 3 points, the line for 3
        // points gets 50.
        for (std::size_t points = 0; points < 6; ++points)
            row.add(fields.bucketSeries[points], percent(par.buckets[points], par.played));
        row.add(fields.stabAverageSeries, double(par.points) / double(par.played));
        row.add(fields.stabWorstSeries, par.worst);
        row.add(fields.stabBestSeries, par.best);
    }
    // Here the base is the card's counted holes of any par, matching how card.buckets was filled.
    for (std::size_t points = 0; points < 6; ++points)
        row.add(allBucketSeries[points], percent(card.buckets[points], card.played));
    row.add(Series::StabOverAveGraphLine, double(card.points) / double(card.played));
    row.add(Series::StabOverBestGraphLine, card.best);
    row.add(Series::StabOverWorstGraphLine, card.worst);
    // The counted holes measured against themselves, so a constant that still gives each card with
    // counted holes a point.
    row.add(Series::StabOverPlayedGraphLine, 100.0);
}

void GolfPlayerStats::addStrokePlay(const CardHoles &holes, Row &row)
{
    if (holes.playedHoles() == GolfCardHoles::HoleCount) {
        // Both round scores are taken relative to the card's total par: with par 72, 85 strokes
        // and a net score of 70, gross is 13 and net is -2.
        const qint64 par = holes.sum([](const GolfStatsCardIndex::CardHoles::Hole &h) { return h.par; });
        const qint64 gross
            = holes.sum([](const GolfStatsCardIndex::CardHoles::Hole &h) { return h.score; }) - par;
        const qint64 net
            = holes.sum([](const GolfStatsCardIndex::CardHoles::Hole &h) { return h.netScore; }) - par;
        // As with the stableford round, the best, worst and average values are replaced in finish;
        // writing them now marks the row as having a full round.
        for (Series which : { Series::NetRoundScoreGraphLine, Series::NetRoundBestGraphLine,
                 Series::NetRoundWorstGraphLine, Series::NetRoundAveGraphLine })
            row.add(which, double(net));
        for (Series which : { Series::RoundScoreGraphLine, Series::RoundBestGraphLine,
                 Series::RoundWorstGraphLine, Series::RoundAveGraphLine })
            row.add(which, double(gross));
        totals.totalRoundToPar += gross;
        totals.roundsPlayed += 1;
        // Lower is better to par, so best takes the minimum and worst the maximum, the other way
        // round from stableford.
        totals.BestRoundToPar = std::min(totals.BestRoundToPar, platform::saturatedInt(gross));
        totals.WorstRoundToPar = std::max(totals.WorstRoundToPar, platform::saturatedInt(gross));
        totals.totalRoundToParNet += net;
        totals.BestRoundToParNet = std::min(totals.BestRoundToParNet, platform::saturatedInt(net));
        totals.WorstRoundToParNet = std::max(totals.WorstRoundToParNet, platform::saturatedInt(net));
    }
    // Runs for incomplete rounds too. The card is filled first because both the totals and the
    // series are taken from it.
    StrokeCard card;
    AddStrokePlayTotals(card, holes);
    addStrokePlayCard(card);
    addStrokePlaySeries(card, row);
}

// As for stableford, over the counted holes (enabled, included and scored)
// and then each par type's. Within one par type a hole's score to par is its
// strokes less the par, so the to-par sums and extremes follow from the
// strokes'.
void GolfPlayerStats::AddStrokePlayTotals(StrokeCard &card, const CardHoles &holes)
{
    // The gross score decides whether a hole was scored. The net score is not tested, as it can be
    // 0 or below on a hole that was played.
    const auto counted = [](const CardHoles::Hole &h) { return h.enabled && h.included && h.score > 0; };
    int played = 0;
    qint64 toPar = 0;
    qint64 netToPar = 0;
    int worst = card.worst;
    int best = card.best;
    int netWorst = card.netWorst;
    int netBest = card.netBest;
    for (const CardHoles::Hole &hole : holes.holes) {
        if (!counted(hole))
            continue;
        // Holes of different par are mixed in this pass, so the difference has to be taken hole by
        // hole before comparing. It saturates so that an extreme score cannot overflow an int.
        const int gross = platform::saturatedDifference(hole.score, hole.par);
        const int net = platform::saturatedDifference(hole.netScore, hole.par);
        played += 1;
        toPar += gross;
        netToPar += net;
        worst = std::max(worst, gross);
        best = std::min(best, gross);
        netWorst = std::max(netWorst, net);
        netBest = std::min(netBest, net);
    }
    card.played += played;
    card.toPar += toPar;
    card.netToPar += netToPar;
    card.worst = worst;
    card.best = best;
    card.netWorst = netWorst;
    card.netBest = netBest;
    for (std::size_t p = 0; p < card.pars.size(); ++p) {
        const int parValue = int(p) + 3;
        StrokeCard::Par &par = card.pars[p];
        int parPlayed = 0;
        qint64 strokes = 0;
        qint64 netStrokes = 0;
        // The extremes are followed in strokes, and the to-par ones are worked out after the loop.
        // That is valid because the par is the same for all holes taken in here.
        int worstStrokes = par.worstStrokes;
        int bestStrokes = par.bestStrokes;
        int worstNetStrokes = par.worstNetStrokes;
        int bestNetStrokes = par.bestNetStrokes;
        std::uint64_t categories = 0;
        std::uint64_t netCategories = 0;
        // Without branches: the holes' pars follow no pattern.
        for (const CardHoles::Hole &hole : holes.holes) {
            const int gross = hole.score;
            const int net = hole.netScore;
            const bool in = hole.par == parValue && counted(hole);
            parPlayed += in ? 1 : 0;
            strokes += in ? gross : 0;
            netStrokes += in ? net : 0;
            worstStrokes = in ? std::max(worstStrokes, gross) : worstStrokes;
            bestStrokes = in ? std::min(bestStrokes, gross) : bestStrokes;
            worstNetStrokes = in ? std::max(worstNetStrokes, net) : worstNetStrokes;
            bestNetStrokes = in ? std::min(bestNetStrokes, net) : bestNetStrokes;
            // One packed word for gross and one for net. A par 4 played in 5 with a net score of 4
            // adds to kind 3, a bogey, in the first and to kind 2, a par, in the second.
            categories += in ? oneOfKind(categoryOf(gross, parValue)) : 0;
            netCategories += in ? oneOfKind(categoryOf(net, parValue)) : 0;
        }
        // Without a hole the stroke extremes are still the starting values, and subtracting the
        // par from those would yield a to-par extreme that no hole had. Stableford derives nothing
        // after its loop and needs no such check.
        if (parPlayed == 0)
            continue;
        par.played += parPlayed;
        par.strokes += strokes;
        par.netStrokes += netStrokes;
        // Four par 3 holes in 15 strokes give 15 - 4 * 3 = 3 over par, the same as adding up the
        // holes' own differences.
        par.toPar += strokes - parPlayed * parValue;
        par.netToPar += netStrokes - parPlayed * parValue;
        // A worst hole of 5 strokes on a par 3 becomes 2 over. The strokes are kept as well, since
        // the totals of a par type compare strokes and the series show to par.
        par.worst = std::max(par.worst, platform::saturatedDifference(worstStrokes, parValue));
        par.best = std::min(par.best, platform::saturatedDifference(bestStrokes, parValue));
        par.netWorst = std::max(par.netWorst, platform::saturatedDifference(worstNetStrokes, parValue));
        par.netBest = std::min(par.netBest, platform::saturatedDifference(bestNetStrokes, parValue));
        par.worstStrokes = worstStrokes;
        par.bestStrokes = bestStrokes;
        par.worstNetStrokes = worstNetStrokes;
        par.bestNetStrokes = bestNetStrokes;
        for (std::size_t category = 0; category < CategoryCount; ++category) {
            par.categories[category] += countOfKind(categories, category);
            par.netCategories[category] += countOfKind(netCategories, category);
        }
    }
}

// As with stableford, the totals' extremes start where a card's own start
// values would not move them (to par at 99 and -99).
void GolfPlayerStats::addStrokePlayCard(const StrokeCard &card)
{
    // These overall figures include counted holes of any par; the counts by par type and by
    // category below are limited to par 3 to 5.
    totals.holesPlayed += card.played;
    totals.totalToPar += card.toPar;
    totals.totalToParNet += card.netToPar;
    totals.WorstToPar = std::max(totals.WorstToPar, card.worst);
    totals.BestToPar = std::min(totals.BestToPar, card.best);
    totals.WorstToParNet = std::max(totals.WorstToParNet, card.netWorst);
    totals.BestToParNet = std::min(totals.BestToParNet, card.netBest);
    // Sums the categories over the par types for this one card. The overall totals need the sum,
    // and so do the per-card maxima, which cannot be found from the running totals.
    std::array<int, CategoryCount> gross {};
    std::array<int, CategoryCount> net {};
    for (std::size_t p = 0; p < parFields.size(); ++p) {
        const ParFields &fields = parFields[p];
        const StrokeCard::Par &par = card.pars[p];
        if (par.played == 0)
            continue;
        totals.*fields.played += par.played;
        totals.*fields.shots += par.strokes;
        totals.*fields.shotsNet += par.netStrokes;
        for (std::size_t category = 0; category < CategoryCount; ++category) {
            totals.*fields.categories[category] += par.categories[category];
            totals.*fields.netCategories[category] += par.netCategories[category];
            gross[category] += par.categories[category];
            net[category] += par.netCategories[category];
        }
        // Compared in strokes, in line with the stroke averages finish computes for the par type.
        totals.*fields.worst = std::max(totals.*fields.worst, par.worstStrokes);
        totals.*fields.best = std::min(totals.*fields.best, par.bestStrokes);
        totals.*fields.worstNet = std::max(totals.*fields.worstNet, par.worstNetStrokes);
        totals.*fields.bestNet = std::min(totals.*fields.bestNet, par.bestNetStrokes);
    }
    for (std::size_t category = 0; category < CategoryCount; ++category) {
        totals.*allCategories[category] += gross[category];
        totals.*allNetCategories[category] += net[category];
        // A maximum over cards, not a sum: a card with three birdies after one with five leaves
        // the figure at five.
        int &most = totals.*mostCategories[category];
        most = std::max(most, gross[category]);
        int &mostNet = totals.*mostNetCategories[category];
        mostNet = std::max(mostNet, net[category]);
    }
}

void GolfPlayerStats::addStrokePlaySeries(const StrokeCard &card, Row &row)
{
    // A card with no counted hole has no share or average to show.
    if (card.played == 0)
        return;
    // The card's all-holes counts are the per-par ones: holes of other pars
    // are in no category.
    std::array<int, CategoryCount> gross {};
    std::array<int, CategoryCount> net {};
    for (std::size_t p = 0; p < parFields.size(); ++p) {
        const ParFields &fields = parFields[p];
        const StrokeCard::Par &par = card.pars[p];
        // Also written when it is 0, so the share line has a point for each card with counted
        // holes, while the par's remaining lines skip the cards that lack it.
        row.add(fields.playedSeries, percent(par.played, card.played));
        if (par.played == 0)
            continue;
        for (std::size_t category = 0; category < CategoryCount; ++category) {
            gross[category] += par.categories[category];
            net[category] += par.netCategories[category];
            // Each counted hole is in exactly one category, Other included, so apart from rounding
            // the six values of a par type add up to 100.
            row.add(fields.categorySeries[category], percent(par.categories[category], par.played));
            row.add(fields.netCategorySeries[category], percent(par.netCategories[category], par.played));
        }
        // Uses the to-par sum: the four par 3 holes in 15 strokes from above give 0.75, not 3.75.
        row.add(fields.averageSeries, double(par.toPar) / double(par.played));
        row.add(fields.worstSeries, par.worst);
        row.add(fields.bestSeries, par.best);
        row.add(fields.netAverageSeries, double(par.netToPar) / double(par.played));
        row.add(fields.netWorstSeries, par.netWorst);
        row.add(fields.netBestSeries, par.netBest);
    }
    for (std::size_t category = 0; category < CategoryCount; ++category) {
        // Divided by the counted holes of any par, so on a card with a par 6 hole the six shares
        // add up to less than 100.
        row.add(allCategorySeries[category], percent(gross[category], card.played));
        row.add(allNetCategorySeries[category], percent(net[category], card.played));
    }
    row.add(Series::OverAveGraphLine, double(card.toPar) / double(card.played));
    row.add(Series::OverBestGraphLine, card.best);
    row.add(Series::OverWorstGraphLine, card.worst);
    row.add(Series::OverPlayedGraphLine, 100.0);
    row.add(Series::OverNetAveGraphLine, double(card.netToPar) / double(card.played));
    row.add(Series::OverNetBestGraphLine, card.netBest);
    row.add(Series::OverNetWorstGraphLine, card.netWorst);
}

// Runs once the cards are counted. Sections without counted holes are passed over, so their
// averages keep the starting values.
void GolfPlayerStats::finish()
{
    // The division is done in float, so a sum of 13 over 18 holes gives about 0.72 instead of the
    // 0 of an integer division.
    const auto average = [](qint64 sum, int count) { return roundValue(float(sum) / float(count), 2); };
    if (totals.holesPlayed > 0) {
        totals.AveHoleScr = average(totals.totalToPar, totals.holesPlayed);
        totals.AveHoleScrNet = average(totals.totalToParNet, totals.holesPlayed);
        totals.AveRoundToPar = average(totals.totalRoundToPar, totals.roundsPlayed);
        totals.AveRoundToParNet = average(totals.totalRoundToParNet, totals.roundsPlayed);
        // Each of these lines becomes flat at one figure. The round averages are set just above,
        // before the getters are asked for them, and rows without a full round get no value.
        rewrite(Series::NetRoundAveGraphLine, getAverageRoundToParNet());
        rewrite(Series::NetRoundWorstGraphLine, getWorstRoundToParNet());
        rewrite(Series::NetRoundBestGraphLine, getBestRoundToParNet());
        rewrite(Series::RoundAveGraphLine, getAverageRoundToPar());
        rewrite(Series::RoundWorstGraphLine, getWorstRoundToPar());
        rewrite(Series::RoundBestGraphLine, getBestRoundToPar());
    }
    for (const ParFields &fields : parFields) {
        if (totals.*fields.played > 0) {
            // Strokes per hole, not to par: 15 strokes over four par 3 holes give 3.75.
            totals.*fields.average = average(totals.*fields.shots, totals.*fields.played);
            totals.*fields.averageNet = average(totals.*fields.shotsNet, totals.*fields.played);
        }
    }
    // The stableford round lines are flat at the final values, as if
    // rewritten after every stableford card.
    if (totals.StabHolesPlayed > 0) {
        totals.AveRoundStab = average(totals.StabTotalRoundPoints, totals.StabRoundsPlayed);
        rewrite(Series::StabRoundAveGraphLine, totals.AveRoundStab);
        rewrite(Series::StabRoundWorstGraphLine, totals.WorstRoundStab);
        rewrite(Series::StabRoundBestGraphLine, totals.BestRoundStab);
        // Over the counted holes of all cards, so incomplete rounds have a part in it, whereas
        // AveRoundStab above rests on full rounds.
        totals.StabOverAve = average(totals.StabTotalPts, totals.StabHolesPlayed);
    }
    for (const ParFields &fields : parFields) {
        // Tested apart from the stroke count, because a par type can have holes in one kind of
        // play and none in the other.
        if (totals.*fields.stabPlayed > 0)
            totals.*fields.stabAverage = average(totals.*fields.stabTotal, totals.*fields.stabPlayed);
    }
}

// Returns one column as plots in card order. A card that never wrote the series gives no plot at
// all, so the result can be shorter than the number of cards, or empty.
std::vector<GolfGraphPlot> GolfPlayerStats::getSeries(Series which) const
{
    static const QString test = QStringLiteral("test");
    const auto column = std::size_t(which);
    std::vector<GolfGraphPlot> plots;
    for (std::size_t row = 0; row < rows; ++row) {
        // The mask is split into 64-bit words: column 70 is bit 70 % 64 = 6 of word 70 / 64 = 1.
        // The test has to come before the read, as an unmarked cell was never initialised.
        if (present[row * MaskWords + column / 64] & (std::uint64_t(1) << (column % 64)))
            plots.emplace_back(dates[row], values[row * std::size_t(SeriesCount) + column], test, test);
    }
    return plots;
}

// Puts the same value in all rows already marked for the series. It sets no bits, so the points
// stay on the cards that had them.
void GolfPlayerStats::rewrite(Series which, double value)
{
    const auto column = std::size_t(which);
    for (std::size_t row = 0; row < rows; ++row) {
        if (present[row * MaskWords + column / 64] & (std::uint64_t(1) << (column % 64)))
            values[row * std::size_t(SeriesCount) + column] = value;
    }
}

} // namespace golf
