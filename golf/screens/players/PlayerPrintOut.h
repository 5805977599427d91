#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFileFwd.h"

#include <QWidget>

#include <memory>

namespace golf {

class GolfPrint;
class GolfPlayerList;
class PrintJob;
class PrintKindTable;

// The player's print-out: his printed page as the one page of a job.
class PlayerPrintOut
{
public:
    PlayerPrintOut() = delete;

    static std::unique_ptr<QWidget> getPrint(const GolfPlayerPtr &player, const GolfFile &file);
    // "Fairvale", one page titled "Player Stats".
    static std::unique_ptr<GolfPrint> getPrintOut(const GolfPlayerPtr &player, const GolfFile &file);

    // "Fairvale", one page "Player Stats" per player of the list, in list
    // order, each built only when it is shown or printed.
    static std::unique_ptr<PrintJob> getPrintAllPlayers(const GolfPlayerList &players, GolfFile &file);

    // "Print Player Statistics" for a player and "Print All Player
    // Statistics" for the player list, in the given table.
    static void addKinds(PrintKindTable &table);
};

} // namespace golf
