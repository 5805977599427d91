/*
 * Moves shared player pointers between the available list and the competitor list and works out
 * which moves are possible. A move updates both lists, so a player taken from one turns up in the
 * other. The competitor list is changed in place, while the available list is held by a pointer
 * that the bulk moves may replace.
 */
#include "golf/competitions/PlayerListAmendRules.h"

namespace golf {

namespace {

bool inList(int row, const GolfPlayerList &list)
{
    return row >= 0 && row < list.size();
}

// Takes the player at the row out of the list without moving its cursor,
// so that the stored current player stays what it was.
GolfPlayerPtr takeAt(GolfPlayerList &list, int row)
{
    // The pointer is copied out first: after removeAt the row holds the next player or nothing.
    GolfPlayerPtr player = list.get(row);
    list.getStorage()->removeAt(row);
    return player;
}

} // namespace

GolfPlayerListPtr PlayerListAmendRules::availablePlayers(
    const GolfPlayerList &playerList, const GolfPlayerList &competitors)
{
    auto available = std::make_shared<GolfPlayerList>();
    for (const GolfPlayerPtr &player : playerList.items()) {
        // A null entry is skipped, since alreadyExists needs a player to compare.
        if (player && !competitors.alreadyExists(*player))
            available->add(player);
    }
    return available;
}

bool PlayerListAmendRules::add(GolfPlayerListPtr &available, GolfPlayerList &competitors, int availableRow)
{
    if (!available || !inList(availableRow, *available))
        return false;
    competitors.add(takeAt(*available, availableRow));
    return true;
}

bool PlayerListAmendRules::remove(GolfPlayerListPtr &available, GolfPlayerList &competitors, int selectedRow)
{
    if (!available || !inList(selectedRow, competitors))
        return false;
    available->add(takeAt(competitors, selectedRow));
    return true;
}

void PlayerListAmendRules::addAll(GolfPlayerListPtr &available, GolfPlayerList &competitors)
{
    if (available) {
        for (const GolfPlayerPtr &player : available->items())
            competitors.add(player);
    }
    available = std::make_shared<GolfPlayerList>();
}

void PlayerListAmendRules::removeAll(GolfPlayerListPtr &available, GolfPlayerList &competitors)
{
    if (!available)
        available = std::make_shared<GolfPlayerList>();
    for (const GolfPlayerPtr &player : competitors.items())
        available->add(player);
    // Emptied last, because the loop above reads the players from this same list.
    competitors.getStorage()->clear();
}

PlayerListAmendRules::Buttons PlayerListAmendRules::buttons(
    int availableCount, int selectedCount, int availableRow, int selectedRow)
{
    Buttons b;
    b.addAll = availableCount > 0;
    b.removeAll = selectedCount > 0;
    // With 3 available players, rows 0 to 2 enable "Add"; 3 and -1 do not.
    b.add = availableRow >= 0 && availableRow < availableCount;
    b.remove = selectedRow >= 0 && selectedRow < selectedCount;
    return b;
}

} // namespace golf
