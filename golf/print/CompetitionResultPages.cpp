/*
 * Builds the printed pages of a competition on demand. A request for a page first works out the
 * plan, looks up what that page holds, and then builds either a blank-card page or one page of a
 * result table with the details panel on top. Builders set by other screens are shared by all
 * objects and take precedence over the built-in versions. Nothing is cached, so the plan and the
 * tables are built again for each request.
 */
#include "golf/print/CompetitionResultPages.h"

#include "golf/print/PrintStyle.h"
#include "golf/print/PrintTableCell.h"
#include "golf/ui/widgets/PlainLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace golf {

namespace {

CompetitionResultPages::DetailsPanel &detailsBuilder()
{
    // A static inside the function is created on first use, so a builder can be set even while
    // other globals are still being initialised. The other two builders are held the same way.
    static CompetitionResultPages::DetailsPanel builder;
    return builder;
}

CompetitionResultPages::ResultTable &resultTableBuilder()
{
    static CompetitionResultPages::ResultTable builder;
    return builder;
}

CompetitionResultPages::BlankCardsPage &blankCardsBuilder()
{
    static CompetitionResultPages::BlankCardsPage builder;
    return builder;
}

std::unique_ptr<QWidget> whitePanel(int width, int height)
{
    auto panel = std::make_unique<QWidget>();
    panel->setGeometry(0, 0, width, height);
    // A plain child widget does not paint its own background unless this is set, so the page
    // colour below would not show.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, PrintStyle::pageColour());
    panel->setPalette(palette);
    return panel;
}

// Position, tied, name, rounds, then net, gross and shots received (stroke
// play) or points (stableford).
QList<QStringList> standingsRows(const QList<QStringList> &table)
{
    QList<QStringList> rows;
    for (const QStringList &cells : table) {
        // Cells 0 to 3 are read below, so a shorter row is left out instead of being read past its
        // end.
        if (cells.size() < 4)
            continue;
        // The tied flag is folded into the position: "2" with "true" becomes "2=". Each row thus
        // loses one cell, and the seven of stroke play fill the six columns that table() sets up.
        QStringList row { cells[0] + (cells[1] == QStringLiteral("true") ? QStringLiteral("=") : QString()),
            cells[2], cells[3].trimmed() };
        row << cells.mid(4);
        rows << row;
    }
    return rows;
}

} // namespace

void CompetitionResultPages::setDetailsPanel(DetailsPanel builder)
{
    // The builder replaces the one set before, for existing objects as well; an empty function
    // brings back the built-in details.
    detailsBuilder() = std::move(builder);
}

void CompetitionResultPages::setResultTable(ResultTable builder)
{
    resultTableBuilder() = std::move(builder);
}

void CompetitionResultPages::setBlankCardsPage(BlankCardsPage builder)
{
    blankCardsBuilder() = std::move(builder);
}

CompetitionResultPages::CompetitionResultPages(GolfCompetitionPtr c)
    : competition(std::move(c))
{
}

QString CompetitionResultPages::caption(int round) const
{
    // Only round 0 can be captioned as a league table; a single round of a league is captioned
    // like any other round.
    if (round > 0)
        return QStringLiteral("Round %1 Result").arg(round);
    return competition->getLeagueCumulative() == GolfCompetition::LEAGUE
        ? QStringLiteral("League Table")
        : QStringLiteral("Overall Standings");
}

PrintableTable CompetitionResultPages::tableOf(std::vector<Column> columns, const QList<QStringList> &rows)
{
    // The names are measured in the label font, so the cells have to be printed in that font for
    // the width to fit.
    const QFontMetrics metrics(PrintStyle::labelFont());
    int total = 0;
    for (const Column &column : columns)
        total += column.width;
    if (columns.size() > 1) {
        int widest = 0;
        for (const QStringList &row : rows) {
            if (row.size() > 1)
                widest = std::max(widest, metrics.horizontalAdvance(row[1]));
        }
        // A row's cell is 2 units wider than its column.
        const int need = PrintTableCell::widthFor(widest) - 2;
        Column &name = columns[1];
        // The name column never gets narrower than its given width: with 200 given, a need of 150
        // leaves 200. The max with 0 keeps the upper limit from falling below the lower one, which
        // std::clamp requires, when the columns already fill the page.
        name.width
            = std::clamp(need, name.width, name.width + std::max(0, PrintTableLayout::PageWidth - 4 - total));
    }
    std::vector<PrintableTable::Heading> headings;
    std::vector<int> widths;
    std::vector<Qt::Alignment> alignment;
    // Headings are placed by running sum, after the name column has been widened: widths of 40,
    // 200 and 200 start at 0, 40 and 240.
    int x = 0;
    for (const Column &column : columns) {
        headings.push_back({ column.heading, QRect(x, 0, column.width, 20), column.alignment });
        widths.push_back(column.width);
        alignment.push_back(column.alignment);
        x += column.width;
    }
    return PrintableTable(
        std::move(headings), std::move(widths), rows, std::move(alignment), { TablePageHeight });
}

PrintableTable CompetitionResultPages::table(int round) const
{
    if (resultTableBuilder())
        return resultTableBuilder()(competition, round);
    // The league layout applies to the overall table only. Its rows are taken as they come, since
    // they have no tied flag to fold in; the others go through standingsRows().
    const bool league = round == 0 && competition->getLeagueCumulative() == GolfCompetition::LEAGUE;
    QList<QStringList> rows;
    if (league) {
        for (const QStringList &cells : competition->getCompetitionResultTable())
            rows << cells;
    } else {
        rows = standingsRows(
            round == 0 ? competition->getCompetitionResultTable() : competition->getRoundResultTable(round));
    }
    std::vector<Column> columns { { "Pos", 40, Qt::AlignHCenter }, { "Player Name", 200, Qt::AlignLeft } };
    if (league) {
        // Position, name, the counts of 1st to 5th places one by one, of
        // 6th to 10th and of worse places, and the points.
        for (const Column &place :
            { Column { "1", 35 }, Column { "2", 35 }, Column { "3", 35 }, Column { "4", 35 },
                Column { "5", 35 }, Column { "6-10", 45 }, Column { "Other", 50 }, Column { "Points", 60 } })
            columns.push_back(place);
    } else if (competition->getType() == GolfCompetition::STABLEFORD) {
        columns.insert(columns.end(), { { "Rounds", 200, Qt::AlignLeft }, { "Points", 60 } });
    } else {
        columns.insert(columns.end(),
            { { "Rounds", 200, Qt::AlignLeft }, { "Net", 50 }, { "Gross", 50 }, { "Shots", 50 } });
    }
    return tableOf(columns, rows);
}

CompetitionPrintPlan CompetitionResultPages::plan(const GolfCompetitionPrintObject &selection) const
{
    // Each table the plan asks for is built in full just to count its pages. page() draws from the
    // same table(), so the count and the pages agree as long as the competition does not change in
    // between.
    return CompetitionPrintPlan(selection, competition->getNoRounds(),
        competition->getCompPlayerList()->size(),
        [this](int round) { return table(round).layout().pageCount(); });
}

std::unique_ptr<QWidget> CompetitionResultPages::details(int round) const
{
    if (detailsBuilder())
        return detailsBuilder()(competition, round);
    // The panel is 130 units high to fit the space kept free above the table; the title ends at 60
    // and the caption runs from 75 to 95.
    auto panel = whitePanel(644, 130);
    auto *name = plainLabel(competition->getName(), panel.get());
    name->setFont(PrintStyle::titleFont());
    name->setAlignment(Qt::AlignCenter);
    name->setGeometry(0, 30, 644, 30);
    auto *what = plainLabel(caption(round), panel.get());
    what->setFont(PrintStyle::subTitleFont());
    what->setAlignment(Qt::AlignCenter);
    what->setGeometry(0, 75, 644, 20);
    return panel;
}

std::unique_ptr<QWidget> CompetitionResultPages::page(
    const GolfCompetitionPrintObject &selection, int p, const GolfFile *file) const
{
    const CompetitionPrintPlan pages = plan(selection);
    const CompetitionPrintPlan::Page *planned = pages.page(p);
    if (!planned)
        return nullptr;
    if (planned->kind == CompetitionPrintPlan::Kind::BlankCards) {
        // Competitors are counted from 0, two to a page. With five of them, part 1 holds 2 and 3,
        // while part 2 holds 4 alone, because the last index is capped at 4.
        const int first = 2 * planned->part;
        const int last = std::min(first + 1, competition->getCompPlayerList()->size() - 1);
        if (blankCardsBuilder())
            return blankCardsBuilder()(*competition, planned->round, first, last, file);
        return whitePanel(644, 960);
    }
    const int round = planned->kind == CompetitionPrintPlan::Kind::RoundResult ? planned->round : 0;
    auto tablePages = table(round).getPages();
    // Only the wanted page is moved out; the others are destroyed with the vector. The clamp keeps
    // a part number beyond the last page on that last page.
    auto content
        = std::move(tablePages[std::size_t(std::clamp(planned->part, 0, int(tablePages.size()) - 1))]);
    // The page becomes the panel's Qt parent and will delete it, so the unique_ptr must give it up
    // first or it would be deleted twice.
    QWidget *above = details(round).release();
    above->setParent(content.get());
    above->show();
    return content;
}

} // namespace golf
