#pragma once

#include "golf/stats/GolfPlayerStats.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>

namespace golf {

// What the statistics tables read: titles, headings and the getter behind
// every cell, for each score kind.
class StatsTableRules
{
public:
    // Score kinds.
    enum class Kind { GROSS, NET, STABLEFORD };
    static constexpr Kind GROSS = Kind::GROSS;
    static constexpr Kind NET = Kind::NET;
    static constexpr Kind STABLEFORD = Kind::STABLEFORD;

    // The hole table: ten rows of four columns (Par 3, Par 4, Par 5,
    // Overall).
    enum class Row { Played, Best, Worst, Average, Eagles, Birdies, Pars, Bogies, DBogies, Other };
    static constexpr int RowCount = 10;
    static constexpr int ColumnCount = 4;

    StatsTableRules() = delete;

    // "Gross Holes Scores", "Net Holes Scores", "Stableford Holes Scores".
    static QString holeTitle(Kind kind);
    // "Played" ... "Other", the last six "5 Points" ... "0 Points" in
    // stableford.
    static QString rowHeading(Kind kind, Row row);
    // "Par 3", "Par 4", "Par 5", "Overall".
    static QString columnHeading(int column);
    static QString holeCell(const GolfPlayerStats &stats, Kind kind, Row row, int column);

    // The round table: "Played", "Best", "Worst", "Average".
    static QString roundTitle(Kind kind);
    static QString roundHeading(int column);
    static QString roundCell(const GolfPlayerStats &stats, Kind kind, int column);
};

// What a "Graph" button of a statistics table draws: four series in this
// order with their line names, the title (followed by the player's name) and
// the y axis.
struct StatsGraphChoice
{
    std::array<GolfPlayerStats::Series, 4> series;
    QStringList lineNames;
    // Followed by the player's first name and surname.
    QString title;
    QString yTitle;
    bool percentage;

    // A row's button of the hole table.
    static StatsGraphChoice holeGraph(StatsTableRules::Kind kind, StatsTableRules::Row row);
    // The button of the round table.
    static StatsGraphChoice roundGraph(StatsTableRules::Kind kind);

    // The title with "First Surname".
    QString titleFor(const GolfPlayer &player) const;
};

} // namespace golf

Q_DECLARE_METATYPE(golf::StatsGraphChoice)
