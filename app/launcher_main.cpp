// The update launcher: brings the installation up to date, then starts the
// main program beside it and ends with its exit code.

#include "patcher/windows/PatcherApp.h"

#include "app/AppLog.h"
#include "app/ExitSettle.h"

#include <QApplication>
#include <QDebug>
#include <QStyle>

int main(int argc, char *argv[])
{
    app::settleThreadsAtExit();
    // The launcher has no options: the arguments are the toolkit's only.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fairvale Update"));
    // The desktop's own look; without a style the toolkit's default stays.
    if (QApplication::style())
        QApplication::setStyle(QApplication::style()->name());
    else
        qCWarning(appLog).noquote() << "The native look could not be set: no widget style is available";
    patcher::PatcherApp launcher;
    return launcher.exec();
}
