// The main program: the main window on the user's display.

#include "app/GolfApplication.h"
#include "golf/competitions/CompetitionPrintPanels.h"
#include "golf/competitions/matchplay/MatchPlayPrintOut.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/print/options/StandardPrintRequest.h"
#include "golf/screens/cards/CardPrintOut.h"
#include "golf/screens/courses/BlankCardPages.h"
#include "golf/screens/players/PlayerPrintOut.h"
#include "golf/stats/StatsGraphPrintOut.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fairvale"));
    golf::GolfApplication::setNativeLook();
    golf::StandardApplicationSkin::setToolkitFont();
    golf::StandardApplicationSkin::readWindowPicturesAhead();
    golf::StandardPrintRequest::install();
    golf::BlankCardPages::install();
    golf::CompetitionPrintPanels::install();
    golf::PlayerPrintOut::addKinds(golf::PrintKindTable::program());
    golf::StatsGraphPrintOut::addKinds(golf::PrintKindTable::program());
    golf::CardPrintOut::addPrintKinds(golf::PrintKindTable::program());
    golf::MatchPlayPrintOut::addKinds(golf::PrintKindTable::program());
    golf::GolfApplication start;
    return QApplication::exec();
}
