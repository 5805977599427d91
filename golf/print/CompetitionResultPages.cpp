#include "golf/print/CompetitionResultPages.h"

#include "golf/print/PrintStyle.h"
#include "golf/ui/widgets/PlainLabel.h"

#include <QLabel>

#include <algorithm>

namespace golf {

namespace {

CompetitionResultPages::DetailsPanel &detailsBuilder()
{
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
        if (cells.size() < 4)
            continue;
        QStringList row { cells[0] + (cells[1] == QStringLiteral("true") ? QStringLiteral("=") : QString()),
            cells[2], cells[3].trimmed() };
        row << cells.mid(4);
        rows << row;
    }
    return rows;
}

PrintableTable::Heading heading(
    const char *text, int x, int width, Qt::Alignment alignment = Qt::AlignHCenter)
{
    return { QString::fromLatin1(text), QRect(x, 0, width, 20), alignment };
}

} // namespace

void CompetitionResultPages::setDetailsPanel(DetailsPanel builder)
{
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
    if (round > 0)
        return QStringLiteral("Round %1 Result").arg(round);
    return competition->getLeagueCumulative() == GolfCompetition::LEAGUE
        ? QStringLiteral("League Table")
        : QStringLiteral("Overall Standings");
}

PrintableTable CompetitionResultPages::table(int round) const
{
    if (resultTableBuilder())
        return resultTableBuilder()(competition, round);
    const std::vector<int> pageHeight { TablePageHeight };
    if (round == 0 && competition->getLeagueCumulative() == GolfCompetition::LEAGUE) {
        QList<QStringList> rows;
        for (const QStringList &cells : competition->getCompetitionResultTable())
            rows << cells;
        // Position, name, the counts of 1st to 5th places one by one, of
        // 6th to 10th and of worse places, and the points.
        std::vector<PrintableTable::Heading> headings { heading("Pos", 0, 40),
            heading("Player Name", 40, 200, Qt::AlignLeft) };
        std::vector<int> widths { 40, 200 };
        std::vector<Qt::Alignment> alignment { Qt::AlignHCenter, Qt::AlignLeft };
        const char *places[] = { "1", "2", "3", "4", "5", "6-10", "Other", "Points" };
        const int placeWidths[] = { 35, 35, 35, 35, 35, 45, 50, 60 };
        int x = 240;
        for (std::size_t i = 0; i < std::size(places); ++i) {
            headings.push_back(heading(places[i], x, placeWidths[i]));
            widths.push_back(placeWidths[i]);
            alignment.push_back(Qt::AlignHCenter);
            x += placeWidths[i];
        }
        return PrintableTable(headings, widths, rows, alignment, pageHeight);
    }
    const QList<QStringList> rows = standingsRows(
        round == 0 ? competition->getCompetitionResultTable() : competition->getRoundResultTable(round));
    if (competition->getType() == GolfCompetition::STABLEFORD) {
        return PrintableTable({ heading("Pos", 0, 40), heading("Player Name", 40, 200, Qt::AlignLeft),
                                  heading("Rounds", 240, 200, Qt::AlignLeft), heading("Points", 440, 60) },
            { 40, 200, 200, 60 }, rows, { Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter },
            pageHeight);
    }
    return PrintableTable({ heading("Pos", 0, 40), heading("Player Name", 40, 200, Qt::AlignLeft),
                              heading("Rounds", 240, 200, Qt::AlignLeft), heading("Net", 440, 50),
                              heading("Gross", 490, 50), heading("Shots", 540, 50) },
        { 40, 200, 200, 50, 50, 50 }, rows,
        { Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter,
            Qt::AlignHCenter },
        pageHeight);
}

CompetitionPrintPlan CompetitionResultPages::plan(const GolfCompetitionPrintObject &selection) const
{
    return CompetitionPrintPlan(selection, competition->getNoRounds(),
        competition->getCompPlayerList()->size(),
        [this](int round) { return table(round).layout().pageCount(); });
}

std::unique_ptr<QWidget> CompetitionResultPages::details(int round) const
{
    if (detailsBuilder())
        return detailsBuilder()(competition, round);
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
        const int first = 2 * planned->part;
        const int last = std::min(first + 1, competition->getCompPlayerList()->size() - 1);
        if (blankCardsBuilder())
            return blankCardsBuilder()(*competition, planned->round, first, last, file);
        return whitePanel(644, 960);
    }
    const int round = planned->kind == CompetitionPrintPlan::Kind::RoundResult ? planned->round : 0;
    auto tablePages = table(round).getPages();
    auto content
        = std::move(tablePages[std::size_t(std::clamp(planned->part, 0, int(tablePages.size()) - 1))]);
    QWidget *above = details(round).release();
    above->setParent(content.get());
    above->show();
    return content;
}

} // namespace golf
