#pragma once

#include "golf/model/GolfPlayerList.h"

namespace golf {

// The competitor chooser's moves between the available players and the
// competitors, and which of its buttons has something to act on. Players
// move as the file's own objects.
class PlayerListAmendRules
{
public:
    struct Buttons
    {
        bool addAll = false;
        bool add = false;
        bool remove = false;
        bool removeAll = false;
    };

    PlayerListAmendRules() = delete;

    // A new list (in name order) of the file's players whose first name and
    // surname no competitor has.
    static GolfPlayerListPtr availablePlayers(
        const GolfPlayerList &playerList, const GolfPlayerList &competitors);

    // Rows outside their list move nothing (false).
    static bool add(GolfPlayerListPtr &available, GolfPlayerList &competitors, int availableRow);
    static bool remove(GolfPlayerListPtr &available, GolfPlayerList &competitors, int selectedRow);
    // The available list becomes a new empty list.
    static void addAll(GolfPlayerListPtr &available, GolfPlayerList &competitors);
    // The competitor list itself is emptied: it stays the competition's list.
    static void removeAll(GolfPlayerListPtr &available, GolfPlayerList &competitors);

    // A row of -1 is no selection.
    static Buttons buttons(int availableCount, int selectedCount, int availableRow, int selectedRow);
};

} // namespace golf
