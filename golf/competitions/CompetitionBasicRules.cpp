/*
 * Turns a competition into the strings of the details panel and decides which rows each layout
 * shows. textsOf fills all eight texts whatever the layout, so choosing among them is left to
 * shows.
 */
#include "golf/competitions/CompetitionBasicRules.h"

#include "golf/model/GolfCompetition.h"

namespace golf {

// Six rows appear in both layouts, and Complete and Players in one each, which gives either layout
// seven rows.
bool CompetitionBasicRules::shows(Layout layout, Row row)
{
    if (row == Row::Complete)
        return layout == Layout::Wide;
    if (row == Row::Players)
        return layout == Layout::Narrow;
    return true;
}

// Any type but STABLEFORD reads as stroke play, and anything but LEAGUE as a plain competition.
QString CompetitionBasicRules::typeText(int type, int leagueCumulative)
{
    const bool stableford = type == GolfCompetition::STABLEFORD;
    if (leagueCumulative == GolfCompetition::LEAGUE)
        return stableford ? QStringLiteral("Stableford League") : QStringLiteral("Stroke Play League");
    return stableford ? QStringLiteral("Stableford Competition") : QStringLiteral("Stroke Play Competition");
}

CompetitionBasicRules::Texts CompetitionBasicRules::textsOf(const GolfCompetition &competition)
{
    Texts texts;
    texts.compName = competition.getName();
    texts.type = typeText(competition.getType(), competition.getLeagueCumulative());
    texts.startDate = competition.getStartDateString();
    texts.endDate = competition.getEndDateString();
    texts.rounds = QString::number(competition.getNoRounds());
    texts.holes = QString::number(competition.getTotalHolesPLayed());
    texts.complete = competition.isClosed() ? QStringLiteral("Yes") : QStringLiteral("No");
    const GolfPlayerListPtr &players = competition.getCompPlayerList();
    texts.players = QString::number(players ? players->size() : 0);
    return texts;
}

} // namespace golf
