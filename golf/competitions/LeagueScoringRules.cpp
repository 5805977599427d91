/*
 * Checks the texts of the league points editor and writes the accepted values into a scoring
 * system. The texts go through CompetitionTextRules::wholeNumber, and one that fails leaves the
 * system unchanged, so a caller can act on the false or empty result without undoing anything.
 */
#include "golf/competitions/LeagueScoringRules.h"

#include "golf/competitions/CompetitionTextRules.h"

#include <algorithm>

namespace golf {

bool LeagueScoringRules::pointsShown(int scoringType)
{
    return scoringType != GolfLeagueScoringSystem::POINT_PER_PLACE;
}

bool LeagueScoringRules::amendable(int scoringType)
{
    return scoringType == GolfLeagueScoringSystem::NON_STANDARD;
}

std::optional<QString> LeagueScoringRules::normalised(const QString &text)
{
    const std::optional<int> value = CompetitionTextRules::wholeNumber(text);
    if (!value)
        return std::nullopt;
    return QString::number(*value);
}

std::optional<int> LeagueScoringRules::checkedTo(const QString &fromText, const QString &toText)
{
    const std::optional<int> from = CompetitionTextRules::wholeNumber(fromText);
    const std::optional<int> to = CompetitionTextRules::wholeNumber(toText);
    if (!from || !to)
        return std::nullopt;
    // A range never runs backwards: from "5" and to "3" gives 5, a range of the single place 5,
    // while "5" and "8" keeps 8.
    return std::max(*from, *to);
}

bool LeagueScoringRules::storeOtherScore(GolfLeagueScoringSystem &system, const QString &text)
{
    const std::optional<int> value = CompetitionTextRules::wholeNumber(text);
    if (value)
        system.setOtherScore(*value);
    return value.has_value();
}

bool LeagueScoringRules::storeNoCardScore(GolfLeagueScoringSystem &system, const QString &text)
{
    const std::optional<int> value = CompetitionTextRules::wholeNumber(text);
    if (value)
        system.setNoCardScore(*value);
    return value.has_value();
}

bool LeagueScoringRules::addLine(GolfLeagueScoringSystem &system, const QString &fromText,
    const QString &toText, const QString &pointsText)
{
    const std::optional<int> from = CompetitionTextRules::wholeNumber(fromText);
    const std::optional<int> to = checkedTo(fromText, toText);
    const std::optional<int> points = CompetitionTextRules::wholeNumber(pointsText);
    // The three texts are read before anything is inserted, so a bad points text cannot leave half
    // a row behind.
    if (!from || !to || !points)
        return false;
    system.insertTableLine(std::make_shared<GolfLeagueScoringTableLine>(*from, *to, *points));
    return true;
}

} // namespace golf
