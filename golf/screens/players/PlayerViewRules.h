#pragma once

#include "golf/model/GolfPlayer.h"

#include <QString>
#include <Qt>

#include <memory>
#include <optional>
#include <vector>

namespace golf {

class GolfFile;
class GolfHandicapCardIndex;

// The "Players View" table: one row a player of the file in list order,
// his handicap as it stood at the moment the view opened. The view is modal
// and changes nothing, so a row's handicap is worked out when the row is
// first read: opening the view reaches only the rows it shows.
class PlayerViewRules
{
public:
    static constexpr int COLUMNS = 4;

    PlayerViewRules(const GolfFile &file, qint64 now);
    ~PlayerViewRules();
    PlayerViewRules(const PlayerViewRules &) = delete;
    PlayerViewRules &operator=(const PlayerViewRules &) = delete;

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
    const QString &handicapAt(std::size_t row) const;

    std::vector<GolfPlayerPtr> players;
    // The file's cards grouped by player once, instead of every player's
    // history scanning all of them.
    std::unique_ptr<const GolfHandicapCardIndex> index;
    qint64 now;
    mutable std::vector<std::optional<QString>> handicaps; // by row, once read
};

} // namespace golf
