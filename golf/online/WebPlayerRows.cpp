/*
 * Builds a player's rows for the web: the main row with the picture, the handicap row and the
 * statistics. The statistics are driven by two constant tables that pair each category and label
 * with the getters supplying its values, so a new line is a table entry and not new code. player()
 * puts it all together, calling holeStats() and then roundStats() and wrapping their rows in
 * batches. The round statistics are all or nothing: one text that is not a whole number leaves out
 * their batch, while the other batches still go.
 */
#include "golf/online/WebPlayerRows.h"

#include "golf/model/Address.h"
#include "golf/model/GolfHandicap.h"
#include "golf/model/GolfPlayer.h"
#include "golf/online/WebPictures.h"
#include "golf/stats/GolfPlayerStats.h"

#include <array>

namespace golf {

namespace {

using StatsText = QString (GolfPlayerStats::*)() const;

// One row of the hole statistics. The four getters stand in a fixed order: par 3s, par 4s, par 5s,
// then all holes together.
struct HoleStatsLine
{
    const char *category;
    const char *label;
    std::array<StatsText, 4> values;
};

using S = GolfPlayerStats;

// Ten lines each for GROSS, NET and STAB, sent in this order. The size must follow the entries:
// too many do not compile, but too few leave null getters at the end, which holeStats() would
// call. The labels are sent as they stand, and NET has Best, Worst and Average at its end where
// the other two have them after Played. NET also takes its Played values from the same getters as
// GROSS.
const std::array<HoleStatsLine, 30> webHoleStatsLines { {
    { "GROSS", "Played",
        { &S::getPar3sPlayedString, &S::getPar4sPlayedString, &S::getPar5sPlayedString,
            &S::getHolesPlayedString } },
    { "GROSS", "Best",
        { &S::getPar3BestString, &S::getPar4BestString, &S::getPar5BestString, &S::getBestToParString } },
    { "GROSS", "Worst",
        { &S::getPar3WorstString, &S::getPar4WorstString, &S::getPar5WorstString, &S::getWorstToParString } },
    { "GROSS", "Average",
        { &S::getAvePar3String, &S::getAvePar4String, &S::getAvePar5String, &S::getAveHoleScoreString } },
    { "GROSS", "Eagle",
        { &S::getPar3EaglesString, &S::getPar4EaglesString, &S::getPar5EaglesString, &S::getEaglesString } },
    { "GROSS", "Birdie",
        { &S::getPar3BirdiesString, &S::getPar4BirdiesString, &S::getPar5BirdiesString,
            &S::getBirdiesString } },
    { "GROSS", "Par",
        { &S::getPar3ParsString, &S::getPar4ParsString, &S::getPar5ParsString, &S::getParsString } },
    { "GROSS", "Bogie",
        { &S::getPar3BogiesString, &S::getPar4BogiesString, &S::getPar5BogiesString, &S::getBogiesString } },
    { "GROSS", "Double Bogie",
        { &S::getPar3DBogiesString, &S::getPar4DBogiesString, &S::getPar5DBogiesString,
            &S::getDBogiesString } },
    { "GROSS", "Other",
        { &S::getPar3OtherString, &S::getPar4OtherString, &S::getPar5OtherString, &S::getOtherString } },
    { "NET", "Played",
        { &S::getPar3sPlayedString, &S::getPar4sPlayedString, &S::getPar5sPlayedString,
            &S::getHolesPlayedString } },
    { "NET", "Eagle",
        { &S::getPar3NetEaglesString, &S::getPar4NetEaglesString, &S::getPar5NetEaglesString,
            &S::getNetEaglesString } },
    { "NET", "Birdie",
        { &S::getPar3NetBirdiesString, &S::getPar4NetBirdiesString, &S::getPar5NetBirdiesString,
            &S::getNetBirdiesString } },
    { "NET", "Par",
        { &S::getPar3NetParsString, &S::getPar4NetParsString, &S::getPar5NetParsString,
            &S::getNetParsString } },
    { "NET", "Bogie",
        { &S::getPar3NetBogiesString, &S::getPar4NetBogiesString, &S::getPar5NetBogiesString,
            &S::getNetBogiesString } },
    { "NET", "Double Bogie",
        { &S::getPar3NetDBogiesString, &S::getPar4NetDBogiesString, &S::getPar5NetDBogiesString,
            &S::getNetDBogiesString } },
    { "NET", "Other",
        { &S::getPar3NetOtherString, &S::getPar4NetOtherString, &S::getPar5NetOtherString,
            &S::getNetOtherString } },
    { "NET", "Best",
        { &S::getPar3BestNetString, &S::getPar4BestNetString, &S::getPar5BestNetString,
            &S::getBestToParNetString } },
    { "NET", "Worst",
        { &S::getPar3WorstNetString, &S::getPar4WorstNetString, &S::getPar5WorstNetString,
            &S::getWorstToParNetString } },
    { "NET", "Average",
        { &S::getAvePar3NetString, &S::getAvePar4NetString, &S::getAvePar5NetString,
            &S::getAveHoleScoreNetString } },
    { "STAB", "Played",
        { &S::getStabPar3sPlayedString, &S::getStabPar4sPlayedString, &S::getStabPar5sPlayedString,
            &S::getStabHolesPlayedString } },
    { "STAB", "Best",
        { &S::getStabPar3BestString, &S::getStabPar4BestString, &S::getStabPar5BestString,
            &S::getStabBestString } },
    { "STAB", "Worst",
        { &S::getStabPar3WorstString, &S::getStabPar4WorstString, &S::getStabPar5WorstString,
            &S::getStabWorstString } },
    { "STAB", "Average",
        { &S::getStabPar3AveString, &S::getStabPar4AveString, &S::getStabPar5AveString,
            &S::getStabAvePtsString } },
    { "STAB", "5 Points",
        { &S::getStabPar3Pts5String, &S::getStabPar4Pts5String, &S::getStabPar5Pts5String,
            &S::getStabOverPts5String } },
    { "STAB", "4 Points",
        { &S::getStabPar3Pts4String, &S::getStabPar4Pts4String, &S::getStabPar5Pts4String,
            &S::getStabOverPts4String } },
    { "STAB", "3 Points",
        { &S::getStabPar3Pts3String, &S::getStabPar4Pts3String, &S::getStabPar5Pts3String,
            &S::getStabOverPts3String } },
    { "STAB", "2 Points",
        { &S::getStabPar3Pts2String, &S::getStabPar4Pts2String, &S::getStabPar5Pts2String,
            &S::getStabOverPts2String } },
    { "STAB", "1 Points",
        { &S::getStabPar3Pts1String, &S::getStabPar4Pts1String, &S::getStabPar5Pts1String,
            &S::getStabOverPts1String } },
    { "STAB", "0 Points",
        { &S::getStabPar3Pts0String, &S::getStabPar4Pts0String, &S::getStabPar5Pts0String,
            &S::getStabOverPts0String } },
} };

// One row of the round statistics that holds a single count, read from a getter that returns it as
// text.
struct MostLine
{
    const char *category;
    const char *label;
    StatsText value;
};

// Six lines per category. GROSSMOST and NETMOST use the same labels, so only the category tells
// their rows apart. As above, the size has to match the number of entries.
const std::array<MostLine, 18> webMostLines { {
    { "GROSSMOST", "Most Eagles", &S::getMostEaglesString },
    { "GROSSMOST", "Most Birdies", &S::getMostBirdiesString },
    { "GROSSMOST", "Most Pars", &S::getMostParsString },
    { "GROSSMOST", "Most Bogies", &S::getMostBogiesString },
    { "GROSSMOST", "Most DBogies", &S::getMostDBogiesString },
    { "GROSSMOST", "Most Others", &S::getMostOthersString },
    { "NETMOST", "Most Eagles", &S::getMostEaglesNetString },
    { "NETMOST", "Most Birdies", &S::getMostBirdiesNetString },
    { "NETMOST", "Most Pars", &S::getMostParsNetString },
    { "NETMOST", "Most Bogies", &S::getMostBogiesNetString },
    { "NETMOST", "Most DBogies", &S::getMostDBogiesNetString },
    { "NETMOST", "Most Others", &S::getMostOthersNetString },
    { "STABMOST", "Most 5 Pts", &S::getStabMost5ptsString },
    { "STABMOST", "Most 4 Pts", &S::getStabMost4ptsString },
    { "STABMOST", "Most 3 Pts", &S::getStabMost3ptsString },
    { "STABMOST", "Most 2 Pts", &S::getStabMost2ptsString },
    { "STABMOST", "Most 1 Pts", &S::getStabMost1ptsString },
    { "STABMOST", "Most 0 Pts", &S::getStabMost0ptsString },
} };

} // namespace

// Gives one row of seven values per table line: the name, the category, the label and the four
// texts, passed on just as the getters return them.
WebRows WebPlayerRows::holeStats(const QString &name, const GolfPlayerStats &stats)
{
    WebRows rows;
    rows.reserve(webHoleStatsLines.size());
    for (const HoleStatsLine &line : webHoleStatsLines) {
        WebRow row { name, QString::fromLatin1(line.category), QString::fromLatin1(line.label) };
        // Calls the getter on this player's statistics through its member pointer; the order of
        // the array becomes the order of the columns.
        for (const StatsText value : line.values)
            row << (stats.*value)();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Makes 21 rows, three summaries and the 18 counts, or returns false and leaves `rows` as it was.
bool WebPlayerRows::roundStats(const QString &name, const GolfPlayerStats &stats, WebRows &rows)
{
    const GolfPlayerStats::Totals &totals = stats.getTotals();
    // The summary rows have a null label and fill all the number columns. Rounds played, best and
    // worst come from getters, but the average is taken straight from the totals as a number.
    // Stableford has its own count of rounds played, where gross and net share one.
    WebRows made {
        { name, QStringLiteral("GROSS"), QString(), stats.getRoundsPlayedString(), stats.getBestRoundToPar(),
            stats.getWorstRoundToPar(), WebValues::realNumber(totals.AveRoundToPar), WebValues::yesNo(true) },
        { name, QStringLiteral("NET"), QString(), stats.getRoundsPlayedString(), stats.getBestRoundToParNet(),
            stats.getWorstRoundToParNet(), WebValues::realNumber(totals.AveRoundToParNet),
            WebValues::yesNo(true) },
        { name, QStringLiteral("STAB"), QString(), stats.getPlayedRoundStabString(), stats.getBestRoundStab(),
            stats.getWorstRoundStab(), WebValues::realNumber(totals.AveRoundStab), WebValues::yesNo(false) },
    };
    for (const MostLine &line : webMostLines) {
        bool whole = false;
        // The count exists only as text, so it is read back: " 3 " gives 3, while an empty text,
        // "-" or "2.5" clears `whole` and ends the method.
        const int most = (stats.*line.value)().trimmed().toInt(&whole);
        if (!whole)
            return false;
        // The count takes the place of the best round in the summary rows. Rounds played is null,
        // and worst and average are filled with zeros so that the row keeps its eight values.
        made.push_back(WebRow { name, QString::fromLatin1(line.category), QString::fromLatin1(line.label),
            QString(), most, 0, 0.0, WebValues::yesNo(false) });
    }
    // Handed over only once every count has been read, so the caller never sees part of the rows.
    rows = std::move(made);
    return true;
}

// Returns four batches, or three when the round statistics could not be read. A player without a
// handicap is written with 0 for the current, lowest and highest values. `roundsWhole` may be null
// if the caller does not need to know.
WebBatches WebPlayerRows::player(const GolfPlayer &player, const GolfHandicap *handicap,
    const GolfPlayerStats &stats, WebPictures &pictures, bool *roundsWhole)
{
    // The same form of the name starts every row here and is the one playerCard() writes, so a
    // player's cards and statistics can be matched by it.
    const QString name = player.getFullName(true);
    const float current = handicap ? handicap->getValueFlt() : 0.0f;
    const float lowest = handicap ? handicap->getLowest() : 0.0f;
    const float highest = handicap ? handicap->getHighest() : 0.0f;
    // Without an address the email stays a null text, unlike a course's web site, which is
    // replaced by an empty one.
    const QString email = player.getPlayerAddress() ? player.getPlayerAddress()->getEmail() : QString();
    WebBatches batches;
    // A player without a usable photo gets the default player picture, so this column is filled
    // either way.
    batches.push_back(WebBatch { QStringLiteral("WEBPLAYER"), name,
        { WebRow { name, WebValues::realText(current), email,
            pictures.jpegOf(WebPicture::of(player), WebPictures::Default::Player) } } });
    batches.push_back(WebBatch { QStringLiteral("WEBPLAYERHANDICAPSTATS"), name,
        { WebRow { name, WebValues::realText(current), WebValues::realText(lowest),
            WebValues::realText(highest) } } });
    batches.push_back(WebBatch { QStringLiteral("WEBPLAYERHOLESTATS"), name, holeStats(name, stats) });
    WebRows rounds;
    const bool whole = roundStats(name, stats, rounds);
    if (whole)
        batches.push_back(WebBatch { QStringLiteral("WEBPLAYERROUNDSTATS"), name, std::move(rounds) });
    // Set on success as well as on failure, so the caller need not give it a starting value.
    if (roundsWhole)
        *roundsWhole = whole;
    return batches;
}

} // namespace golf
