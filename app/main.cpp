// The main program: the main window on the user's display.

#include "app/ExitSettle.h"
#include "app/GolfApplication.h"
#include "golf/shell/ProgramLog.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/window/openers/ProgramPrinting.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    app::settleThreadsAtExit();
    golf::ProgramLog::install();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fairvale"));
    // The style calls need the QApplication built above.
    golf::GolfApplication::setNativeLook();
    golf::StandardApplicationSkin::setToolkitFont();
    golf::StandardApplicationSkin::readWindowPicturesAhead();
    golf::registerProgramPrinting();
    // Declared after the application so that it is destroyed first: widgets must be gone before
    // QApplication is.
    golf::GolfApplication start;
    // Returns the code that the window's exit request passed to QCoreApplication::exit.
    return QApplication::exec();
}
