#pragma once

#include "golf/shell/ApplicationProperties.h"
#include "patcher/Cancellation.h"
#include "patcher/UpdateSource.h"
#include "patcher/Version.h"
#include "platform/Outcome.h"

#include <QString>

#include <atomic>
#include <functional>

namespace patcher {

class LauncherScreens;

// Why an update step stopped before the end of its chain.
enum class StepCause {
    Done,
    // The index could not be fetched or read.
    Index,
    // The index's signature is missing or refused.
    IndexRefused,
    // A package's download failed on its way from the server.
    Network,
    // A package file is not there or cannot be read.
    NotLoadable,
    // A package's signature or content is refused.
    Refused,
    // A package could not be installed.
    Install,
    // Config/version.vs could not be written for a package.
    VersionFile,
};
// The detail is the failure's kind and message.
using StepOutcome = platform::Outcome<StepCause>;

// How one update step ended, and the packages it installed before that,
// which count whether it failed or not.
struct StepReport
{
    int installed = 0;
    StepOutcome outcome;
};

// The launcher's run: the local and the Internet update step, saving the
// settings and starting the main program. Runs on one thread of its own;
// everything it shows goes through `screens`, and `pause` waits (the
// window paints meanwhile); without one a pause waits until its time is up
// or the run is cancelled.
class PatcherSequence
{
public:
    using Pause = std::function<void(int milliseconds)>;

    explicit PatcherSequence(LauncherScreens &screens, Pause pause = {});

    // The whole sequence; the launcher's exit code: the main program's, 1
    // when it could not be started or watched, 2 after a cancel.
    int run();

    void doLocalPatches();
    void doInternetPatches();
    // Starts fairvale beside the launcher and waits for it; its exit code.
    int runApp();

    // The chain of packages from the installed version; the Updates folder
    // or the server.
    StepReport installChain(UpdateSource::Origin origin);

    // The error window's OK: connected unless the box was ticked. Safe
    // from any thread; the sequence saves it.
    void chooseConnected(bool connected);
    // The progress window was closed: a download in progress ends, a
    // package not yet committed is rolled back, nothing more is written
    // and the main program is not started. Safe from any thread.
    void cancel();
    bool isCancelled() const { return cancelled.isCancelled(); }

    // How long the run waits for another launcher's lock on the
    // installation before it starts the main program without updates.
    void setLockWait(int milliseconds) { lockWait = milliseconds; }
    static constexpr int DefaultLockWait = 60000;

    const golf::ApplicationProperties &properties() const { return appProps; }

    // [Updates] pauseSeconds of the installation settings (0 to 60) in
    // milliseconds; 10,000 without one.
    static int pauseMilliseconds();
    static QString connectionErrorText(const QString &failure);
    // The progress window's status while another launcher holds the
    // installation, with the `seconds` this one still waits.
    static QString lockWaitText(int seconds);

private:
    void applyChoice();
    void saveProperties();
    void wait(int milliseconds);

    golf::ApplicationProperties appProps { golf::ApplicationProperties::Settings::Defaults };
    LauncherScreens &screens;
    Pause pause;
    // -1 none, 0 not connected, 1 connected.
    std::atomic<int> choice { -1 };
    Cancellation cancelled;
    int lockWait = DefaultLockWait;
    bool savedOnce = false;
    bool choiceSaved = false;
};

} // namespace patcher
