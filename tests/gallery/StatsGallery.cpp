// The statistics over the society the reference classes wrote: the three
// tabs of a player's statistics, each table on screen and in print form,
// and his printed page as the printer gets it (through a PDF).

#include "BusiestPlayer.h"
#include "Gallery.h"
#include "PdfPages.h"

#include "golf/print/GolfPrint.h"
#include "golf/screens/players/PlayerPrintOut.h"
#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/StandardPlayerStats.h"
#include "golf/stats/StandardRoundStatsPanel.h"
#include "golf/stats/StandardStatsPanel.h"
#include "golf/ui/pictures/ImageTest.h"
#include "tests/golf/stats/StandardPlayerStatsChildren.h"

#include <QLabel>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using namespace golf;
using gallery::society;

std::shared_ptr<const GolfPlayerStats> stats()
{
    static const auto computed
        = std::make_shared<const GolfPlayerStats>(gallery::playerWithMostCountedHoles(), *society());
    return computed;
}

std::unique_ptr<QWidget> tabs(StatsTableRules::Kind kind)
{
    auto page = std::make_unique<StandardPlayerStats>(stats(), nullptr, stats()->getPlayer(), 0, 0);
    platform::Children<golf::StandardPlayerStats>::getTabbedPane(*page)->setCurrentIndex(int(kind));
    return page;
}

std::unique_ptr<QWidget> holeTable(StatsTableRules::Kind kind, bool onScreen)
{
    auto table = onScreen ? std::make_unique<StandardStatsPanel>(nullptr, kind, 10, 10, 0, 0)
                          : std::make_unique<StandardStatsPanel>(kind);
    table->setStats(stats());
    return table;
}

std::unique_ptr<QWidget> roundTable(StatsTableRules::Kind kind, bool onScreen)
{
    auto table = onScreen ? std::make_unique<StandardRoundStatsPanel>(nullptr, kind, 10, 10, 0, 0)
                          : std::make_unique<StandardRoundStatsPanel>(kind);
    table->setStats(stats());
    return table;
}

std::unique_ptr<QWidget> printedPage()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("player.pdf"));
    const auto job = PlayerPrintOut::getPrintOut(stats()->getPlayer(), *society());
    if (!job->printToPdf(pdf).ok())
        throw std::runtime_error("the player's page did not print");
    const QImage image = printtest::renderPdfPage(pdf, 1, 90);
    if (image.isNull())
        throw std::runtime_error("the printed player's page could not be read");
    auto label = std::make_unique<QLabel>();
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
    return label;
}

const gallery::Registration statistics(QStringLiteral("stats"),
    {
        { QStringLiteral("tabs-gross"), [] { return tabs(StandardStatsPanel::GROSS); } },
        { QStringLiteral("tabs-net"), [] { return tabs(StandardStatsPanel::NET); } },
        { QStringLiteral("tabs-stableford"), [] { return tabs(StandardStatsPanel::STABLEFORD); } },
        { QStringLiteral("holes-gross"), [] { return holeTable(StandardStatsPanel::GROSS, true); } },
        { QStringLiteral("holes-net"), [] { return holeTable(StandardStatsPanel::NET, true); } },
        { QStringLiteral("holes-stableford"),
            [] { return holeTable(StandardStatsPanel::STABLEFORD, true); } },
        { QStringLiteral("holes-gross-print"), [] { return holeTable(StandardStatsPanel::GROSS, false); } },
        { QStringLiteral("holes-net-print"), [] { return holeTable(StandardStatsPanel::NET, false); } },
        { QStringLiteral("holes-stableford-print"),
            [] { return holeTable(StandardStatsPanel::STABLEFORD, false); } },
        { QStringLiteral("rounds-gross"), [] { return roundTable(StandardStatsPanel::GROSS, true); } },
        { QStringLiteral("rounds-net"), [] { return roundTable(StandardStatsPanel::NET, true); } },
        { QStringLiteral("rounds-stableford"),
            [] { return roundTable(StandardStatsPanel::STABLEFORD, true); } },
        { QStringLiteral("rounds-gross-print"), [] { return roundTable(StandardStatsPanel::GROSS, false); } },
        { QStringLiteral("rounds-net-print"), [] { return roundTable(StandardStatsPanel::NET, false); } },
        { QStringLiteral("rounds-stableford-print"),
            [] { return roundTable(StandardStatsPanel::STABLEFORD, false); } },
        { QStringLiteral("printed-page"), [] { return printedPage(); } },
    });

} // namespace
