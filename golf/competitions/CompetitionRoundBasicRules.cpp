/*
 * Turns one round of a competition into display strings, taking some from the round's card and the
 * rest from the competition.
 */
#include "golf/competitions/CompetitionRoundBasicRules.h"

#include "golf/competitions/CompetitionBasicRules.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"

namespace golf {

std::optional<CompetitionRoundBasicRules::Texts> CompetitionRoundBasicRules::textsOf(
    const GolfCompetition &competition, int round)
{
    if (round < 1 || round > competition.getCompRoundList()->size())
        return std::nullopt;
    // Rounds count from 1 and the list from 0; the range check above keeps the index valid.
    const GolfCard &card = *competition.getCompRoundList()->items().at(std::size_t(round - 1));
    Texts texts;
    texts.compName = card.getCompetitionRef();
    texts.venue = card.getCourse() ? card.getCourse()->getName() : QString();
    texts.type = CompetitionBasicRules::typeText(competition.getType(), competition.getLeagueCumulative());
    texts.round = QString::number(round);
    texts.date = card.getDate();
    // A card without a course card shows "0" holes, and its holes are not touched.
    texts.holes = QString::number(card.getCourseCard() ? card.getHoles()->getEnabledHoles() : 0);
    // With two completed rounds, rounds 1 and 2 show "Yes" and round 3 shows "No".
    texts.complete = round > competition.getCompleteRounds() ? QStringLiteral("No") : QStringLiteral("Yes");
    return texts;
}

} // namespace golf
