#include "patcher/PatcherSequence.h"

#include "golf/shell/StreamGobbler.h"
#include "patcher/Index.h"
#include "patcher/InstalledVersion.h"
#include "patcher/LauncherScreens.h"
#include "patcher/Update.h"
#include "platform/InstallFolder.h"
#include "platform/InstallationSettings.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace patcher {

namespace {

bool hasSigningKey()
{
    return !platform::InstallationSettings::load().updatesPublicKey().isEmpty();
}

QString packageName(const Version &from, const Version &to)
{
    return from.toString() + QLatin1Char('-') + to.toString() + QStringLiteral(".upd");
}

void writeFailureLog(const QString &text)
{
    QDir().mkpath(platform::InstallFolder::logsFolder());
    QFile log(QDir(platform::InstallFolder::logsFolder()).filePath(QStringLiteral("errorlog2.txt")));
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        log.write(text.toUtf8());
}

// The kind of a failed fetch, as the error text names it.
QString kindOf(FetchOutcome outcome)
{
    switch (outcome) {
    case FetchOutcome::Verified:
        return QStringLiteral("DamagedFile");
    case FetchOutcome::NoKey:
        return QStringLiteral("NoKey");
    case FetchOutcome::Missing:
        return QStringLiteral("Missing");
    case FetchOutcome::Unreadable:
        return QStringLiteral("Unreadable");
    case FetchOutcome::Unreachable:
        return QStringLiteral("Unreachable");
    case FetchOutcome::TimedOut:
        return QStringLiteral("TimedOut");
    case FetchOutcome::ServerError:
        return QStringLiteral("ServerError");
    case FetchOutcome::CutShort:
        return QStringLiteral("CutShort");
    case FetchOutcome::TooLarge:
        return QStringLiteral("TooLarge");
    case FetchOutcome::NoSignature:
        return QStringLiteral("NoSignature");
    case FetchOutcome::BadSignature:
        return QStringLiteral("BadSignature");
    case FetchOutcome::Cancelled:
        return QStringLiteral("Cancelled");
    }
    return QStringLiteral("Failure");
}

} // namespace

PatcherSequence::PatcherSequence(LauncherScreens &shown, Pause waiting)
    : screens(shown)
    , pause(std::move(waiting))
{
}

int PatcherSequence::pauseMilliseconds()
{
    const QSettings ini(platform::InstallationSettings::defaultFile(), QSettings::IniFormat);
    bool number = false;
    const int seconds = ini.value(QStringLiteral("Updates/pauseSeconds")).toInt(&number);
    if (!number || seconds < 0 || seconds > 60)
        return 10000;
    return seconds * 1000;
}

QString PatcherSequence::connectionErrorText(const QString &failure)
{
    return QStringLiteral("Cannot connect to the internet, please check system internet settings/nError: ")
        + failure;
}

void PatcherSequence::chooseConnected(bool connected)
{
    choice.store(connected ? 1 : 0);
}

void PatcherSequence::cancel()
{
    cancelled.cancel();
}

void PatcherSequence::wait(int milliseconds)
{
    if (pause)
        pause(milliseconds);
    else
        cancelled.waitFor(milliseconds);
}

void PatcherSequence::applyChoice()
{
    const int chosen = choice.load();
    if (chosen >= 0)
        appProps.setInternetConnected(chosen == 1);
}

void PatcherSequence::saveProperties()
{
    applyChoice();
    choiceSaved = choice.load() >= 0;
    appProps.save();
    savedOnce = true;
}

StepResult PatcherSequence::installChain(UpdateSource::Origin origin)
{
    StepResult result;
    const bool local = origin == UpdateSource::Origin::UpdatesFolder;
    const Index index(origin, &cancelled);
    const VersionPtr installed = InstalledVersion::read();
    if (index.getLastFetch() != FetchOutcome::Verified || !index.getLastError().isEmpty()) {
        result.failed = true;
        result.indexFailed = true;
        result.failure = kindOf(index.getLastFetch()) + QStringLiteral(": ") + index.getLastError();
        return result;
    }
    if (index.isUpdateAvailable(*installed) >= 0) {
        screens.setProgressMaximum(index.getUpdatesSize(*installed));
        screens.showProgress();
    }
    // Each version is left once: a chain that comes back ends there.
    std::vector<Version> passed;
    VersionPtr current = installed;
    while (!cancelled.isCancelled()) {
        bool seen = false;
        for (const Version &version : passed)
            seen = seen || version.equals(*current);
        const qint32 size = index.isUpdateAvailable(*current);
        const VersionPtr next = index.getNewAfterUpdate(*current);
        if (seen || !next)
            break;
        passed.push_back(*current);
        Update update(current, next);
        update.setLocal(local);
        update.setCancellation(&cancelled);
        // A package that fails ends the step at the last complete one.
        if (!update.upload(packageName(*current, *next), &screens, size)) {
            result.failed = true;
            result.failure = update.getLastError();
            break;
        }
        if (cancelled.isCancelled())
            break;
        update.setFrame(&screens);
        if (update.installFiles(&screens) != InstallOutcome::Installed) {
            result.failed = true;
            result.failure = update.getLastError();
            break;
        }
        ++result.installed;
        current = update.getNewVersion();
    }
    return result;
}

void PatcherSequence::doLocalPatches()
{
    if (!hasSigningKey()) {
        qWarning() << "No update signing key: the Updates folder is left as it is";
        return;
    }
    const StepResult result = installChain(UpdateSource::Origin::UpdatesFolder);
    if (result.indexFailed) {
        qWarning().noquote() << "No local updates:" << result.failure;
        wait(pauseMilliseconds());
        return;
    }
    if (result.failed || cancelled.isCancelled()) {
        qWarning().noquote() << "The local updates stop:" << result.failure;
    } else {
        Index(UpdateSource::Origin::UpdatesFolder).removeAllLocalUpdates();
    }
    if (result.installed > 0)
        wait(pauseMilliseconds());
}

void PatcherSequence::doInternetPatches()
{
    if (!hasSigningKey()) {
        qWarning() << "No update signing key: the update server is not asked";
        return;
    }
    const StepResult result = installChain(UpdateSource::Origin::Server);
    if (result.failed && !cancelled.isCancelled()) {
        qWarning().noquote() << "The update server cannot be used:" << result.failure;
        screens.showError(connectionErrorText(result.failure));
        wait(pauseMilliseconds());
        return;
    }
    if (result.installed > 0)
        wait(pauseMilliseconds());
}

int PatcherSequence::run()
{
    appProps.load();
    {
        // One launcher installs at a time.
        QDir().mkpath(platform::InstallFolder::configFolder());
        QLockFile lock(platform::InstallFolder::configFile(QStringLiteral("launcher.lock")));
        // A lock is stale only when the launcher that made it has ended.
        lock.setStaleLockTime(0);
        bool locked = lock.tryLock(0);
        for (int waited = 0; !locked && waited < lockWait && !cancelled.waitFor(100); waited += 100)
            locked = lock.tryLock(0);
        if (!locked && !cancelled.isCancelled())
            qWarning() << "Another launcher holds the installation: no updates this time";
        if (locked && !cancelled.isCancelled())
            doLocalPatches();
        if (locked && !cancelled.isCancelled() && appProps.isInternetConnected()) {
            doInternetPatches();
            // A cancelled run writes nothing more.
            if (!cancelled.isCancelled())
                saveProperties();
        }
    }
    if (cancelled.isCancelled())
        return 2;
    screens.hideProgress();
    const int code = runApp();
    // A choice made after the save is saved now.
    if (savedOnce && !choiceSaved && choice.load() >= 0)
        saveProperties();
    return code;
}

int PatcherSequence::runApp()
{
    const QString logs = platform::InstallFolder::logsFolder();
    QDir().mkpath(logs);
    QFile log(QDir(logs).filePath(QStringLiteral("errorlog.txt")));
    // Without the log the program still starts, its output dropped.
    QIODevice *output = log.open(QIODevice::WriteOnly | QIODevice::Truncate) ? &log : nullptr;
    if (!output)
        qWarning().noquote() << "The main program's log cannot be written:" << log.errorString();

    QProcess process;
    const QString root = platform::InstallFolder::root();
    process.setProgram(QDir(root).filePath(QStringLiteral("fairvale")));
    process.setArguments({});
    process.setWorkingDirectory(root);
    process.setStandardInputFile(QProcess::nullDevice());
    golf::StreamGobbler errors(&process, QProcess::StandardError, QStringLiteral("ERROR"));
    golf::StreamGobbler lines(&process, QProcess::StandardOutput, QStringLiteral("OUTPUT"), output);
    errors.setParent(nullptr);
    lines.setParent(nullptr);
    errors.start();
    lines.start();

    QEventLoop loop;
    QObject::connect(&lines, &golf::StreamGobbler::finished, &loop, &QEventLoop::quit);
    process.start();
    if (!process.waitForStarted(-1)) {
        const QString failure = QStringLiteral("QProcess::FailedToStart: ") + process.errorString();
        qWarning().noquote() << failure;
        writeFailureLog(failure);
        return 1;
    }
    if (!lines.isFinished())
        loop.exec();
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) {
        const QString failure = QStringLiteral("QProcess::Crashed: ") + process.errorString();
        qWarning().noquote() << failure;
        writeFailureLog(failure);
        return 1;
    }
    const int code = process.exitCode();
    std::fprintf(stdout, "ExitValue: %d\n", code);
    std::fflush(stdout);
    log.close();
    return code;
}

} // namespace patcher
