#pragma once

#include "golf/model/GolfPlayer.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <vector>

namespace golf {

class GolfFile;

// The "Players View" table: one row a player of the file in list order,
// his handicap worked out once, at the moment the view opened.
class PlayerViewRules
{
public:
    static constexpr int COLUMNS = 4;

    PlayerViewRules(const GolfFile &file, qint64 now);

    int getRowCount() const { return int(players.size()); }
    static int getColumnCount() { return COLUMNS; }
    // "invalid" outside the four columns.
    static QString getColumnName(int column);
    // "error" outside the four columns.
    QString getValueAt(int row, int column) const;
    static int preferredWidth(int column);
    static Qt::Alignment alignment(int column);

    // None outside the rows.
    GolfPlayerPtr playerAt(int row) const;
    // "View Player" needs a selected row (-1 for none).
    static bool viewPlayerEnabled(int selectedRow) { return selectedRow >= 0; }

private:
    std::vector<GolfPlayerPtr> players;
    QStringList handicaps;
};

} // namespace golf
