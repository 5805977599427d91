// The statistics' texts: one table of each text's value and form, and the
// round values the table reads.
#include "golf/stats/GolfPlayerStats.h"

#include "golf/stats/StatsTexts.h"

#include <iterator>

namespace golf {

namespace {

using Totals = GolfPlayerStats::Totals;
using Text = GolfPlayerStats::Text;
using RoundValue = int (GolfPlayerStats::*)() const;

// The forms a statistic's text takes.
enum class Form {
    // The count.
    Count,
    // The count and its share of the holes played.
    Share,
    // The count, 0 while none is played.
    Extreme,
    // The count less the par, signed; "0" while none is played.
    ToPar,
    // Rounded to two decimals, 0 while none is played.
    Points,
    // The average less the par, signed to two decimals; "0.00" while none is
    // played.
    AverageToPar,
    // The average as it is.
    Average,
    // A round's value, signed.
    RoundToPar,
    // A round's value.
    RoundPoints,
};

// One text: its value (a count, an average or a round's value), the holes
// played it is measured against (none: always shown) and the par taken off.
struct TextForm
{
    // Decides which of the members below text() reads. The ones a form does not use stay null, so
    // a form paired with the wrong pointer would end in using a null pointer to member.
    Form form;
    // A pointer to member names a field without an object, which lets the table be a compile-time
    // constant shared by all players. text() joins it with its own totals.
    int Totals::*count = nullptr;
    float Totals::*average = nullptr;
    // A method and not a field, because the round extremes need their start values turned into 0,
    // and the getters do that.
    RoundValue round = nullptr;
    // Null means there is no counter to test, so text() treats the value as available.
    int Totals::*played = nullptr;
    // Taken off by the ToPar and AverageToPar forms; the others ignore it.
    int par = 0;
};

// The members left out of the braces keep their default of null or 0, so there is no played
// counter and the number is shown whatever it is.
constexpr TextForm count(int Totals::*value)
{
    return { Form::Count, value };
}

// The two nulls skip average and round, since the braces fill the members in the order of their
// declaration. Moving a member of TextForm means adapting these helpers.
constexpr TextForm share(int Totals::*value, int Totals::*played)
{
    return { Form::Share, value, nullptr, nullptr, played };
}

constexpr TextForm extreme(int Totals::*value, int Totals::*played)
{
    return { Form::Extreme, value, nullptr, nullptr, played };
}

// The par has to fit the field: 3, 4 or 5 for one that holds strokes, and 0 for one that is
// already relative to par, such as BestToPar.
constexpr TextForm toPar(int Totals::*value, int Totals::*played, int par)
{
    return { Form::ToPar, value, nullptr, nullptr, played, par };
}

// Without a counter the average is rounded as it stands, which is how the overall stableford
// average is listed.
constexpr TextForm points(float Totals::*value, int Totals::*played = nullptr)
{
    return { Form::Points, nullptr, value, nullptr, played };
}

// With the first argument alone nothing is tested and no par is taken off. That suits averages
// already relative to par, which start at 0.0 and so need no special case for no holes.
constexpr TextForm averageToPar(float Totals::*value, int Totals::*played = nullptr, int par = 0)
{
    return { Form::AverageToPar, nullptr, value, nullptr, played, par };
}

constexpr TextForm average(float Totals::*value)
{
    return { Form::Average, nullptr, value };
}

// Needs no played counter, as the getter it is given returns 0 by itself when no round has been
// counted.
constexpr TextForm roundToPar(RoundValue value)
{
    return { Form::RoundToPar, nullptr, nullptr, value };
}

constexpr TextForm roundPoints(RoundValue value)
{
    return { Form::RoundPoints, nullptr, nullptr, value };
}

// The key takes no part in the lookup, which goes by position. It is there so that the compiler
// can check the position.
struct TextRow
{
    Text key;
    TextForm form;
};

// Every text, in the order of GolfPlayerStats::Text.
constexpr TextRow textRows[] = {
    // Gross scores of the holes: par 3, 4, 5 and all holes.
    { Text::Par3sPlayed, count(&Totals::Par3sPlayed) },
    { Text::Par4sPlayed, count(&Totals::Par4sPlayed) },
    { Text::Par5sPlayed, count(&Totals::Par5sPlayed) },
    { Text::HolesPlayed, count(&Totals::holesPlayed) },
    { Text::Par3Best, toPar(&Totals::Par3Best, &Totals::Par3sPlayed, 3) },
    { Text::Par4Best, toPar(&Totals::Par4Best, &Totals::Par4sPlayed, 4) },
    { Text::Par5Best, toPar(&Totals::Par5Best, &Totals::Par5sPlayed, 5) },
    { Text::BestToPar, toPar(&Totals::BestToPar, &Totals::holesPlayed, 0) },
    { Text::Par3Worst, toPar(&Totals::Par3Worst, &Totals::Par3sPlayed, 3) },
    { Text::Par4Worst, toPar(&Totals::Par4Worst, &Totals::Par4sPlayed, 4) },
    { Text::Par5Worst, toPar(&Totals::Par5Worst, &Totals::Par5sPlayed, 5) },
    { Text::WorstToPar, toPar(&Totals::WorstToPar, &Totals::holesPlayed, 0) },
    { Text::AvePar3, averageToPar(&Totals::AvePar3, &Totals::Par3sPlayed, 3) },
    { Text::AvePar4, averageToPar(&Totals::AvePar4, &Totals::Par4sPlayed, 4) },
    { Text::AvePar5, averageToPar(&Totals::AvePar5, &Totals::Par5sPlayed, 5) },
    { Text::AveHoleScore, averageToPar(&Totals::AveHoleScr) },
    { Text::Par3Eagles, share(&Totals::Par3Eagles, &Totals::Par3sPlayed) },
    { Text::Par4Eagles, share(&Totals::Par4Eagles, &Totals::Par4sPlayed) },
    { Text::Par5Eagles, share(&Totals::Par5Eagles, &Totals::Par5sPlayed) },
    { Text::Eagles, share(&Totals::Eagles, &Totals::holesPlayed) },
    { Text::Par3Birdies, share(&Totals::Par3Birdies, &Totals::Par3sPlayed) },
    { Text::Par4Birdies, share(&Totals::Par4Birdies, &Totals::Par4sPlayed) },
    { Text::Par5Birdies, share(&Totals::Par5Birdies, &Totals::Par5sPlayed) },
    { Text::Birdies, share(&Totals::Birdies, &Totals::holesPlayed) },
    { Text::Par3Pars, share(&Totals::Par3Pars, &Totals::Par3sPlayed) },
    { Text::Par4Pars, share(&Totals::Par4Pars, &Totals::Par4sPlayed) },
    { Text::Par5Pars, share(&Totals::Par5Pars, &Totals::Par5sPlayed) },
    { Text::Pars, share(&Totals::Pars, &Totals::holesPlayed) },
    { Text::Par3Bogies, share(&Totals::Par3Bogies, &Totals::Par3sPlayed) },
    { Text::Par4Bogies, share(&Totals::Par4Bogies, &Totals::Par4sPlayed) },
    { Text::Par5Bogies, share(&Totals::Par5Bogies, &Totals::Par5sPlayed) },
    { Text::Bogies, share(&Totals::Bogies, &Totals::holesPlayed) },
    { Text::Par3DBogies, share(&Totals::Par3DBogies, &Totals::Par3sPlayed) },
    { Text::Par4DBogies, share(&Totals::Par4DBogies, &Totals::Par4sPlayed) },
    { Text::Par5DBogies, share(&Totals::Par5DBogies, &Totals::Par5sPlayed) },
    { Text::DBogies, share(&Totals::DBogies, &Totals::holesPlayed) },
    { Text::Par3Other, share(&Totals::Par3Other, &Totals::Par3sPlayed) },
    { Text::Par4Other, share(&Totals::Par4Other, &Totals::Par4sPlayed) },
    { Text::Par5Other, share(&Totals::Par5Other, &Totals::Par5sPlayed) },
    { Text::Other, share(&Totals::Other, &Totals::holesPlayed) },

    // Net scores of the holes.
    { Text::Par3BestNet, toPar(&Totals::Par3BestNet, &Totals::Par3sPlayed, 3) },
    { Text::Par4BestNet, toPar(&Totals::Par4BestNet, &Totals::Par4sPlayed, 4) },
    { Text::Par5BestNet, toPar(&Totals::Par5BestNet, &Totals::Par5sPlayed, 5) },
    { Text::BestToParNet, toPar(&Totals::BestToParNet, &Totals::holesPlayed, 0) },
    { Text::Par3WorstNet, toPar(&Totals::Par3WorstNet, &Totals::Par3sPlayed, 3) },
    { Text::Par4WorstNet, toPar(&Totals::Par4WorstNet, &Totals::Par4sPlayed, 4) },
    { Text::Par5WorstNet, toPar(&Totals::Par5WorstNet, &Totals::Par5sPlayed, 5) },
    { Text::WorstToParNet, toPar(&Totals::WorstToParNet, &Totals::holesPlayed, 0) },
    { Text::AvePar3Net, averageToPar(&Totals::AvePar3Net, &Totals::Par3sPlayed, 3) },
    { Text::AvePar4Net, averageToPar(&Totals::AvePar4Net, &Totals::Par4sPlayed, 4) },
    { Text::AvePar5Net, averageToPar(&Totals::AvePar5Net, &Totals::Par5sPlayed, 5) },
    { Text::AveHoleScoreNet, averageToPar(&Totals::AveHoleScrNet) },
    { Text::Par3NetEagles, share(&Totals::Par3NetEagles, &Totals::Par3sPlayed) },
    { Text::Par4NetEagles, share(&Totals::Par4NetEagles, &Totals::Par4sPlayed) },
    { Text::Par5NetEagles, share(&Totals::Par5NetEagles, &Totals::Par5sPlayed) },
    { Text::NetEagles, share(&Totals::NetEagles, &Totals::holesPlayed) },
    { Text::Par3NetBirdies, share(&Totals::Par3NetBirdies, &Totals::Par3sPlayed) },
    { Text::Par4NetBirdies, share(&Totals::Par4NetBirdies, &Totals::Par4sPlayed) },
    { Text::Par5NetBirdies, share(&Totals::Par5NetBirdies, &Totals::Par5sPlayed) },
    { Text::NetBirdies, share(&Totals::NetBirdies, &Totals::holesPlayed) },
    { Text::Par3NetPars, share(&Totals::Par3NetPars, &Totals::Par3sPlayed) },
    { Text::Par4NetPars, share(&Totals::Par4NetPars, &Totals::Par4sPlayed) },
    { Text::Par5NetPars, share(&Totals::Par5NetPars, &Totals::Par5sPlayed) },
    { Text::NetPars, share(&Totals::NetPars, &Totals::holesPlayed) },
    { Text::Par3NetBogies, share(&Totals::Par3NetBogies, &Totals::Par3sPlayed) },
    { Text::Par4NetBogies, share(&Totals::Par4NetBogies, &Totals::Par4sPlayed) },
    { Text::Par5NetBogies, share(&Totals::Par5NetBogies, &Totals::Par5sPlayed) },
    { Text::NetBogies, share(&Totals::NetBogies, &Totals::holesPlayed) },
    { Text::Par3NetDBogies, share(&Totals::Par3NetDBogies, &Totals::Par3sPlayed) },
    { Text::Par4NetDBogies, share(&Totals::Par4NetDBogies, &Totals::Par4sPlayed) },
    { Text::Par5NetDBogies, share(&Totals::Par5NetDBogies, &Totals::Par5sPlayed) },
    { Text::NetDBogies, share(&Totals::NetDBogies, &Totals::holesPlayed) },
    { Text::Par3NetOther, share(&Totals::Par3NetOther, &Totals::Par3sPlayed) },
    { Text::Par4NetOther, share(&Totals::Par4NetOther, &Totals::Par4sPlayed) },
    { Text::Par5NetOther, share(&Totals::Par5NetOther, &Totals::Par5sPlayed) },
    { Text::NetOther, share(&Totals::NetOther, &Totals::holesPlayed) },

    // Stableford points of the holes.
    { Text::StabPar3sPlayed, count(&Totals::StabPar3sPlayed) },
    { Text::StabPar4sPlayed, count(&Totals::StabPar4sPlayed) },
    { Text::StabPar5sPlayed, count(&Totals::StabPar5sPlayed) },
    { Text::StabHolesPlayed, count(&Totals::StabHolesPlayed) },
    { Text::StabPar3Best, extreme(&Totals::StabPar3Best, &Totals::StabPar3sPlayed) },
    { Text::StabPar4Best, extreme(&Totals::StabPar4Best, &Totals::StabPar4sPlayed) },
    { Text::StabPar5Best, extreme(&Totals::StabPar5Best, &Totals::StabPar5sPlayed) },
    { Text::StabBest, extreme(&Totals::StabOverBest, &Totals::StabHolesPlayed) },
    { Text::StabPar3Worst, extreme(&Totals::StabPar3Worst, &Totals::StabPar3sPlayed) },
    { Text::StabPar4Worst, extreme(&Totals::StabPar4Worst, &Totals::StabPar4sPlayed) },
    { Text::StabPar5Worst, extreme(&Totals::StabPar5Worst, &Totals::StabPar5sPlayed) },
    { Text::StabWorst, extreme(&Totals::StabOverWorst, &Totals::StabHolesPlayed) },
    { Text::StabPar3Ave, points(&Totals::StabPar3Ave, &Totals::StabPar3sPlayed) },
    { Text::StabPar4Ave, points(&Totals::StabPar4Ave, &Totals::StabPar4sPlayed) },
    { Text::StabPar5Ave, points(&Totals::StabPar5Ave, &Totals::StabPar5sPlayed) },
    { Text::StabAvePts, points(&Totals::StabOverAve) },
    { Text::StabPar3Pts5, share(&Totals::StabPar3Pts5, &Totals::StabPar3sPlayed) },
    { Text::StabPar4Pts5, share(&Totals::StabPar4Pts5, &Totals::StabPar4sPlayed) },
    { Text::StabPar5Pts5, share(&Totals::StabPar5Pts5, &Totals::StabPar5sPlayed) },
    { Text::StabOverPts5, share(&Totals::StabOverPts5, &Totals::StabHolesPlayed) },
    { Text::StabPar3Pts4, share(&Totals::StabPar3Pts4, &Totals::StabPar3sPlayed) },
    { Text::StabPar4Pts4, share(&Totals::StabPar4Pts4, &Totals::StabPar4sPlayed) },
    { Text::StabPar5Pts4, share(&Totals::StabPar5Pts4, &Totals::StabPar5sPlayed) },
    { Text::StabOverPts4, share(&Totals::StabOverPts4, &Totals::StabHolesPlayed) },
    { Text::StabPar3Pts3, share(&Totals::StabPar3Pts3, &Totals::StabPar3sPlayed) },
    { Text::StabPar4Pts3, share(&Totals::StabPar4Pts3, &Totals::StabPar4sPlayed) },
    { Text::StabPar5Pts3, share(&Totals::StabPar5Pts3, &Totals::StabPar5sPlayed) },
    { Text::StabOverPts3, share(&Totals::StabOverPts3, &Totals::StabHolesPlayed) },
    { Text::StabPar3Pts2, share(&Totals::StabPar3Pts2, &Totals::StabPar3sPlayed) },
    { Text::StabPar4Pts2, share(&Totals::StabPar4Pts2, &Totals::StabPar4sPlayed) },
    { Text::StabPar5Pts2, share(&Totals::StabPar5Pts2, &Totals::StabPar5sPlayed) },
    { Text::StabOverPts2, share(&Totals::StabOverPts2, &Totals::StabHolesPlayed) },
    { Text::StabPar3Pts1, share(&Totals::StabPar3Pts1, &Totals::StabPar3sPlayed) },
    { Text::StabPar4Pts1, share(&Totals::StabPar4Pts1, &Totals::StabPar4sPlayed) },
    { Text::StabPar5Pts1, share(&Totals::StabPar5Pts1, &Totals::StabPar5sPlayed) },
    { Text::StabOverPts1, share(&Totals::StabOverPts1, &Totals::StabHolesPlayed) },
    { Text::StabPar3Pts0, share(&Totals::StabPar3Pts0, &Totals::StabPar3sPlayed) },
    { Text::StabPar4Pts0, share(&Totals::StabPar4Pts0, &Totals::StabPar4sPlayed) },
    { Text::StabPar5Pts0, share(&Totals::StabPar5Pts0, &Totals::StabPar5sPlayed) },
    { Text::StabOverPts0, share(&Totals::StabOverPts0, &Totals::StabHolesPlayed) },

    // The most on one card.
    { Text::MostEagles, count(&Totals::MostEagles) },
    { Text::MostBirdies, count(&Totals::MostBirdies) },
    { Text::MostPars, count(&Totals::MostPars) },
    { Text::MostBogies, count(&Totals::MostBogies) },
    { Text::MostDBogies, count(&Totals::MostDBogies) },
    { Text::MostOthers, count(&Totals::MostOther) },
    { Text::MostEaglesNet, count(&Totals::MostEaglesNet) },
    { Text::MostBirdiesNet, count(&Totals::MostBirdiesNet) },
    { Text::MostParsNet, count(&Totals::MostParsNet) },
    { Text::MostBogiesNet, count(&Totals::MostBogiesNet) },
    { Text::MostDBogiesNet, count(&Totals::MostDBogiesNet) },
    { Text::MostOthersNet, count(&Totals::MostOtherNet) },
    { Text::StabMost5pts, count(&Totals::Most5pts) },
    { Text::StabMost4pts, count(&Totals::Most4pts) },
    { Text::StabMost3pts, count(&Totals::Most3pts) },
    { Text::StabMost2pts, count(&Totals::Most2pts) },
    { Text::StabMost1pts, count(&Totals::Most1pts) },
    { Text::StabMost0pts, count(&Totals::Most0pts) },

    // Rounds: gross, net and stableford.
    { Text::RoundsPlayed, count(&Totals::roundsPlayed) },
    { Text::BestRoundToPar, roundToPar(&GolfPlayerStats::getBestRoundToPar) },
    { Text::WorstRoundToPar, roundToPar(&GolfPlayerStats::getWorstRoundToPar) },
    { Text::AverageRoundToPar, averageToPar(&Totals::AveRoundToPar) },
    { Text::BestRoundToParNet, roundToPar(&GolfPlayerStats::getBestRoundToParNet) },
    { Text::WorstRoundToParNet, roundToPar(&GolfPlayerStats::getWorstRoundToParNet) },
    { Text::AverageRoundToParNet, averageToPar(&Totals::AveRoundToParNet) },
    { Text::PlayedRoundStab, count(&Totals::StabRoundsPlayed) },
    { Text::BestRoundStab, roundPoints(&GolfPlayerStats::getBestRoundStab) },
    { Text::WorstRoundStab, roundPoints(&GolfPlayerStats::getWorstRoundStab) },
    { Text::AverageRoundStab, average(&Totals::AveRoundStab) },
};
// Needed beside the order check below, which looks only at the rows that exist: a table that stops
// short at the end would pass that one and fail here. Both sides are 145 now.
static_assert(std::size(textRows) == std::size_t(GolfPlayerStats::TextCount));

// Runs at compile time, so a row in the wrong place stops the build instead of showing one
// statistic under the name of another.
constexpr bool inKeyOrder()
{
    for (std::size_t i = 0; i < std::size(textRows); ++i) {
        // Row i has to carry the enumerator with the value i. If the first two rows were swapped,
        // row 0 would hold Par4sPlayed, which has the value 1, and the check would fail at once.
        if (textRows[i].key != Text(i))
            return false;
    }
    return true;
}
static_assert(inKeyOrder(), "the texts' table is in the order of its keys");

} // namespace

// Finds the row, works out whether there is anything to measure, and formats the value in the way
// the row's form asks for. The texts are built anew on each call.
QString GolfPlayerStats::text(Text which) const
{
    // Position and key agree by the compile-time check, so no search is needed. The reference is
    // to a constant table and stays valid.
    const TextForm &row = textRows[std::size_t(which)].form;
    // The pointer is tested first, because a null pointer to member must not be applied to the
    // totals. A row without a counter thus gives false and shows its value as it is.
    const bool none = row.played && totals.*row.played == 0;
    switch (row.form) {
    case Form::Count:
        return StatsTexts::count(totals.*row.count);
    case Form::Share:
        // Does not look at none: a played count of 0 is passed on together with the count, so the
        // zero case is left to StatsTexts::share.
        return StatsTexts::share(totals.*row.count, totals.*row.played);
    case Form::Extreme:
        // The test keeps start values out of the text. Without it the worst points of an unplayed
        // par type would be shown as 99.
        return StatsTexts::count(none ? 0 : totals.*row.count);
    case Form::ToPar:
        // The test comes before the subtraction, which also keeps the lowest int of an unplayed
        // net worst from overflowing. For a played par 4 with a worst of 7 strokes the number
        // formatted is 7 - 4 = 3.
        return none ? QStringLiteral("0") : StatsTexts::signedCount(totals.*row.count - row.par);
    case Form::Points:
        // An unplayed group goes through the same rounding and formatting as 0.0, so it looks like
        // a real average of zero.
        return StatsTexts::floatText(StatsTexts::roundValue(none ? 0.0f : totals.*row.average, 2));
    case Form::AverageToPar:
        // The fixed text avoids taking the par off an average that was never set, which for par 3
        // would give 0 - 3 = -3. An average of 4.25 on par 4 holes leaves 0.25.
        return none ? QStringLiteral("0.00")
                    : StatsTexts::signedAverage(totals.*row.average - float(row.par));
    case Form::Average:
        return StatsTexts::floatText(totals.*row.average);
    case Form::RoundToPar:
        // The parentheses round the member pointer expression are required, as the call would
        // otherwise bind before ->* does.
        return StatsTexts::signedCount((this->*row.round)());
    case Form::RoundPoints:
        return StatsTexts::count((this->*row.round)());
    }
    // Reached only if the form is none of the enumerators, as each of the nine has its own case
    // that returns. With no default label, a compiler can warn when a new form is left out of the
    // switch.
    return QString();
}

int GolfPlayerStats::getWorstRoundToParNet() const
{
    // Compared with the start value in Totals and not with roundsPlayed. A worst net round of -2
    // passes, as it lies above -999, while the untouched start value becomes 0.
    return totals.WorstRoundToParNet > -999 ? totals.WorstRoundToParNet : 0;
}

int GolfPlayerStats::getWorstRoundToPar() const
{
    // The same rule for gross rounds: the limit here has to equal the start value of
    // WorstRoundToPar.
    return totals.WorstRoundToPar > -999 ? totals.WorstRoundToPar : 0;
}

int GolfPlayerStats::getWorstRoundStab() const
{
    // The worst stableford round is the lowest, so its start value is high and the test is the
    // other way round from the worst to par: 12 points are returned, and 999 gives 0.
    return totals.WorstRoundStab < 999 ? totals.WorstRoundStab : 0;
}

int GolfPlayerStats::getBestRoundToParNet() const
{
    // The best to par is the lowest, so values below the start of 999 count as real, those under
    // par included.
    return totals.BestRoundToParNet < 999 ? totals.BestRoundToParNet : 0;
}

int GolfPlayerStats::getBestRoundToPar() const
{
    // For example, 999 gives 0 and a best round of -3 gives -3.
    return totals.BestRoundToPar < 999 ? totals.BestRoundToPar : 0;
}

int GolfPlayerStats::getBestRoundStab() const
{
    // Starts at -1, so a round of 0 points passes the test as a real one. The result is 0 either
    // way, and the test only has an effect on the start value.
    return totals.BestRoundStab > -1 ? totals.BestRoundStab : 0;
}

float GolfPlayerStats::getAverageRoundToParNet() const
{
    // Returned as stored, without further rounding. The text for it is signed and made from the
    // same field, so the two stay in step.
    return totals.AveRoundToParNet;
}

float GolfPlayerStats::getAverageRoundToPar() const
{
    return totals.AveRoundToPar;
}

float GolfPlayerStats::getAverageRoundStab() const
{
    // Stays at 0.0 as long as nothing has set it, so unlike the stableford extremes it needs no
    // test.
    return totals.AveRoundStab;
}

} // namespace golf
