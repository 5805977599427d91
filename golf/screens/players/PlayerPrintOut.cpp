#include "golf/screens/players/PlayerPrintOut.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/options/PrintKindTable.h"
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
}

} // namespace golf
