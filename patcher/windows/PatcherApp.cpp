#include "patcher/windows/PatcherApp.h"

#include "patcher/WindowPlacement.h"
#include "patcher/windows/InternetProblemWindow.h"
#include "patcher/windows/LoaderWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

namespace patcher {

PatcherApp::PatcherApp(PatcherSequence::Pause pause)
    : loader(std::make_unique<LoaderWindow>())
    , problem(std::make_unique<InternetProblemWindow>())
    , run(std::make_unique<PatcherSequence>(static_cast<LauncherScreens &>(*this), std::move(pause)))
{
    place();
    connect(loader.get(), &LoaderWindow::closeRequested, this, &PatcherApp::closeRequested);
}

void PatcherApp::closeRequested()
{
    run->cancel();
    loader->hide();
    problem->hide();
}

void PatcherApp::shown(QObject *window, std::function<void()> change)
{
    QMetaObject::invokeMethod(window, [this, change = std::move(change)] {
        if (!run->isCancelled())
            change();
    });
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
    shown(loader.get(), [window = loader.get(), text] { window->setStatus(text); });
}

void PatcherApp::addToProgBar(int bytes)
{
    const int step = progressScale.add(bytes);
    shown(loader.get(), [window = loader.get(), step] { window->addToProgBar(step); });
}

void PatcherApp::setProgressMaximum(qint64 maximum)
{
    const int shownMaximum = progressScale.setMaximum(maximum);
    shown(loader.get(), [window = loader.get(), shownMaximum] { window->setProgressMaximum(shownMaximum); });
}

void PatcherApp::showProgress()
{
    shown(loader.get(), [window = loader.get()] { window->show(); });
}

void PatcherApp::hideProgress()
{
    shown(loader.get(), [window = loader.get()] { window->hide(); });
}

void PatcherApp::showError(const QString &message)
{
    shown(problem.get(), [this, message] {
        problem->setError(InternetProblemWindow::InternetConnectionError, message,
            [this](bool connected) { run->chooseConnected(connected); });
        problem->show();
    });
}

} // namespace patcher
