/*
 * Supplies the text, widths and alignment of the player table. The constructor takes the player
 * list and builds a card index from the cards, handicap resets and competitions. Cell reads then
 * go through getValueAt, which finds the player and fetches a handicap from a per-row cache,
 * filling it on the first read.
 */
#include "golf/screens/players/PlayerViewRules.h"

#include "golf/model/GolfHandicapCardIndex.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/shell/GolfFile.h"
#include "platform/JavaText.h"

namespace golf {

// The handicap cache is sized from the players member, so players must stay declared before it.
PlayerViewRules::PlayerViewRules(const GolfFile &file, qint64 now)
    : players(file.getPlayerList()->items())
    , index(std::make_unique<const GolfHandicapCardIndex>(
          *file.getCardList(), *file.getHandicapResetList(), file.getCompetitionList()->getCardSources()))
    , now(now)
    , handicaps(players.size())
{
}

// Defined here because the header only forward-declares GolfHandicapCardIndex, and unique_ptr
// needs the full type to delete it.
PlayerViewRules::~PlayerViewRules() = default;

// Does no range check: getValueAt calls it only after playerAt has accepted the row. The returned
// reference stays good because the cache is never resized.
const QString &PlayerViewRules::handicapAt(std::size_t row) const
{
    std::optional<QString> &figure = handicaps[row];
    if (!figure) {
        const GolfHandicapList history(players[row], *index);
        figure = platform::floatToString(history.getHandicapStats(now)->getValueFlt());
    }
    return *figure;
}

QString PlayerViewRules::getColumnName(int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Player Name");
    case 1:
        return QStringLiteral("Handicap");
    case 2:
        return QStringLiteral("Phone No");
    case 3:
        return QStringLiteral("Email");
    default:
        return QStringLiteral("invalid");
    }
}

QString PlayerViewRules::getValueAt(int row, int column) const
{
    // Covers a row out of range and an empty entry in the list alike.
    const GolfPlayerPtr player = playerAt(row);
    if (!player)
        return QStringLiteral("error");
    const AddressPtr &address = player->getPlayerAddress();
    switch (column) {
    case 0:
        return player->getSurname() + QStringLiteral(", ") + player->getFirstName();
    case 1:
        return handicapAt(std::size_t(row));
    case 2:
        return address ? address->getTelephone() : QString();
    case 3:
        return address ? address->getEmail() : QString();
    default:
        return QStringLiteral("error");
    }
}

int PlayerViewRules::preferredWidth(int column)
{
    static constexpr int widths[COLUMNS] = { 202, 100, 70, 150 };
    // Column 0 gives 202; -1 or 4 gives 0 and never reaches the array.
    return column >= 0 && column < COLUMNS ? widths[column] : 0;
}

Qt::Alignment PlayerViewRules::alignment(int column)
{
    return (column == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

GolfPlayerPtr PlayerViewRules::playerAt(int row) const
{
    if (row < 0 || row >= getRowCount())
        return nullptr;
    return players[std::size_t(row)];
}

} // namespace golf
