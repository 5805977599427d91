/*
 * Builds the print documents for player statistics. A single player's page widget is made at once,
 * while the job for a whole list only notes each player and leaves the page to PlayerStatsPages.
 * addKinds offers both ways to the print table, keyed by record type.
 */
#include "golf/screens/players/PlayerPrintOut.h"

#include "golf/model/GolfPlayerList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintJob.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/players/PlayerStatsPages.h"
#include "golf/screens/players/PrintPlayer.h"

namespace golf {

std::unique_ptr<QWidget> PlayerPrintOut::getPrint(const GolfPlayerPtr &player, const GolfFile &file)
{
    return std::make_unique<PrintPlayer>(player, file);
}

std::unique_ptr<GolfPrint> PlayerPrintOut::getPrintOut(const GolfPlayerPtr &player, const GolfFile &file)
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    job->addPage(getPrint(player, file), QStringLiteral("Player Stats"));
    return job;
}

std::unique_ptr<PrintJob> PlayerPrintOut::getPrintAllPlayers(const GolfPlayerList &players, GolfFile &file)
{
    auto job = std::make_unique<PrintJob>(QStringLiteral("Fairvale"), &file);
    // One object serves all pages of the job, so they share its card index instead of each going
    // through the file's cards again. An empty player list gives a job without pages.
    const auto pages = std::make_shared<PlayerStatsPages>();
    for (const GolfPlayerPtr &player : players.items())
        job->addPage(StandardPage(pages, PrintObject(player), 0, 1, true), QStringLiteral("Player Stats"));
    return job;
}

void PlayerPrintOut::addKinds(PrintKindTable &table)
{
    table.addKind<GolfPlayer>(QStringLiteral("GolfPlayer"), QStringLiteral("Print Player Statistics"),
        [](const GolfPlayerPtr &player, GolfFile *file) -> std::unique_ptr<PrintDocument> {
            // The builders take the file by reference, so a null file has to be caught here; the
            // result is then no document.
            return file ? getPrintOut(player, *file) : nullptr;
        });
    table.addKind<GolfPlayerList>(QStringLiteral("GolfPlayerList"),
        QStringLiteral("Print All Player Statistics"),
        [](const GolfPlayerListPtr &players, GolfFile *file) -> std::unique_ptr<PrintDocument> {
            return file ? getPrintAllPlayers(*players, *file) : nullptr;
        });
}

} // namespace golf
