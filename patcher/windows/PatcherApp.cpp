#include "patcher/windows/PatcherApp.h"

#include "patcher/WindowPlacement.h"
#include "patcher/windows/InternetProblemWindow.h"
#include "patcher/windows/LoaderWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <climits>

namespace patcher {

PatcherApp::PatcherApp()
    : loader(std::make_unique<LoaderWindow>())
    , problem(std::make_unique<InternetProblemWindow>())
    , run(std::make_unique<PatcherSequence>(static_cast<LauncherScreens &>(*this),
          [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }))
{
    place();
    connect(loader.get(), &LoaderWindow::closeRequested, this, [this] { run->cancel(); });
}

PatcherApp::~PatcherApp()
{
    if (worker) {
        run->cancel();
        worker->wait();
        delete worker;
    }
}

void PatcherApp::place()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(395, 155);
    const QPoint topLeft = WindowPlacement::topLeft(screenSize, loader->size());
    loader->move(topLeft);
    problem->move(topLeft);
}

void PatcherApp::start()
{
    worker = QThread::create([this] {
        const int code = run->run();
        QMetaObject::invokeMethod(
            this, [this, code] { emit finished(code); }, Qt::QueuedConnection);
    });
    worker->start();
}

int PatcherApp::exec()
{
    connect(this, &PatcherApp::finished, qApp, [](int code) { QCoreApplication::exit(code); });
    start();
    return QApplication::exec();
}

void PatcherApp::setStatus(const QString &text)
{
    QMetaObject::invokeMethod(loader.get(), [window = loader.get(), text] { window->setStatus(text); });
}

void PatcherApp::addToProgBar(int bytes)
{
    const int scaled = int(bytes * progressScale);
    QMetaObject::invokeMethod(
        loader.get(), [window = loader.get(), scaled] { window->addToProgBar(scaled); });
}

void PatcherApp::setProgressMaximum(qint64 maximum)
{
    // The bar counts in ints: a larger total is shown scaled.
    progressScale = maximum > INT_MAX ? double(INT_MAX) / double(maximum) : 1.0;
    const int shown = int(maximum * progressScale);
    QMetaObject::invokeMethod(
        loader.get(), [window = loader.get(), shown] { window->setProgressMaximum(shown); });
}

void PatcherApp::showProgress()
{
    QMetaObject::invokeMethod(loader.get(), [window = loader.get()] { window->show(); });
}

void PatcherApp::hideProgress()
{
    QMetaObject::invokeMethod(loader.get(), [window = loader.get()] { window->hide(); });
}

void PatcherApp::showError(const QString &message)
{
    QMetaObject::invokeMethod(problem.get(), [this, message] {
        problem->setError(InternetProblemWindow::InternetConnectionError, message,
            [this](bool connected) { run->chooseConnected(connected); });
        problem->show();
    });
}

} // namespace patcher
