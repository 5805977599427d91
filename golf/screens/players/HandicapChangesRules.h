#pragma once

#include <QString>
#include <Qt>

namespace golf {

class GolfHandicapList;

// The handicap history table: one row an item of the player's handicap
// history, in the engine's order, and which rows may be amended.
class HandicapChangesRules
{
public:
    static constexpr int COLUMNS = 4;

    // No engine gives no rows. The engine must outlive the rules.
    explicit HandicapChangesRules(const GolfHandicapList *engine = nullptr);

    int getRowCount() const;
    static int getColumnCount() { return COLUMNS; }
    // "invalid" outside the four columns.
    static QString getColumnName(int column);
    // "error" outside the four columns or the rows.
    QString getValueAt(int row, int column) const;
    static Qt::Alignment alignment(int column);
    // Room for a whole date and time, "Handicap Amendment" and a handicap;
    // the last column takes what the table has left.
    static int preferredWidth(int column);

    // "Amend" and "Delete" act on a handicap amendment row only; -1 is no
    // selected row.
    bool amendsRow(int row) const;

    // The "Handicap Details" figures at a moment: current, lowest, highest.
    struct Figures
    {
        QString current;
        QString lowest;
        QString highest;
    };
    static Figures figures(const GolfHandicapList &engine, qint64 now);

private:
    const GolfHandicapList *engine;
};

} // namespace golf
