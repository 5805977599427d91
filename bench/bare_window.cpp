// The floor of a window's start: a bare maximised main window with one menu,
// for start_watch beside the program.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.showMaximized();
    return QApplication::exec();
}
