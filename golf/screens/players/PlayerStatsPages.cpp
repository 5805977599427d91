/*
 * Builds a player's printed page on request and keeps the card index between requests.
 */
#include "golf/screens/players/PlayerStatsPages.h"

#include "golf/model/GolfPlayer.h"
#include "golf/print/PrintJob.h"
#include "golf/screens/players/PrintPlayer.h"
#include "golf/stats/GolfStatsCardIndex.h"

namespace golf {

PlayerStatsPages::PlayerStatsPages() = default;

// Defined here, where GolfStatsCardIndex is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
PlayerStatsPages::~PlayerStatsPages() = default;

std::unique_ptr<PrintJob> PlayerStatsPages::getPrintJob(QWidget *, int, int, const PrintObject &, GolfFile *)
{
    return nullptr;
}

std::unique_ptr<PrintOptionPanel> PlayerStatsPages::getPrintOptionPanel()
{
    return nullptr;
}

std::unique_ptr<QWidget> PlayerStatsPages::getPrintPage(const PrintObject &selection, int, GolfFile *file)
{
    const auto player = selection.as<GolfPlayer>();
    if (!file || !player)
        return nullptr;
    // Built at the first page and kept while the same file object is asked for; another file
    // replaces it.
    if (!index || indexedFile != file) {
        index = std::make_unique<GolfStatsCardIndex>(*file);
        indexedFile = file;
    }
    return std::make_unique<PrintPlayer>(player, *file, index.get());
}

int PlayerStatsPages::getPrintTotalPages(const PrintObject &, GolfFile *)
{
    return 1;
}

} // namespace golf
