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
        int Par3Eagles = 0, Par3Birdies = 0, Par3Pars = 0, Par3Bogies = 0, Par3DBogies = 0, Par3Other = 0;
        int Par4Eagles = 0, Par4Birdies = 0, Par4Pars = 0, Par4Bogies = 0, Par4DBogies = 0, Par4Other = 0;
        int Par5Eagles = 0, Par5Birdies = 0, Par5Pars = 0, Par5Bogies = 0, Par5DBogies = 0, Par5Other = 0;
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
        int WorstToPar = -99;
        int BestToParNet = 99;
        int WorstToParNet = -99;
        int Par3Best = 99;
        int Par3Worst = 0;
        int Par4Best = 99;
        int Par4Worst = 0;
        int Par5Best = 99;
        int Par5Worst = 0;
        // A net score can be 0 or below: the net worsts start below any score.
        int Par3BestNet = 99;
        int Par3WorstNet = std::numeric_limits<int>::min();
        int Par4BestNet = 99;
        int Par4WorstNet = std::numeric_limits<int>::min();
        int Par5BestNet = 99;
        int Par5WorstNet = std::numeric_limits<int>::min();
        int StabOverBest = 0;
        int StabOverWorst = 99;
        int StabPar3Best = 0;
        int StabPar3Worst = 99;
        int StabPar4Best = 0;
        int StabPar4Worst = 99;
        int StabPar5Best = 0;
        int StabPar5Worst = 99;
        int BestRoundToPar = 999;
        int WorstRoundToPar = -999;
        int BestRoundToParNet = 999;
        int WorstRoundToParNet = -999;
        int BestRoundStab = -1;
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

        bool operator==(const Totals &) const = default;
    };

    // Over every practice card and competition card of this very player
    // record in the file.
    GolfPlayerStats(const GolfPlayerPtr &player, const GolfFile &file);
    // The same over an index built once for the whole file.
    GolfPlayerStats(const GolfPlayerPtr &player, const GolfStatsCardIndex &index);

    const GolfPlayerPtr &getPlayer() const { return player; }
    // The player's cards in the order counted, ascending by date.
    const std::vector<GolfCardPtr> &getCardList() const { return CardList; }
    const Totals &getTotals() const { return totals; }

    // One point per card (or round) in card order, each named "test" with
    // the x title "test".
    std::vector<GolfGraphPlot> getSeries(Series which) const;
    // "Par3BestGraphLine" and so on.
    static QString seriesName(Series which);
    static std::optional<Series> seriesNamed(const QString &name);

    // To two decimals, half up.
    static float roundValue(float value, int places);

    QString getWorstToParString() const;
    QString getWorstToParNetString() const;
    QString getWorstRoundToParString() const;
    QString getWorstRoundToParNetString() const;
    int getWorstRoundToParNet() const;
    int getWorstRoundToPar() const;
    QString getWorstRoundStabString() const;
    int getWorstRoundStab() const;
    QString getStabWorstString() const;
    QString getStabPar5sPlayedString() const;
    QString getStabPar5WorstString() const;
    QString getStabPar5Pts5String() const;
    QString getStabPar5Pts4String() const;
    QString getStabPar5Pts3String() const;
    QString getStabPar5Pts2String() const;
    QString getStabPar5Pts1String() const;
    QString getStabPar5Pts0String() const;
    QString getStabPar5BestString() const;
    QString getStabPar5AveString() const;
    QString getStabPar4sPlayedString() const;
    QString getStabPar4WorstString() const;
    QString getStabPar4Pts5String() const;
    QString getStabPar4Pts4String() const;
    QString getStabPar4Pts3String() const;
    QString getStabPar4Pts2String() const;
    QString getStabPar4Pts1String() const;
    QString getStabPar4Pts0String() const;
    QString getStabPar4BestString() const;
    QString getStabPar4AveString() const;
    QString getStabPar3sPlayedString() const;
    QString getStabPar3WorstString() const;
    QString getStabPar3Pts5String() const;
    QString getStabPar3Pts4String() const;
    QString getStabPar3Pts3String() const;
    QString getStabPar3Pts2String() const;
    QString getStabPar3Pts1String() const;
    QString getStabPar3Pts0String() const;
    QString getStabPar3BestString() const;
    QString getStabPar3AveString() const;
    QString getStabOverPts5String() const;
    QString getStabOverPts4String() const;
    QString getStabOverPts3String() const;
    QString getStabOverPts2String() const;
    QString getStabOverPts1String() const;
    QString getStabOverPts0String() const;
    QString getStabMost5ptsString() const;
    QString getStabMost4ptsString() const;
    QString getStabMost3ptsString() const;
    QString getStabMost2ptsString() const;
    QString getStabMost1ptsString() const;
    QString getStabMost0ptsString() const;
    QString getStabHolesPlayedString() const;
    QString getStabBestString() const;
    QString getStabAvePtsString() const;
    QString getRoundsPlayedString() const;
    QString getPlayedRoundStabString() const;
    QString getParsString() const;
    QString getPar5sPlayedString() const;
    QString getPar5WorstString() const;
    QString getPar5WorstNetString() const;
    QString getPar5ParsString() const;
    QString getPar5OtherString() const;
    QString getPar5NetParsString() const;
    QString getPar5NetOtherString() const;
    QString getPar5NetEaglesString() const;
    QString getPar5NetDBogiesString() const;
    QString getPar5NetBogiesString() const;
    QString getPar5NetBirdiesString() const;
    QString getPar5EaglesString() const;
    QString getPar5DBogiesString() const;
    QString getPar5BogiesString() const;
    QString getPar5BirdiesString() const;
    QString getPar5BestString() const;
    QString getPar5BestNetString() const;
    QString getPar4sPlayedString() const;
    QString getPar4WorstString() const;
    QString getPar4WorstNetString() const;
    QString getPar4ParsString() const;
    QString getPar4OtherString() const;
    QString getPar4NetParsString() const;
    QString getPar4NetOtherString() const;
    QString getPar4NetEaglesString() const;
    QString getPar4NetDBogiesString() const;
    QString getPar4NetBogiesString() const;
    QString getPar4NetBirdiesString() const;
    QString getPar4EaglesString() const;
    QString getPar4DBogiesString() const;
    QString getPar4BogiesString() const;
    QString getPar4BirdiesString() const;
    QString getPar4BestString() const;
    QString getPar4BestNetString() const;
    QString getPar3sPlayedString() const;
    QString getPar3WorstString() const;
    QString getPar3WorstNetString() const;
    QString getPar3ParsString() const;
    QString getPar3OtherString() const;
    QString getPar3NetParsString() const;
    QString getPar3NetOtherString() const;
    QString getPar3NetEaglesString() const;
    QString getPar3NetDBogiesString() const;
    QString getPar3NetBogiesString() const;
    QString getPar3NetBirdiesString() const;
    QString getPar3EaglesString() const;
    QString getPar3DBogiesString() const;
    QString getPar3BogiesString() const;
    QString getPar3BirdiesString() const;
    QString getPar3BestString() const;
    QString getPar3BestNetString() const;
    QString getOtherString() const;
    QString getNetParsString() const;
    QString getNetOtherString() const;
    QString getNetEaglesString() const;
    QString getNetDBogiesString() const;
    QString getNetBogiesString() const;
    QString getNetBirdiesString() const;
    QString getMostParsString() const;
    QString getMostParsNetString() const;
    QString getMostOthersString() const;
    QString getMostOthersNetString() const;
    QString getMostEaglesString() const;
    QString getMostEaglesNetString() const;
    QString getMostDBogiesString() const;
    QString getMostDBogiesNetString() const;
    QString getMostBogiesString() const;
    QString getMostBogiesNetString() const;
    QString getMostBirdiesString() const;
    QString getMostBirdiesNetString() const;
    QString getHolesPlayedString() const;
    QString getEaglesString() const;
    QString getDBogiesString() const;
    QString getBogiesString() const;
    QString getBirdiesString() const;
    QString getBestToParString() const;
    QString getBestToParNetString() const;
    QString getBestRoundToParString() const;
    QString getBestRoundToParNetString() const;
    int getBestRoundToParNet() const;
    int getBestRoundToPar() const;
    QString getBestRoundStabString() const;
    int getBestRoundStab() const;
    QString getAverageRoundToParString() const;
    QString getAverageRoundToParNetString() const;
    float getAverageRoundToParNet() const;
    float getAverageRoundToPar() const;
    QString getAverageRoundStabString() const;
    float getAverageRoundStab() const;
    QString getAvePar5String() const;
    QString getAvePar5NetString() const;
    QString getAvePar4String() const;
    QString getAvePar4NetString() const;
    QString getAvePar3String() const;
    QString getAvePar3NetString() const;
    QString getAveHoleScoreString() const;
    QString getAveHoleScoreNetString() const;

private:
    // The working values of one card's stroke play, over its counted holes
    // and per par type (3, 4, 5 at 0, 1, 2): to-par sums and extremes (best
    // the lowest, worst the highest), and the stroke extremes of the totals.
    struct StrokeCard
    {
        struct Par
        {
            int played = 0;
            qint64 toPar = 0, netToPar = 0, strokes = 0, netStrokes = 0;
            int best = 99, worst = -99, netBest = 99, netWorst = -99;
            int bestStrokes = std::numeric_limits<int>::max();
            int worstStrokes = std::numeric_limits<int>::min();
            int bestNetStrokes = std::numeric_limits<int>::max();
            int worstNetStrokes = std::numeric_limits<int>::min();
            // By category: Eagles, Birdies, Pars, Bogies, DBogies, Other.
            std::array<int, 6> categories {};
            std::array<int, 6> netCategories {};
        };
        int played = 0;
        qint64 toPar = 0, netToPar = 0;
        int best = 99, worst = -99, netBest = 99, netWorst = -99;
        std::array<Par, 3> pars;
    };
    // Below any stableford points, so that a card's first hole replaces it.
    static constexpr int noPoints = -99;
    // The working values of one card's stableford (best the most points),
    // over its counted holes and per par type.
    struct StablefordCard
    {
        struct Par
        {
            int played = 0;
            qint64 points = 0;
            int best = noPoints, worst = 99;
            // By points, 0 to 5.
            std::array<int, 6> buckets {};
        };
        int played = 0;
        qint64 points = 0;
        int best = noPoints, worst = 99;
        std::array<int, 6> buckets {};
        std::array<Par, 3> pars;
    };

    // The fields of par 3, 4 and 5.
    struct ParFields;
    static const std::array<ParFields, 3> parFields;

    // The points of the card being counted: its row of values, and the
    // series it gave a point, marked in the row's mask when the card is done.
    struct Row
    {
        double *values;
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        void add(Series which, double value)
        {
            const auto column = std::size_t(which);
            values[column] = value;
            const std::uint64_t bit = std::uint64_t(1) << (column % 64);
            low |= column < 64 ? bit : 0;
            high |= column < 64 ? 0 : bit;
        }
    };

    void runStats(std::span<const GolfStatsCardIndex::PlayerCard *const> cards);
    using CardHoles = GolfStatsCardIndex::CardHoles;
    void addStableford(const CardHoles &holes, Row &row);
    void addStrokePlay(const CardHoles &holes, Row &row);
    // A card's counted holes into its working values.
    static void AddStrokePlayTotals(StrokeCard &card, const CardHoles &holes);
    static void AddStablefordTotals(StablefordCard &card, const CardHoles &holes);
    // The card's working values into the totals.
    void addStrokePlayCard(const StrokeCard &card);
    void addStablefordCard(const StablefordCard &card);
    static void addStrokePlaySeries(const StrokeCard &card, Row &row);
    static void addStablefordSeries(const StablefordCard &card, Row &row);
    void finish();
    void rewrite(Series which, double value);
    QString averageToPar(int played, float average, int par) const;

    GolfPlayerPtr player;
    std::vector<GolfCardPtr> CardList;
    Totals totals;
    // The series' points, one row per card counted: its date, and a value
    // for each series the card gave a point (marked in `present`). The
    // plots are made when a series is asked for.
    static constexpr std::size_t MaskWords = (std::size_t(SeriesCount) + 63) / 64;
    static_assert(MaskWords == 2, "a row's mask is two words");
    std::size_t rows = 0;
    std::vector<double> dates;
    std::unique_ptr<double[]> values;
    std::vector<std::uint64_t> present;
};

#undef FV_GOLF_PLAYER_STATS_ENUMERATOR
#undef FV_GOLF_PLAYER_STATS_ONE

} // namespace golf
