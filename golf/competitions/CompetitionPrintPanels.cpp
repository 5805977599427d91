/*
 * Builds the two parts of a printed result page from the classes that serve the screen: a details
 * panel inside a fixed-size holder, and the standings turned into plain columns and rows. In both,
 * a round above 0 selects that round and anything else the whole competition.
 */
#include "golf/competitions/CompetitionPrintPanels.h"

#include "golf/competitions/StandardCompetitionBasic.h"
#include "golf/competitions/StandardCompetitionResultTable.h"
#include "golf/competitions/StandardCompetitionResultTableModel.h"
#include "golf/competitions/StandardCompetitionRoundBasic.h"
#include "golf/print/CompetitionResultPages.h"

namespace golf {

namespace {

// The page is 644 units wide; the panels are 573.
constexpr int printPanelsLeft = (644 - StandardCompetitionRoundBasic::WIDTH) / 2;
constexpr int printPanelsTop = 20;

} // namespace

std::unique_ptr<QWidget> CompetitionPrintPanels::details(const GolfCompetitionPtr &competition, int round)
{
    auto holder = std::make_unique<QWidget>();
    holder->setGeometry(0, 0, 644, 130);
    if (round > 0) {
        // The holder is the panel's Qt parent and deletes it, so the caller needs to keep only the
        // returned holder.
        auto *panel = new StandardCompetitionRoundBasic(holder.get());
        panel->setCompetition(competition);
        panel->setRound(round);
        // The left margin is (644 - 573) / 2 = 35 in whole units, which leaves 36 on the right.
        panel->move(printPanelsLeft, printPanelsTop);
    } else {
        auto *panel = new StandardCompetitionBasic(
            StandardCompetitionBasic::Layout::Wide, DialogMode::View, holder.get());
        panel->setCompetition(competition);
        panel->move(printPanelsLeft, printPanelsTop);
    }
    return holder;
}

PrintableTable CompetitionPrintPanels::table(const GolfCompetitionPtr &competition, int round)
{
    StandardCompetitionResultTable standings(competition);
    if (round > 0)
        standings.setDisplayRound(round);
    // The model is reached through the local standings object, so everything needed from it is
    // read before this function returns. The round is set first so that the rows are those of the
    // round asked for.
    const StandardCompetitionResultTableModel &model = *standings.getModel();
    const QStringList names = model.columnNames();
    const std::vector<int> widths = model.columnWidths();
    std::vector<CompetitionResultPages::Column> columns;
    // The loop is bounded by the names alone, and the widths are indexed unchecked, so the model
    // must give at least one width for each name.
    for (int column = 0; column < int(names.size()); ++column) {
        // Column 1, the second, is left-aligned; the others are centred.
        columns.push_back({ names.at(column), widths[std::size_t(column)],
            column == 1 ? Qt::AlignLeft : Qt::AlignHCenter });
    }
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < int(names.size()); ++column)
            cells << model.cell(row, column);
        rows << cells;
    }
    // The screen's widths, the name column wider where the page has room.
    return CompetitionResultPages::tableOf(std::move(columns), rows);
}

} // namespace golf
