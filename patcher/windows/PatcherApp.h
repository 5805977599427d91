#pragma once

#include "patcher/LauncherScreens.h"
#include "patcher/PatcherSequence.h"

#include <QObject>

#include <memory>

class QThread;

namespace patcher {

class InternetProblemWindow;
class LoaderWindow;

// The launcher: its two windows on the GUI thread and the run sequence on
// a thread of its own, each window change handed over to the GUI thread.
class PatcherApp : public QObject, private LauncherScreens
{
    Q_OBJECT

public:
    PatcherApp();
    ~PatcherApp() override;

    // Runs the sequence in the application's event loop; the exit code.
    int exec();
    // Starts the sequence; finished(code) when it ends.
    void start();

    LoaderWindow *loaderWindow() const { return loader.get(); }
    InternetProblemWindow *problemWindow() const { return problem.get(); }
    PatcherSequence &sequence() { return *run; }

signals:
    void finished(int exitCode);

private:
    void setStatus(const QString &text) override;
    void addToProgBar(int bytes) override;
    void setProgressMaximum(qint64 maximum) override;
    void showProgress() override;
    void hideProgress() override;
    void showError(const QString &message) override;
    void place();

    std::unique_ptr<LoaderWindow> loader;
    std::unique_ptr<InternetProblemWindow> problem;
    std::unique_ptr<PatcherSequence> run;
    QThread *worker = nullptr;
    double progressScale = 1.0;
};

} // namespace patcher
