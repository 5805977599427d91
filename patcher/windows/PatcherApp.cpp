/*
 * Runs the launcher's sequence on a background thread while its two windows stay on the GUI
 * thread. A screen call from the run only emits a signal, which Qt queues to the window's thread,
 * where a lambda checks for a cancel before touching the window. The user's answer to an error
 * goes back to the run through a callback, and the run's return value comes out as finished(code).
 */
#include "patcher/windows/PatcherApp.h"

#include "patcher/WindowPlacement.h"
#include "patcher/windows/InternetProblemWindow.h"
#include "patcher/windows/LoaderWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace patcher {

PatcherApp::PatcherApp(PatcherSequence::Pause pause)
    : loader(std::make_unique<LoaderWindow>())
    , problem(std::make_unique<InternetProblemWindow>())
    , run(std::make_unique<PatcherSequence>(static_cast<LauncherScreens &>(*this), std::move(pause)))
{
    place();
    connect(loader.get(), &LoaderWindow::closeRequested, this, &PatcherApp::closeRequested);
    connect(
        &worker, &platform::BackgroundThread::finished, this, [this] { emit finished(worker.outcome()); });
    connectChanges();
}

void PatcherApp::closeRequested()
{
    // Cancelled before hiding: a show already queued then finds the cancel and cannot bring a
    // window back.
    run->cancel();
    loader->hide();
    problem->hide();
}

void PatcherApp::connectChanges()
{
    LoaderWindow *window = loader.get();
    connect(this, &PatcherApp::statusShown, window, [this, window](const QString &text) {
        if (!run->isCancelled())
            window->setStatus(text);
    });
    connect(this, &PatcherApp::progressAdded, window, [this, window](int step) {
        if (!run->isCancelled())
            window->addToProgBar(step);
    });
    connect(this, &PatcherApp::progressMaximumShown, window, [this, window](int maximum) {
        if (!run->isCancelled())
            window->setProgressMaximum(maximum);
    });
    connect(this, &PatcherApp::progressVisible, window, [this, window](bool visible) {
        if (!run->isCancelled())
            window->setVisible(visible);
    });
    connect(this, &PatcherApp::errorShown, problem.get(), [this](const QString &message) {
        if (run->isCancelled())
            return;
        // The callback is kept by the window and called on the GUI thread when OK is clicked.
        problem->setError(InternetProblemWindow::InternetConnectionError, message,
            [this](bool connected) { run->chooseConnected(connected); });
        problem->show();
    });
}

PatcherApp::~PatcherApp()
{
    if (!worker.isRunning())
        return;
    run->cancel();
    // Nothing is handed over while the launcher goes.
    worker.disconnect(this);
    // The job uses `run` and this object, and the worker's own destructor cancels without waiting,
    // so the members may go only after this returns.
    worker.wait();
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
    worker.start([this] { return run->run(); });
}

int PatcherApp::exec()
{
    // The worker's end arrives as an event, so even a run that ends at once is handled inside
    // exec(), where exit() takes effect.
    connect(this, &PatcherApp::finished, qApp, [](int code) { QCoreApplication::exit(code); });
    start();
    return QApplication::exec();
}

void PatcherApp::setStatus(const QString &text)
{
    emit statusShown(text);
}

void PatcherApp::addToProgBar(int bytes)
{
    // Scaled before the emit, so steps and maximums reach the bar in the order the run made them.
    emit progressAdded(progressScale.add(bytes));
}

void PatcherApp::setProgressMaximum(qint64 maximum)
{
    emit progressMaximumShown(progressScale.setMaximum(maximum));
}

void PatcherApp::showProgress()
{
    emit progressVisible(true);
}

void PatcherApp::hideProgress()
{
    emit progressVisible(false);
}

void PatcherApp::showError(const QString &message)
{
    emit errorShown(message);
}

} // namespace patcher

#include "moc_PatcherApp.cpp"
