#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/print/PrintableTable.h"

#include <QWidget>

#include <memory>

namespace golf {

// The competition print-out's pieces that the standings screens own: the
// details above each result table (the wide "Competition Details" over the
// overall standings, "Round Details" over a round's result) and the result
// tables themselves, read from the standings table; registerCompetitionPrinting
// hands both to the print-out.
class CompetitionPrintPanels
{
public:
    CompetitionPrintPanels() = delete;

    // The top 130 units of a result page: the details of round r (0: the
    // competition's).
    static std::unique_ptr<QWidget> details(const GolfCompetitionPtr &competition, int round);
    // The standings table of round r (0: overall) as printed columns.
    static PrintableTable table(const GolfCompetitionPtr &competition, int round);
};

} // namespace golf
