#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"

#include <QWidget>

#include <memory>

namespace golf {

class GolfPrint;
class PrintKindTable;

// The player's print-out: his printed page as the one page of a job.
class PlayerPrintOut
{
public:
    PlayerPrintOut() = delete;

    static std::unique_ptr<QWidget> getPrint(const GolfPlayerPtr &player, const GolfFile &file);
    // "Fairvale", one page titled "Player Stats".
    static std::unique_ptr<GolfPrint> getPrintOut(const GolfPlayerPtr &player, const GolfFile &file);

    // "Print Player Statistics" for a player, in the given table.
    static void addKinds(PrintKindTable &table);
};

} // namespace golf
