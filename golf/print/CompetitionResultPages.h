#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/print/CompetitionPrintRules.h"
#include "golf/print/PrintableTable.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace golf {

class GolfFile;

// The pages of a stroke-play competition's print-out: its result tables
// (the overall standings or league table, and each selected round's
// result) on table pages that keep their top 130 units for the details
// above the table, and the blank score card pages after them.
class CompetitionResultPages
{
public:
    // The competition tables leave the top of every page free.
    static constexpr int TablePageHeight = 800;

    // Builds the panel above a result table, or a page of blank cards, for
    // the screens that own those panels; without one the details are the
    // competition's name and the table's caption, and a blank-card page is
    // left empty.
    using DetailsPanel = std::function<std::unique_ptr<QWidget>(const GolfCompetitionPtr &, int round)>;
    // Builds the result table of round r (0: overall) from the standings
    // screen's own table, so that screen and paper show the same cells;
    // without one the engine's text tables are printed.
    using ResultTable = std::function<PrintableTable(const GolfCompetitionPtr &, int round)>;
    // The blank cards carry handicaps worked out from the data file's
    // records, so their builder is given the file (none when unknown).
    using BlankCardsPage = std::function<std::unique_ptr<QWidget>(
        const GolfCompetition &, int round, int firstCompetitor, int lastCompetitor, const GolfFile *file)>;
    static void setDetailsPanel(DetailsPanel builder);
    static void setBlankCardsPage(BlankCardsPage builder);
    static void setResultTable(ResultTable builder);

    // One column of a result table.
    struct Column
    {
        QString heading;
        int width;
        Qt::Alignment alignment = Qt::AlignHCenter;
    };
    // The columns side by side under one line of headings, over the table
    // pages; the name column (the second) takes what its longest name needs
    // of the room the page leaves, and a name longer still wraps.
    static PrintableTable tableOf(std::vector<Column> columns, const QList<QStringList> &rows);

    explicit CompetitionResultPages(GolfCompetitionPtr competition);

    CompetitionPrintPlan plan(const GolfCompetitionPrintObject &selection) const;
    // The table of round r, or of the overall standings for round 0.
    PrintableTable table(int round) const;
    // The content of page p (from 1) of the plan; none outside it.
    std::unique_ptr<QWidget> page(
        const GolfCompetitionPrintObject &selection, int p, const GolfFile *file = nullptr) const;

    // The caption of a table: "Overall Standings", "League Table", "Round 2 Result".
    QString caption(int round) const;

private:
    std::unique_ptr<QWidget> details(int round) const;

    GolfCompetitionPtr competition;
};

} // namespace golf
