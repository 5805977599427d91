/*
 * Keeps the layout of the competitions table in one constant array and decides which view a row
 * opens. Heading, width and alignment share one range check, so a column outside the table gets a
 * default and the array is not read.
 */
#include "golf/competitions/CompetitionsViewTableRules.h"

#include <array>

namespace golf {

namespace {

struct ViewTableColumn
{
    const char *heading;
    int width;
    bool left;
};

// The order here is the column order and must match the strings of each printed row, since the
// model pairs them by index alone.
constexpr std::array<ViewTableColumn, CompetitionsViewTableRules::COLUMNS> viewTableColumns { {
    { "Competition Name", 170, true },
    { "Status", 50, false },
    { "Start Date", 70, false },
    { "End Date", 70, false },
    { "Type", 130, true },
    { "Competitors", 80, false },
    { "Rounds", 50, false },
    { "Holes", 50, false },
} };

bool inViewTable(int column)
{
    // Tested while still signed: cast to size_t first, -1 would become a huge index.
    return column >= 0 && column < CompetitionsViewTableRules::COLUMNS;
}

} // namespace

QString CompetitionsViewTableRules::heading(int column)
{
    return inViewTable(column) ? QString::fromLatin1(viewTableColumns[std::size_t(column)].heading)
                               : QStringLiteral("invalid");
}

int CompetitionsViewTableRules::columnWidth(int column)
{
    return inViewTable(column) ? viewTableColumns[std::size_t(column)].width : 0;
}

bool CompetitionsViewTableRules::leftAligned(int column)
{
    return inViewTable(column) && viewTableColumns[std::size_t(column)].left;
}

CompetitionsViewTableRules::View CompetitionsViewTableRules::viewFor(
    const GolfAllCompetitionsList &list, int row)
{
    if (row < 0 || row >= list.size())
        return View::None;
    const GolfAllCompetitionsList::Competition &competition = list.get(row);
    // get_if tells the kind, and the dereferenced pointer is then tested for null. The std::get
    // below relies on the variant having no third kind, for which it would throw.
    if (const auto *strokePlay = std::get_if<GolfCompetitionPtr>(&competition))
        return *strokePlay ? View::StrokePlay : View::None;
    return std::get<GolfMatchPlayCompetitionPtr>(competition) ? View::MatchPlay : View::None;
}

} // namespace golf
