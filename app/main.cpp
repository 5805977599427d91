// The main program: the main window on the user's display.

#include "app/ExitSettle.h"
#include "app/GolfApplication.h"
#include "golf/competitions/CompetitionPrintPanels.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/print/options/StandardPrintRequest.h"
#include "golf/screens/courses/BlankCardPages.h"
#include "golf/shell/ProgramLog.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/window/openers/PrintKinds.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    app::settleThreadsAtExit();
    golf::ProgramLog::install();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fairvale"));
    golf::GolfApplication::setNativeLook();
    golf::StandardApplicationSkin::setToolkitFont();
    golf::StandardApplicationSkin::readWindowPicturesAhead();
    golf::StandardPrintRequest::install();
    golf::BlankCardPages::install();
    golf::CompetitionPrintPanels::install();
    golf::addPrintKinds(golf::PrintKindTable::program());
    golf::GolfApplication start;
    return QApplication::exec();
}
