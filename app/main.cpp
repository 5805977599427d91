// The main program: the main window on the user's display.

#include "app/GolfApplication.h"
#include "golf/print/options/StandardPrintRequest.h"
#include "golf/screens/courses/BlankCardPages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fairvale"));
    golf::GolfApplication::setNativeLook();
    golf::StandardPrintRequest::install();
    golf::BlankCardPages::install();
    golf::GolfApplication start;
    return QApplication::exec();
}
