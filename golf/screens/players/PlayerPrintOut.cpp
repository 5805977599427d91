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
    const auto pages = std::make_shared<PlayerStatsPages>();
    for (const GolfPlayerPtr &player : players.items())
        job->addPage(StandardPage(pages, player, 0, 1, true), QStringLiteral("Player Stats"));
    return job;
}

void PlayerPrintOut::addKinds(PrintKindTable &table)
{
    table.addKind<GolfPlayer>(QStringLiteral("GolfPlayer"),
        { QStringLiteral("Print Player Statistics"),
            [](const std::any &printObject, GolfFile *file) -> std::unique_ptr<GolfPrint> {
                const auto &player = std::any_cast<const GolfPlayerPtr &>(printObject);
                if (!file || !player)
                    return nullptr;
                return getPrintOut(player, *file);
            } });
    table.addKind<GolfPlayerList>(QStringLiteral("GolfPlayerList"),
        { QStringLiteral("Print All Player Statistics"), nullptr,
            [](const std::any &printObject, GolfFile *file) -> std::unique_ptr<PrintDocument> {
                const auto &players = std::any_cast<const GolfPlayerListPtr &>(printObject);
                if (!file || !players)
                    return nullptr;
                return getPrintAllPlayers(*players, *file);
            } });
}

} // namespace golf
