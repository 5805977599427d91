/*
 * Gathers the golf statistics of one player and hands them out as numbers, as ready-made texts and
 * as graph series. The card being counted first collects its holes in a StrokeCard or a
 * StablefordCard, which is then added to Totals, while its graph points go through a Row into a
 * block of values with a bit mask beside it. The named string getters all lead to text(), which
 * looks its argument up in a table of pointers to members of Totals and to the round getters. The
 * public methods other than the constructors are const or static, so reading leaves the totals as
 * the counting left them.
 */
#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfGraphPlot.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/stats/GolfStatsCardIndex.h"

#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace golf {

// The graph series of the player statistics, one X(name) each: the
// enumerators of GolfPlayerStats::Series and the series' names both come
// from this one table.
// clang-format off
#define FV_GOLF_PLAYER_STATS_SERIES(X) \
    X(StabPar3BestGraphLine)           \
    X(StabPar4BestGraphLine)           \
    X(StabPar5BestGraphLine)           \
    X(StabOverBestGraphLine)           \
    X(StabPar3WorstGraphLine)          \
    X(StabPar4WorstGraphLine)          \
    X(StabPar5WorstGraphLine)          \
    X(StabOverWorstGraphLine)          \
    X(StabPar3sPlayedGraphLine)        \
    X(StabPar3AveGraphLine)            \
    X(StabPar4sPlayedGraphLine)        \
    X(StabPar4AveGraphLine)            \
    X(StabPar5sPlayedGraphLine)        \
    X(StabPar5AveGraphLine)            \
    X(StabOverAveGraphLine)            \
    X(StabOverPlayedGraphLine)         \
    X(StabPar3Pts5GraphLine)           \
    X(StabPar3Pts4GraphLine)           \
    X(StabPar3Pts3GraphLine)           \
    X(StabPar3Pts2GraphLine)           \
    X(StabPar3Pts1GraphLine)           \
    X(StabPar3Pts0GraphLine)           \
    X(StabPar4Pts5GraphLine)           \
    X(StabPar4Pts4GraphLine)           \
    X(StabPar4Pts3GraphLine)           \
    X(StabPar4Pts2GraphLine)           \
    X(StabPar4Pts1GraphLine)           \
    X(StabPar4Pts0GraphLine)           \
    X(StabPar5Pts5GraphLine)           \
    X(StabPar5Pts4GraphLine)           \
    X(StabPar5Pts3GraphLine)           \
    X(StabPar5Pts2GraphLine)           \
    X(StabPar5Pts1GraphLine)           \
    X(StabPar5Pts0GraphLine)           \
    X(StabOverPts5GraphLine)           \
    X(StabOverPts4GraphLine)           \
    X(StabOverPts3GraphLine)           \
    X(StabOverPts2GraphLine)           \
    X(StabOverPts1GraphLine)           \
    X(StabOverPts0GraphLine)           \
    X(Par3EaglesGraphLine)             \
    X(Par3BirdiesGraphLine)            \
    X(Par3ParsGraphLine)               \
    X(Par3BogiesGraphLine)             \
    X(Par3DBogiesGraphLine)            \
    X(Par3OtherGraphLine)              \
    X(Par4EaglesGraphLine)             \
    X(Par4BirdiesGraphLine)            \
    X(Par4ParsGraphLine)               \
    X(Par4BogiesGraphLine)             \
    X(Par4DBogiesGraphLine)            \
    X(Par4OtherGraphLine)              \
    X(Par5EaglesGraphLine)             \
    X(Par5BirdiesGraphLine)            \
    X(Par5ParsGraphLine)               \
    X(Par5BogiesGraphLine)             \
    X(Par5DBogiesGraphLine)            \
    X(Par5OtherGraphLine)              \
    X(EaglesGraphLine)                 \
    X(BirdiesGraphLine)                \
    X(ParsGraphLine)                   \
    X(BogiesGraphLine)                 \
    X(DBogiesGraphLine)                \
    X(OtherGraphLine)                  \
    X(Par3BestGraphLine)               \
    X(Par4BestGraphLine)               \
    X(Par5BestGraphLine)               \
    X(OverBestGraphLine)               \
    X(Par3WorstGraphLine)              \
    X(Par4WorstGraphLine)              \
    X(Par5WorstGraphLine)              \
    X(OverWorstGraphLine)              \
    X(Par3sPlayedGraphLine)            \
    X(Par3AveGraphLine)                \
    X(Par4sPlayedGraphLine)            \
    X(Par4AveGraphLine)                \
    X(Par5sPlayedGraphLine)            \
    X(Par5AveGraphLine)                \
    X(OverAveGraphLine)                \
    X(OverPlayedGraphLine)             \
    X(Par3NetEaglesGraphLine)          \
    X(Par3NetBirdiesGraphLine)         \
    X(Par3NetParsGraphLine)            \
    X(Par3NetBogiesGraphLine)          \
    X(Par3NetDBogiesGraphLine)         \
    X(Par3NetOtherGraphLine)           \
    X(Par4NetEaglesGraphLine)          \
    X(Par4NetBirdiesGraphLine)         \
    X(Par4NetParsGraphLine)            \
    X(Par4NetBogiesGraphLine)          \
    X(Par4NetDBogiesGraphLine)         \
    X(Par4NetOtherGraphLine)           \
    X(Par5NetEaglesGraphLine)          \
    X(Par5NetBirdiesGraphLine)         \
    X(Par5NetParsGraphLine)            \
    X(Par5NetBogiesGraphLine)          \
    X(Par5NetDBogiesGraphLine)         \
    X(Par5NetOtherGraphLine)           \
    X(EaglesNetGraphLine)              \
    X(BirdiesNetGraphLine)             \
    X(ParsNetGraphLine)                \
    X(BogiesNetGraphLine)              \
    X(DBogiesNetGraphLine)             \
    X(OtherNetGraphLine)               \
    X(Par3NetBestGraphLine)            \
    X(Par4NetBestGraphLine)            \
    X(Par5NetBestGraphLine)            \
    X(OverNetBestGraphLine)            \
    X(Par3NetWorstGraphLine)           \
    X(Par4NetWorstGraphLine)           \
    X(Par5NetWorstGraphLine)           \
    X(OverNetWorstGraphLine)           \
    X(Par3NetAveGraphLine)             \
    X(Par4NetAveGraphLine)             \
    X(Par5NetAveGraphLine)             \
    X(OverNetAveGraphLine)             \
    X(RoundScoreGraphLine)             \
    X(RoundBestGraphLine)              \
    X(RoundWorstGraphLine)             \
    X(RoundAveGraphLine)               \
    X(NetRoundScoreGraphLine)          \
    X(NetRoundBestGraphLine)           \
    X(NetRoundWorstGraphLine)          \
    X(NetRoundAveGraphLine)            \
    X(StabRoundScoreGraphLine)         \
    X(StabRoundBestGraphLine)          \
    X(StabRoundWorstGraphLine)         \
    X(StabRoundAveGraphLine)
// clang-format on
#define FV_GOLF_PLAYER_STATS_ENUMERATOR(name) name,
// Turns each table entry into "+1", so that a leading 0 followed by the whole table is a constant
// expression holding the number of entries. Both helper macros are undefined at the end of this
// header, while the table macro stays defined for whoever includes it.
#define FV_GOLF_PLAYER_STATS_ONE(name) +1

// Every playing statistic of one player over one data file: counts of score
// categories per hole (gross and net, by par type), stableford points
// buckets, best and worst hole and round values, the most of each category on
// one card, averages, and one point per card for each graph series. All of it
// is worked out by the constructor; afterwards the object is only read.
class GolfPlayerStats
{
public:
    // The graph series, in the table's order; a series' name is its
    // enumerator's.
    enum class Series { FV_GOLF_PLAYER_STATS_SERIES(FV_GOLF_PLAYER_STATS_ENUMERATOR) };
    // Expands to 0 +1 +1 and so on, which gives 128 for the table above. A series added to the
    // table changes this count and the enumerators together, so the two cannot drift apart. It
    // also feeds MaskWords below, which limits how far the table can grow.
    static constexpr int SeriesCount = 0 FV_GOLF_PLAYER_STATS_SERIES(FV_GOLF_PLAYER_STATS_ONE);

    // The totals of the pass. Counters and sums start at 0, averages at 0.0,
    // extremes at the values below (which the texts test for).
    struct Totals
    {
        // Counted holes and rounds.
        int holesPlayed = 0, Par3sPlayed = 0, Par4sPlayed = 0, Par5sPlayed = 0, roundsPlayed = 0,
            StabHolesPlayed = 0, StabPar3sPlayed = 0, StabPar4sPlayed = 0, StabPar5sPlayed = 0,
            StabRoundsPlayed = 0;
        // Stroke-play categories, all holes and per par type, gross then net.
        int Eagles = 0, Birdies = 0, Pars = 0, Bogies = 0, DBogies = 0, Other = 0;
        // These are measured against Par3sPlayed when shown as a share, not against holesPlayed,
        // so the percentages of par 3, 4 and 5 each have their own base.
        int Par3Eagles = 0, Par3Birdies = 0, Par3Pars = 0, Par3Bogies = 0, Par3DBogies = 0, Par3Other = 0;
        int Par4Eagles = 0, Par4Birdies = 0, Par4Pars = 0, Par4Bogies = 0, Par4DBogies = 0, Par4Other = 0;
        int Par5Eagles = 0, Par5Birdies = 0, Par5Pars = 0, Par5Bogies = 0, Par5DBogies = 0, Par5Other = 0;
        // The net categories have no played counters of their own: their shares use holesPlayed
        // and the gross counters per par type. A hole counted for one side therefore has to be
        // counted for the other, or the net percentages lose their base.
        int NetEagles = 0, NetBirdies = 0, NetPars = 0, NetBogies = 0, NetDBogies = 0, NetOther = 0;
        int Par3NetEagles = 0, Par3NetBirdies = 0, Par3NetPars = 0, Par3NetBogies = 0, Par3NetDBogies = 0,
            Par3NetOther = 0;
        int Par4NetEagles = 0, Par4NetBirdies = 0, Par4NetPars = 0, Par4NetBogies = 0, Par4NetDBogies = 0,
            Par4NetOther = 0;
        int Par5NetEagles = 0, Par5NetBirdies = 0, Par5NetPars = 0, Par5NetBogies = 0, Par5NetDBogies = 0,
            Par5NetOther = 0;
        // Stableford points buckets, 6 points and more in 0.
        int StabOverPts5 = 0, StabOverPts4 = 0, StabOverPts3 = 0, StabOverPts2 = 0, StabOverPts1 = 0,
            StabOverPts0 = 0;
        // The base of these shares is StabPar3sPlayed, which is kept apart from Par3sPlayed,
        // because stableford and stroke play have separate played counters throughout this struct.
        int StabPar3Pts5 = 0, StabPar3Pts4 = 0, StabPar3Pts3 = 0, StabPar3Pts2 = 0, StabPar3Pts1 = 0,
            StabPar3Pts0 = 0;
        int StabPar4Pts5 = 0, StabPar4Pts4 = 0, StabPar4Pts3 = 0, StabPar4Pts2 = 0, StabPar4Pts1 = 0,
            StabPar4Pts0 = 0;
        int StabPar5Pts5 = 0, StabPar5Pts4 = 0, StabPar5Pts3 = 0, StabPar5Pts2 = 0, StabPar5Pts1 = 0,
            StabPar5Pts0 = 0;
        // Sums, in 64 bits: a file may hold any int in a hole, and no sum of
        // them over a player's cards overflows.
        qint64 totalToPar = 0, totalToParNet = 0, totalPar3Shots = 0, totalPar3ShotsNet = 0,
               totalPar4Shots = 0, totalPar4ShotsNet = 0, totalPar5Shots = 0, totalPar5ShotsNet = 0,
               totalRoundToPar = 0, totalRoundToParNet = 0, StabTotalPts = 0, StabPar3TotalPts = 0,
               StabPar4TotalPts = 0, StabPar5TotalPts = 0, StabTotalRoundPoints = 0;
        // Extremes, each from a start value that the texts test for.
        int BestToPar = 99;
        // The start value lies at the opposite end from the best one, so the first ordinary hole
        // replaces both. For the hole extremes the texts decide by the played counter whether
        // there is anything to show; the round extremes further down are tested against their
        // start values instead.
        int WorstToPar = -99;
        int BestToParNet = 99;
        int WorstToParNet = -99;
        // From here the extremes per par type hold strokes rather than strokes to par. The text
        // takes the par off: a best of 2 on par 3 holes is shown as 2 - 3 = -1. BestToPar and
        // WorstToPar above are already relative, and their texts take off 0.
        int Par3Best = 99;
        int Par3Worst = 0;
        int Par4Best = 99;
        int Par4Worst = 0;
        int Par5Best = 99;
        int Par5Worst = 0;
        // A net score can be 0 or below: the net worsts start below any score.
        int Par3BestNet = 99;
        // With no par 3 played this stays at the lowest int, and taking 3 off it would overflow.
        // The text tests Par3sPlayed before it subtracts, so the order of those two steps matters.
        // Code that reads the field directly needs the same test.
        int Par3WorstNet = std::numeric_limits<int>::min();
        int Par4BestNet = 99;
        int Par4WorstNet = std::numeric_limits<int>::min();
        int Par5BestNet = 99;
        int Par5WorstNet = std::numeric_limits<int>::min();
        // For stableford the best is the highest number of points, so the directions are turned
        // round: best starts low and worst starts high.
        int StabOverBest = 0;
        // Left at 99 until a hole lowers it. The text shows 0 in place of this value while
        // StabHolesPlayed is 0.
        int StabOverWorst = 99;
        int StabPar3Best = 0;
        int StabPar3Worst = 99;
        int StabPar4Best = 0;
        int StabPar4Worst = 99;
        int StabPar5Best = 0;
        int StabPar5Worst = 99;
        // getBestRoundToPar() returns this only when it is below 999 and gives 0 otherwise, so 999
        // serves as the mark for "no round yet". Changing the start value here means changing the
        // test in that getter too.
        int BestRoundToPar = 999;
        // The mark for "no round yet" on the other side: getWorstRoundToPar() passes on values
        // above -999. A worst round of -2 is therefore returned as it is, which a start value of 0
        // would have hidden.
        int WorstRoundToPar = -999;
        int BestRoundToParNet = 999;
        int WorstRoundToParNet = -999;
        // Starts one below zero, so that a round of 0 points still counts as better than no round
        // at all. getBestRoundStab() turns the -1 back into 0.
        int BestRoundStab = -1;
        // The getter for the worst stableford round tests for a value below 999, in step with this
        // start value.
        int WorstRoundStab = 999;
        // Most of each category on a single card.
        int MostEagles = 0, MostBirdies = 0, MostPars = 0, MostBogies = 0, MostDBogies = 0, MostOther = 0,
            MostEaglesNet = 0, MostBirdiesNet = 0, MostParsNet = 0, MostBogiesNet = 0, MostDBogiesNet = 0,
            MostOtherNet = 0, Most5pts = 0, Most4pts = 0, Most3pts = 0, Most2pts = 0, Most1pts = 0,
            Most0pts = 0;
        // Averages, to two decimals.
        float AveHoleScr = 0.0f, AveHoleScrNet = 0.0f, AvePar3 = 0.0f, AvePar3Net = 0.0f, AvePar4 = 0.0f,
              AvePar4Net = 0.0f, AvePar5 = 0.0f, AvePar5Net = 0.0f, AveRoundToPar = 0.0f,
              AveRoundToParNet = 0.0f, AveRoundStab = 0.0f, StabOverAve = 0.0f, StabPar3Ave = 0.0f,
              StabPar4Ave = 0.0f, StabPar5Ave = 0.0f;

        // Compares member by member, so a new field takes part without any change here. The
        // averages are compared as floats, exactly and without a tolerance, so two objects are
        // equal only if their averages came out to the same value.
        bool operator==(const Totals &) const = default;
    };

    // Over every practice card and competition card of this very player
    // record in the file.
    GolfPlayerStats(const GolfPlayerPtr &player, const GolfFile &file);
    // The same over an index built once for the whole file.
    GolfPlayerStats(const GolfPlayerPtr &player, const GolfStatsCardIndex &index);

    // Hands out a reference to the member, as do the two getters below. It stays valid only as
    // long as this object lives, so a caller that needs the data for longer has to copy it.
    const GolfPlayerPtr &getPlayer() const { return player; }
    // The player's cards in the order counted, ascending by date.
    const std::vector<GolfCardPtr> &getCardList() const { return CardList; }
    // The raw values, start values included: before a round is counted BestRoundToPar reads 999
    // here, while getBestRoundToPar() reads 0. Use the getters or text() for anything shown to a
    // user.
    const Totals &getTotals() const { return totals; }

    // One point per card (or round) in card order, each named "test" with
    // the x title "test".
    std::vector<GolfGraphPlot> getSeries(Series which) const;
    // "Par3BestGraphLine" and so on.
    static QString seriesName(Series which);
    // Goes the opposite way from seriesName(). The result is optional, so test it before using the
    // value.
    static std::optional<Series> seriesNamed(const QString &name);

    // To two decimals, half up.
    static float roundValue(float value, int places);

    // The texts of the statistics, each one value in one form ("2(66%)",
    // "+3", "0.00"): gross holes, net holes, stableford holes, the most on a
    // card and rounds, as in the table in GolfPlayerStats.cpp.
    // clang-format off
    enum class Text {
        // The position of an enumerator is the row number text() reads in its table, so the order
        // here and the order there have to match; a compile-time check in GolfPlayerStatsTexts.cpp
        // enforces it. The hole statistics run in fours: par 3, par 4, par 5 and then all holes.
        Par3sPlayed, Par4sPlayed, Par5sPlayed, HolesPlayed,
        Par3Best, Par4Best, Par5Best, BestToPar,
        Par3Worst, Par4Worst, Par5Worst, WorstToPar,
        AvePar3, AvePar4, AvePar5, AveHoleScore,
        Par3Eagles, Par4Eagles, Par5Eagles, Eagles,
        Par3Birdies, Par4Birdies, Par5Birdies, Birdies,
        Par3Pars, Par4Pars, Par5Pars, Pars,
        Par3Bogies, Par4Bogies, Par5Bogies, Bogies,
        Par3DBogies, Par4DBogies, Par5DBogies, DBogies,
        Par3Other, Par4Other, Par5Other, Other,
        // The net block repeats the gross one from the best scores on. It has no played entries,
        // as gross and net share their counters of holes.
        Par3BestNet, Par4BestNet, Par5BestNet, BestToParNet,
        Par3WorstNet, Par4WorstNet, Par5WorstNet, WorstToParNet,
        AvePar3Net, AvePar4Net, AvePar5Net, AveHoleScoreNet,
        Par3NetEagles, Par4NetEagles, Par5NetEagles, NetEagles,
        Par3NetBirdies, Par4NetBirdies, Par5NetBirdies, NetBirdies,
        Par3NetPars, Par4NetPars, Par5NetPars, NetPars,
        Par3NetBogies, Par4NetBogies, Par5NetBogies, NetBogies,
        Par3NetDBogies, Par4NetDBogies, Par5NetDBogies, NetDBogies,
        Par3NetOther, Par4NetOther, Par5NetOther, NetOther,
        // Stableford has its own played entries, because its holes are counted separately from
        // those of stroke play.
        StabPar3sPlayed, StabPar4sPlayed, StabPar5sPlayed, StabHolesPlayed,
        StabPar3Best, StabPar4Best, StabPar5Best, StabBest,
        StabPar3Worst, StabPar4Worst, StabPar5Worst, StabWorst,
        StabPar3Ave, StabPar4Ave, StabPar5Ave, StabAvePts,
        StabPar3Pts5, StabPar4Pts5, StabPar5Pts5, StabOverPts5,
        StabPar3Pts4, StabPar4Pts4, StabPar5Pts4, StabOverPts4,
        StabPar3Pts3, StabPar4Pts3, StabPar5Pts3, StabOverPts3,
        StabPar3Pts2, StabPar4Pts2, StabPar5Pts2, StabOverPts2,
        StabPar3Pts1, StabPar4Pts1, StabPar5Pts1, StabOverPts1,
        StabPar3Pts0, StabPar4Pts0, StabPar5Pts0, StabOverPts0,
        // These and the entries below leave the pattern of four: the most on a card comes in
        // sixes, one for each category or number of points.
        MostEagles, MostBirdies, MostPars, MostBogies, MostDBogies, MostOthers,
        MostEaglesNet, MostBirdiesNet, MostParsNet, MostBogiesNet, MostDBogiesNet, MostOthersNet,
        StabMost5pts, StabMost4pts, StabMost3pts, StabMost2pts, StabMost1pts, StabMost0pts,
        RoundsPlayed, BestRoundToPar, WorstRoundToPar, AverageRoundToPar,
        BestRoundToParNet, WorstRoundToParNet, AverageRoundToParNet,
        // The last entry has to stay last, as TextCount is worked out from it. It has the value
        // 144, which makes 145 texts; an entry placed after it would not be counted.
        PlayedRoundStab, BestRoundStab, WorstRoundStab, AverageRoundStab,
    };
    // clang-format on
    static constexpr int TextCount = int(Text::AverageRoundStab) + 1;
    // The argument is used as an index into the table without a range check, so it has to be one
    // of the enumerators and not a number cast from elsewhere.
    QString text(Text which) const;

    // The same by name.
    QString getPar3sPlayedString() const { return text(Text::Par3sPlayed); }
    QString getPar4sPlayedString() const { return text(Text::Par4sPlayed); }
    QString getPar5sPlayedString() const { return text(Text::Par5sPlayed); }
    QString getHolesPlayedString() const { return text(Text::HolesPlayed); }
    // Shown relative to par, although the field behind it holds strokes: a best of 4 on par 3
    // holes comes out as 4 - 3 = 1 with its sign, and as "0" when no par 3 has been played.
    QString getPar3BestString() const { return text(Text::Par3Best); }
    QString getPar4BestString() const { return text(Text::Par4Best); }
    QString getPar5BestString() const { return text(Text::Par5Best); }
    QString getBestToParString() const { return text(Text::BestToPar); }
    QString getPar3WorstString() const { return text(Text::Par3Worst); }
    QString getPar4WorstString() const { return text(Text::Par4Worst); }
    QString getPar5WorstString() const { return text(Text::Par5Worst); }
    QString getWorstToParString() const { return text(Text::WorstToPar); }
    // The average less 3, so 3.5 strokes become 0.5 over par. With no par 3 played the text is
    // "0.00", not an average of 0 less the par.
    QString getAvePar3String() const { return text(Text::AvePar3); }
    QString getAvePar4String() const { return text(Text::AvePar4); }
    QString getAvePar5String() const { return text(Text::AvePar5); }
    // The value behind this is already relative to par, so unlike the three getters above it takes
    // nothing off. It has no played counter to test either and relies on the average starting at
    // 0.0.
    QString getAveHoleScoreString() const { return text(Text::AveHoleScore); }
    // The count together with its share of the par 3 holes played. The overall version,
    // getEaglesString(), uses the holes of all par types as its base.
    QString getPar3EaglesString() const { return text(Text::Par3Eagles); }
    QString getPar4EaglesString() const { return text(Text::Par4Eagles); }
    QString getPar5EaglesString() const { return text(Text::Par5Eagles); }
    QString getEaglesString() const { return text(Text::Eagles); }
    QString getPar3BirdiesString() const { return text(Text::Par3Birdies); }
    QString getPar4BirdiesString() const { return text(Text::Par4Birdies); }
    QString getPar5BirdiesString() const { return text(Text::Par5Birdies); }
    QString getBirdiesString() const { return text(Text::Birdies); }
    QString getPar3ParsString() const { return text(Text::Par3Pars); }
    QString getPar4ParsString() const { return text(Text::Par4Pars); }
    QString getPar5ParsString() const { return text(Text::Par5Pars); }
    QString getParsString() const { return text(Text::Pars); }
    QString getPar3BogiesString() const { return text(Text::Par3Bogies); }
    QString getPar4BogiesString() const { return text(Text::Par4Bogies); }
    QString getPar5BogiesString() const { return text(Text::Par5Bogies); }
    QString getBogiesString() const { return text(Text::Bogies); }
    QString getPar3DBogiesString() const { return text(Text::Par3DBogies); }
    QString getPar4DBogiesString() const { return text(Text::Par4DBogies); }
    QString getPar5DBogiesString() const { return text(Text::Par5DBogies); }
    QString getDBogiesString() const { return text(Text::DBogies); }
    QString getPar3OtherString() const { return text(Text::Par3Other); }
    QString getPar4OtherString() const { return text(Text::Par4Other); }
    QString getPar5OtherString() const { return text(Text::Par5Other); }
    QString getOtherString() const { return text(Text::Other); }
    // A net score may fall below zero strokes, and the difference to par is still plain
    // subtraction: -1 on a par 3 gives -4.
    QString getPar3BestNetString() const { return text(Text::Par3BestNet); }
    QString getPar4BestNetString() const { return text(Text::Par4BestNet); }
    QString getPar5BestNetString() const { return text(Text::Par5BestNet); }
    QString getBestToParNetString() const { return text(Text::BestToParNet); }
    QString getPar3WorstNetString() const { return text(Text::Par3WorstNet); }
    QString getPar4WorstNetString() const { return text(Text::Par4WorstNet); }
    QString getPar5WorstNetString() const { return text(Text::Par5WorstNet); }
    QString getWorstToParNetString() const { return text(Text::WorstToParNet); }
    QString getAvePar3NetString() const { return text(Text::AvePar3Net); }
    QString getAvePar4NetString() const { return text(Text::AvePar4Net); }
    QString getAvePar5NetString() const { return text(Text::AvePar5Net); }
    QString getAveHoleScoreNetString() const { return text(Text::AveHoleScoreNet); }
    // Measured against the same Par3sPlayed as the gross eagles, so the gross and net percentages
    // can be compared directly.
    QString getPar3NetEaglesString() const { return text(Text::Par3NetEagles); }
    QString getPar4NetEaglesString() const { return text(Text::Par4NetEagles); }
    QString getPar5NetEaglesString() const { return text(Text::Par5NetEagles); }
    QString getNetEaglesString() const { return text(Text::NetEagles); }
    QString getPar3NetBirdiesString() const { return text(Text::Par3NetBirdies); }
    QString getPar4NetBirdiesString() const { return text(Text::Par4NetBirdies); }
    QString getPar5NetBirdiesString() const { return text(Text::Par5NetBirdies); }
    QString getNetBirdiesString() const { return text(Text::NetBirdies); }
    QString getPar3NetParsString() const { return text(Text::Par3NetPars); }
    QString getPar4NetParsString() const { return text(Text::Par4NetPars); }
    QString getPar5NetParsString() const { return text(Text::Par5NetPars); }
    QString getNetParsString() const { return text(Text::NetPars); }
    QString getPar3NetBogiesString() const { return text(Text::Par3NetBogies); }
    QString getPar4NetBogiesString() const { return text(Text::Par4NetBogies); }
    QString getPar5NetBogiesString() const { return text(Text::Par5NetBogies); }
    QString getNetBogiesString() const { return text(Text::NetBogies); }
    QString getPar3NetDBogiesString() const { return text(Text::Par3NetDBogies); }
    QString getPar4NetDBogiesString() const { return text(Text::Par4NetDBogies); }
    QString getPar5NetDBogiesString() const { return text(Text::Par5NetDBogies); }
    QString getNetDBogiesString() const { return text(Text::NetDBogies); }
    QString getPar3NetOtherString() const { return text(Text::Par3NetOther); }
    QString getPar4NetOtherString() const { return text(Text::Par4NetOther); }
    QString getPar5NetOtherString() const { return text(Text::Par5NetOther); }
    QString getNetOtherString() const { return text(Text::NetOther); }
    QString getStabPar3sPlayedString() const { return text(Text::StabPar3sPlayed); }
    QString getStabPar4sPlayedString() const { return text(Text::StabPar4sPlayed); }
    QString getStabPar5sPlayedString() const { return text(Text::StabPar5sPlayed); }
    QString getStabHolesPlayedString() const { return text(Text::StabHolesPlayed); }
    // Plain points without a sign, since stableford points are not measured against par. The text
    // is that of 0 while no par 3 has been counted for stableford.
    QString getStabPar3BestString() const { return text(Text::StabPar3Best); }
    QString getStabPar4BestString() const { return text(Text::StabPar4Best); }
    QString getStabPar5BestString() const { return text(Text::StabPar5Best); }
    // Reads StabOverBest; the "Over" of the fields is dropped in the names of the best, worst and
    // average texts, but kept in those of the points buckets.
    QString getStabBestString() const { return text(Text::StabBest); }
    QString getStabPar3WorstString() const { return text(Text::StabPar3Worst); }
    QString getStabPar4WorstString() const { return text(Text::StabPar4Worst); }
    QString getStabPar5WorstString() const { return text(Text::StabPar5Worst); }
    QString getStabWorstString() const { return text(Text::StabWorst); }
    // An average of points, rounded to two decimals when the text is made. No par is taken off.
    QString getStabPar3AveString() const { return text(Text::StabPar3Ave); }
    QString getStabPar4AveString() const { return text(Text::StabPar4Ave); }
    QString getStabPar5AveString() const { return text(Text::StabPar5Ave); }
    QString getStabAvePtsString() const { return text(Text::StabAvePts); }
    QString getStabPar3Pts5String() const { return text(Text::StabPar3Pts5); }
    QString getStabPar4Pts5String() const { return text(Text::StabPar4Pts5); }
    QString getStabPar5Pts5String() const { return text(Text::StabPar5Pts5); }
    QString getStabOverPts5String() const { return text(Text::StabOverPts5); }
    QString getStabPar3Pts4String() const { return text(Text::StabPar3Pts4); }
    QString getStabPar4Pts4String() const { return text(Text::StabPar4Pts4); }
    QString getStabPar5Pts4String() const { return text(Text::StabPar5Pts4); }
    QString getStabOverPts4String() const { return text(Text::StabOverPts4); }
    QString getStabPar3Pts3String() const { return text(Text::StabPar3Pts3); }
    QString getStabPar4Pts3String() const { return text(Text::StabPar4Pts3); }
    QString getStabPar5Pts3String() const { return text(Text::StabPar5Pts3); }
    QString getStabOverPts3String() const { return text(Text::StabOverPts3); }
    QString getStabPar3Pts2String() const { return text(Text::StabPar3Pts2); }
    QString getStabPar4Pts2String() const { return text(Text::StabPar4Pts2); }
    QString getStabPar5Pts2String() const { return text(Text::StabPar5Pts2); }
    QString getStabOverPts2String() const { return text(Text::StabOverPts2); }
    QString getStabPar3Pts1String() const { return text(Text::StabPar3Pts1); }
    QString getStabPar4Pts1String() const { return text(Text::StabPar4Pts1); }
    QString getStabPar5Pts1String() const { return text(Text::StabPar5Pts1); }
    QString getStabOverPts1String() const { return text(Text::StabOverPts1); }
    QString getStabPar3Pts0String() const { return text(Text::StabPar3Pts0); }
    QString getStabPar4Pts0String() const { return text(Text::StabPar4Pts0); }
    QString getStabPar5Pts0String() const { return text(Text::StabPar5Pts0); }
    QString getStabOverPts0String() const { return text(Text::StabOverPts0); }
    // A bare count with no percentage, because the most on one card has no number of holes to be
    // set against.
    QString getMostEaglesString() const { return text(Text::MostEagles); }
    QString getMostBirdiesString() const { return text(Text::MostBirdies); }
    QString getMostParsString() const { return text(Text::MostPars); }
    QString getMostBogiesString() const { return text(Text::MostBogies); }
    QString getMostDBogiesString() const { return text(Text::MostDBogies); }
    QString getMostOthersString() const { return text(Text::MostOthers); }
    QString getMostEaglesNetString() const { return text(Text::MostEaglesNet); }
    QString getMostBirdiesNetString() const { return text(Text::MostBirdiesNet); }
    QString getMostParsNetString() const { return text(Text::MostParsNet); }
    QString getMostBogiesNetString() const { return text(Text::MostBogiesNet); }
    QString getMostDBogiesNetString() const { return text(Text::MostDBogiesNet); }
    QString getMostOthersNetString() const { return text(Text::MostOthersNet); }
    QString getStabMost5ptsString() const { return text(Text::StabMost5pts); }
    QString getStabMost4ptsString() const { return text(Text::StabMost4pts); }
    QString getStabMost3ptsString() const { return text(Text::StabMost3pts); }
    QString getStabMost2ptsString() const { return text(Text::StabMost2pts); }
    QString getStabMost1ptsString() const { return text(Text::StabMost1pts); }
    QString getStabMost0ptsString() const { return text(Text::StabMost0pts); }
    QString getRoundsPlayedString() const { return text(Text::RoundsPlayed); }
    // Goes through getBestRoundToPar() and not through the field, so that the start value 999
    // never reaches the text.
    QString getBestRoundToParString() const { return text(Text::BestRoundToPar); }
    QString getWorstRoundToParString() const { return text(Text::WorstRoundToPar); }
    QString getAverageRoundToParString() const { return text(Text::AverageRoundToPar); }
    QString getBestRoundToParNetString() const { return text(Text::BestRoundToParNet); }
    QString getWorstRoundToParNetString() const { return text(Text::WorstRoundToParNet); }
    QString getAverageRoundToParNetString() const { return text(Text::AverageRoundToParNet); }
    // The number of rounds counted for stableford, read from StabRoundsPlayed. It can differ from
    // getRoundsPlayedString(), which reads roundsPlayed.
    QString getPlayedRoundStabString() const { return text(Text::PlayedRoundStab); }
    QString getBestRoundStabString() const { return text(Text::BestRoundStab); }
    QString getWorstRoundStabString() const { return text(Text::WorstRoundStab); }
    // The one average that is written as stored, with neither rounding nor a par taken off at this
    // point.
    QString getAverageRoundStabString() const { return text(Text::AverageRoundStab); }

    // The round extremes, 0 while no round has been counted, and the averages.
    int getWorstRoundToPar() const;
    // The result 0 has two meanings, no round counted or a round level with par. Where the
    // difference matters, look at roundsPlayed in the totals.
    int getWorstRoundToParNet() const;
    int getWorstRoundStab() const;
    int getBestRoundToPar() const;
    int getBestRoundToParNet() const;
    // Here 0 can stand for no round or for a round without a point; StabRoundsPlayed tells them
    // apart.
    int getBestRoundStab() const;
    // Needs no test for a start value, as the averages begin at 0.0 and so already read as zero
    // before a round is counted.
    float getAverageRoundToPar() const;
    float getAverageRoundToParNet() const;
    float getAverageRoundStab() const;

private:
    // The working values of one card's stroke play, over its counted holes
    // and per par type (3, 4, 5 at 0, 1, 2): to-par sums and extremes (best
    // the lowest, worst the highest), and the stroke extremes of the totals.
    struct StrokeCard
    {
        // Holds two kinds of extremes: to par for the card as such, and in strokes for the totals,
        // which keep their values per par type in strokes.
        struct Par
        {
            // When this is 0 the extremes below still hold their start values and mean nothing, so
            // check it before showing them or turning the sums into averages.
            int played = 0;
            // In 64 bits like the sums of the totals, since the strokes of a single hole may
            // already be anywhere in the range of int.
            qint64 toPar = 0, netToPar = 0, strokes = 0, netStrokes = 0;
            int best = 99, worst = -99, netBest = 99, netWorst = -99;
            // The highest int is neutral when the lower of two values is kept. A par type without
            // a hole on this card can thus be merged into the totals without harm: the lower of 99
            // and this value is still 99.
            int bestStrokes = std::numeric_limits<int>::max();
            // Neutral in the other direction: the higher of 0 and the lowest int is still 0, so a
            // par type that was not played leaves Par3Worst and its like alone.
            int worstStrokes = std::numeric_limits<int>::min();
            int bestNetStrokes = std::numeric_limits<int>::max();
            int worstNetStrokes = std::numeric_limits<int>::min();
            // By category: Eagles, Birdies, Pars, Bogies, DBogies, Other.
            std::array<int, 6> categories {};
            // Uses the same six positions as the gross categories, so an index found for one array
            // fits the other: 1 is Birdies in both.
            std::array<int, 6> netCategories {};
        };
        // Kept beside the counts per par type, because the sums and extremes next to it cover the
        // card as a whole.
        int played = 0;
        qint64 toPar = 0, netToPar = 0;
        int best = 99, worst = -99, netBest = 99, netWorst = -99;
        // Indexed by par less 3, so a par 5 hole belongs at index 2. A par outside 3 to 5 has no
        // place here and must not be used as an index.
        std::array<Par, 3> pars;
    };
    // Below any stableford points, so that a card's first hole replaces it.
    static constexpr int noPoints = -99;
    // The working values of one card's stableford (best the most points),
    // over its counted holes and per par type.
    struct StablefordCard
    {
        // Unlike its counterpart for stroke play, it has no net values and a single pair of
        // extremes, as points are kept in one form.
        struct Par
        {
            int played = 0;
            qint64 points = 0;
            // The low start keeps a card with 0 points on its holes apart from an unplayed one. In
            // the totals the best starts at 0, and the higher of 0 and -99 is still 0, so an
            // unplayed par type changes nothing there.
            int best = noPoints, worst = 99;
            // By points, 0 to 5.
            std::array<int, 6> buckets {};
        };
        int played = 0;
        qint64 points = 0;
        int best = noPoints, worst = 99;
        // The index is the number of points, so 2 points go to buckets[2]. Six entries leave no
        // room for an index of 6 or more; the totals file those holes under 0.
        std::array<int, 6> buckets {};
        std::array<Par, 3> pars;
    };

    // The fields of par 3, 4 and 5.
    struct ParFields;
    // ParFields is only declared at this point. That is enough to declare a static member of this
    // type, but its definition needs the complete struct, so the fields can change without
    // touching this header.
    static const std::array<ParFields, 3> parFields;

    // The points of the card being counted: its row of values, and the
    // series it gave a point, marked in the row's mask when the card is done.
    struct Row
    {
        // Not owned. It has to point to room for SeriesCount doubles, since add() writes at the
        // series' number without checking, and it must stay valid while the row is being filled.
        double *values;
        std::uint64_t low = 0;
        // Columns 64 to 127. With the present table the first of them is Par3BestGraphLine, and
        // the last one in the low word is OtherGraphLine at 63.
        std::uint64_t high = 0;
        // Stores a point and marks it as present in one step. The mark is what tells a real value
        // of 0 from a series that got no point from this card. Adding the same series twice keeps
        // the later value, and the mark stays set.
        void add(Series which, double value)
        {
            const auto column = std::size_t(which);
            values[column] = value;
            // The remainder keeps the shift between 0 and 63, as shifting a 64-bit value by 64 or
            // more is undefined. Column 70, for example, gives 70 % 64 = 6 and so bit 6.
            const std::uint64_t bit = std::uint64_t(1) << (column % 64);
            // One of the two words gets the bit and the other is combined with 0, which leaves it
            // unchanged. Column 70 is not below 64, so its bit 6 goes to the high word.
            low |= column < 64 ? bit : 0;
            high |= column < 64 ? 0 : bit;
        }
    };

    // The span only refers to the list of cards and does not own it, so the list has to outlive
    // the call. The cards are reached through pointers to const and are not altered here.
    void runStats(std::span<const GolfStatsCardIndex::PlayerCard *const> cards);
    using CardHoles = GolfStatsCardIndex::CardHoles;
    // Both of these can change the totals as well as the row, so running one twice for the same
    // card would count that card twice.
    void addStableford(const CardHoles &holes, Row &row);
    void addStrokePlay(const CardHoles &holes, Row &row);
    // A card's counted holes into its working values.
    static void AddStrokePlayTotals(StrokeCard &card, const CardHoles &holes);
    // Static, so it has no access to the totals: whatever it finds out about the holes has to
    // travel in the card passed to it.
    static void AddStablefordTotals(StablefordCard &card, const CardHoles &holes);
    // The card's working values into the totals.
    void addStrokePlayCard(const StrokeCard &card);
    // Not static, unlike the functions that fill a card or write its series, because this is the
    // step that reaches the totals.
    void addStablefordCard(const StablefordCard &card);
    // Takes the finished card as const and writes to the row alone. It needs no object, so a value
    // that depends on earlier cards cannot be obtained in here.
    static void addStrokePlaySeries(const StrokeCard &card, Row &row);
    static void addStablefordSeries(const StablefordCard &card, Row &row);
    void finish();
    void rewrite(Series which, double value);

    GolfPlayerPtr player;
    std::vector<GolfCardPtr> CardList;
    // Given out by reference to const only. The texts and the round getters read it on each call
    // and keep no copy of their results.
    Totals totals;
    // The series' points, one row per card counted: its date, and a value
    // for each series the card gave a point (marked in `present`). The
    // plots are made when a series is asked for.
    static constexpr std::size_t MaskWords = (std::size_t(SeriesCount) + 63) / 64;
    // With 128 series this is (128 + 63) / 64 = 2, and both words are full. One more series gives
    // 192 / 64 = 3 and stops the build here, because Row has just a low and a high word. Row has
    // to grow before the table can.
    static_assert(MaskWords == 2, "a row's mask is two words");
    // The number of rows in the three stores below. The array of values does not know its own
    // length, so this count and SeriesCount are what bound an access to it.
    std::size_t rows = 0;
    std::vector<double> dates;
    // One block for all rows. Because it is held by a unique_ptr, objects of this class can be
    // moved but not copied.
    std::unique_ptr<double[]> values;
    // MaskWords entries for a row, the low word covering series 0 to 63 and the high word the
    // rest. Look at a series' bit before reading its value, as a slot without a mark holds no
    // point.
    std::vector<std::uint64_t> present;
};

#undef FV_GOLF_PLAYER_STATS_ENUMERATOR
#undef FV_GOLF_PLAYER_STATS_ONE

} // namespace golf
