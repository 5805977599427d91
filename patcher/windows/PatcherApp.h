#pragma once

#include "patcher/LauncherScreens.h"
#include "patcher/PatcherSequence.h"
#include "patcher/ProgressScale.h"
#include "platform/BackgroundThread.h"
#include "platform/Children.h"

#include <QObject>

#include <memory>

namespace patcher {

class InternetProblemWindow;
class LoaderWindow;

// The launcher: its two windows on the GUI thread and the run sequence on
// a thread of its own, each window change sent to the GUI thread as a
// signal.
// Closing the progress window hides both windows and cancels the run; no
// change the run still hands over is shown after that.
class PatcherApp : public QObject, private LauncherScreens
{
    Q_OBJECT

public:
    // `pause` as the sequence's; without one the pauses last their time
    // or until the run is cancelled.
    explicit PatcherApp(PatcherSequence::Pause pause = {});
    ~PatcherApp() override;

    // Runs the sequence in the application's event loop; the exit code.
    int exec();
    // Starts the sequence; finished(code) when it ends.
    void start();

    PatcherSequence &sequence() { return *run; }

signals:
    void finished(int exitCode);

    // The run's window changes, sent from its thread.
    void statusShown(const QString &text);
    void progressAdded(int step);
    void progressMaximumShown(int maximum);
    void progressVisible(bool visible);
    void errorShown(const QString &message);

private:
    friend struct platform::Children<PatcherApp>;

    LoaderWindow *loaderWindow() const { return loader.get(); }
    InternetProblemWindow *problemWindow() const { return problem.get(); }

    void setStatus(const QString &text) override;
    void addToProgBar(int bytes) override;
    void setProgressMaximum(qint64 maximum) override;
    void showProgress() override;
    void hideProgress() override;
    void showError(const QString &message) override;
    void place();
    void closeRequested();
    // Each window change is made on the GUI thread unless the run was
    // cancelled by then.
    void connectChanges();

    std::unique_ptr<LoaderWindow> loader;
    std::unique_ptr<InternetProblemWindow> problem;
    std::unique_ptr<PatcherSequence> run;
    // Ends with the main program's exit code.
    platform::BackgroundWork<int> worker;
    // Used on the run's thread only.
    ProgressScale progressScale;
};

} // namespace patcher
