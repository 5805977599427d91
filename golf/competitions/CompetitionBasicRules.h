#pragma once

#include <QString>

namespace golf {

class GolfCompetition;

// What the "Competition Details" panel shows of a competition, and which of
// its eight rows each layout has: the narrow one of the editor shows the
// number of competitors, the wide one of the standings whether the
// competition is complete.
class CompetitionBasicRules
{
public:
    enum class Layout { Narrow, Wide };
    enum class Row { CompName, StartDate, EndDate, Holes, Rounds, Type, Complete, Players };

    struct Texts
    {
        QString compName;
        QString startDate;
        QString endDate;
        QString holes;
        QString rounds;
        QString type;
        QString complete;
        QString players;
    };

    CompetitionBasicRules() = delete;

    static bool shows(Layout layout, Row row);
    // "Stroke Play League", "Stableford League", "Stroke Play Competition"
    // or "Stableford Competition".
    static QString typeText(int type, int leagueCumulative);
    static Texts textsOf(const GolfCompetition &competition);
};

} // namespace golf
