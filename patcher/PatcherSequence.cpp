#include "patcher/PatcherSequence.h"

#include "golf/shell/StreamGobbler.h"
#include "patcher/Index.h"
#include "patcher/InstallJournal.h"
#include "patcher/InstalledVersion.h"
#include "patcher/LauncherFiles.h"
#include "patcher/LauncherLog.h"
#include "patcher/LauncherScreens.h"
#include "patcher/PosixFile.h"
#include "patcher/Update.h"
#include "platform/InstallFolder.h"
#include "platform/InstallationSettings.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace patcher {

namespace {

const QString SettingsFile = QStringLiteral("Config/appProps.cfg");

bool hasSigningKey()
{
    return !platform::InstallationSettings::load().updatesPublicKey().isEmpty();
}

QString packageName(const Version &from, const Version &to)
{
    return from.toString() + QLatin1Char('-') + to.toString() + QStringLiteral(".upd");
}

// The kind of a failed fetch, as the error text names it; a file fetched
// whole and signed that holds no index is a damaged file.
QString kindOf(FetchCause cause)
{
    switch (cause) {
    case FetchCause::Done:
        return QStringLiteral("DamagedFile");
    case FetchCause::NoKey:
        return QStringLiteral("NoKey");
    case FetchCause::Missing:
        return QStringLiteral("Missing");
    case FetchCause::Unreadable:
        return QStringLiteral("Unreadable");
    case FetchCause::Unreachable:
        return QStringLiteral("Unreachable");
    case FetchCause::TimedOut:
        return QStringLiteral("TimedOut");
    case FetchCause::TooSlow:
        return QStringLiteral("TooSlow");
    case FetchCause::ServerError:
    case FetchCause::NotOnServer:
        return QStringLiteral("ServerError");
    case FetchCause::CutShort:
        return QStringLiteral("CutShort");
    case FetchCause::TooLarge:
        return QStringLiteral("TooLarge");
    case FetchCause::NoSignature:
        return QStringLiteral("NoSignature");
    case FetchCause::BadSignature:
        return QStringLiteral("BadSignature");
    case FetchCause::Cancelled:
        return QStringLiteral("Cancelled");
    case FetchCause::NotStored:
        return QStringLiteral("NotStored");
    }
    return QStringLiteral("Failure");
}

// The fetch cause that a package fetched whole and signed but not loaded
// amounts to; Done for a load failure of its own (refused, not read): its
// kind is then a damaged file and its step cause a refusal.
FetchCause asFetchCause(PackageLoadCause cause)
{
    switch (cause) {
    case PackageLoadCause::NotStored:
        return FetchCause::NotStored;
    case PackageLoadCause::Unreadable:
        return FetchCause::Unreadable;
    case PackageLoadCause::Done:
    case PackageLoadCause::NotFetched:
    case PackageLoadCause::NotRead:
    case PackageLoadCause::Refused:
        break;
    }
    return FetchCause::Done;
}

// The kind of a package fetched whole and signed but not loaded.
QString kindOf(PackageLoadCause cause)
{
    return kindOf(asFetchCause(cause));
}

// What a package's failed fetch was.
StepCause loadFailure(FetchCause cause)
{
    switch (cause) {
    case FetchCause::Unreachable:
    case FetchCause::TimedOut:
    case FetchCause::TooSlow:
    case FetchCause::ServerError:
    case FetchCause::NotOnServer:
    case FetchCause::CutShort:
    case FetchCause::TooLarge:
        return StepCause::Network;
    case FetchCause::Missing:
    case FetchCause::Unreadable:
    case FetchCause::Cancelled:
        return StepCause::NotLoadable;
    case FetchCause::NotStored:
        // The installation's disk, not the network.
        return StepCause::Install;
    case FetchCause::Done:
    case FetchCause::NoKey:
    case FetchCause::NoSignature:
    case FetchCause::BadSignature:
        break;
    }
    return StepCause::Refused;
}

// What a package's failed load after its fetch was.
StepCause loadFailure(PackageLoadCause cause)
{
    return loadFailure(asFetchCause(cause));
}

// Where a step's failure goes besides the console: a refusal and a failed
// installation are logged with their reason.
void reportFailure(const char *step, const StepOutcome &outcome)
{
    qCWarning(launcherLog).noquote() << step << outcome.detail();
    switch (outcome.cause()) {
    case StepCause::Network:
    case StepCause::Refused:
    case StepCause::IndexRefused:
    case StepCause::Install:
    case StepCause::VersionFile:
        LauncherFiles::writeReadBackLog(outcome.detail());
        break;
    case StepCause::Done:
    case StepCause::Index:
    case StepCause::NotLoadable:
        break;
    }
}

// Whether `later` comes after `earlier`.
bool above(const Version &later, const Version &earlier)
{
    if (later.getVersion() != earlier.getVersion())
        return later.getVersion() > earlier.getVersion();
    if (later.getRelease() != earlier.getRelease())
        return later.getRelease() > earlier.getRelease();
    return later.getPatch() > earlier.getPatch();
}

// The lock a launcher takes while it removes a stale lock, left by one
// ended meanwhile; removed unless a live launcher holds it.
void removeLeftRemovalLock(const QString &lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath + QStringLiteral(".rmlock"));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.constData());
    ::close(fd);
}

// The installation settings hold the signing key and the pauses: what
// stands in their place instead of a file is named.
void reportUnreadSettings()
{
    const QString refused
        = platform::InstallationSettings::unreadReason(platform::InstallationSettings::defaultFile());
    if (!refused.isEmpty())
        LauncherFiles::report(QStringLiteral("Config/installation.ini"),
            refused + QStringLiteral(": the installation settings are not read"));
}

// A launcher that may not write the installation cannot finish one that
// was ended half-way; the program then runs on what that left.
void reportUnfinished()
{
    const QString journal = LauncherFiles::onDisk(InstallJournal::FileName);
    if (!PosixFile::exists(journal))
        return;
    qCWarning(launcherLog).noquote() << QStringLiteral(
        "The installation is unfinished: an update was ended half-way (%1). A start by a user who may "
        "write the installation will undo the half-installed package and install it again at the next "
        "start connected to the internet.")
                                            .arg(journal);
}

} // namespace

PatcherSequence::PatcherSequence(LauncherScreens &shown, Pause waiting)
    : screens(shown)
    , pause(std::move(waiting))
{
}

int PatcherSequence::pauseMilliseconds()
{
    // Read only where the installation settings are: a pipe there would
    // block the launcher.
    if (!platform::InstallationSettings::unreadReason(platform::InstallationSettings::defaultFile()).isEmpty()
        || !PosixFile::exists(platform::InstallationSettings::defaultFile()))
        return 10000;
    const QSettings ini(platform::InstallationSettings::defaultFile(), QSettings::IniFormat);
    bool number = false;
    const int seconds = ini.value(QStringLiteral("Updates/pauseSeconds")).toInt(&number);
    if (!number || seconds < 0 || seconds > 60)
        return 10000;
    return seconds * 1000;
}

QString PatcherSequence::lockWaitText(int seconds)
{
    return QStringLiteral("Another launcher is updating this installation: this one waits %1 s more for it")
        .arg(seconds);
}

QString PatcherSequence::connectionErrorText(const QString &failure)
{
    return QStringLiteral("Cannot connect to the internet, please check system internet settings\nError: ")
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
    savedOnce = true;
    // The record itself would write through a link.
    if (!LauncherFiles::refused(SettingsFile, LauncherFiles::Holds::File))
        appProps.save();
}

StepReport PatcherSequence::installChain(UpdateSource::Origin origin)
{
    StepReport result;
    const bool local = origin == UpdateSource::Origin::UpdatesFolder;
    const FetchResult<QByteArray> fetched = Index::fetch(origin, &cancelled);
    const Index index(origin, fetched);
    const VersionPtr installed = InstalledVersion::read();
    if (const IndexOutcome &read = index.getLastRead(); !read) {
        const bool refused
            = fetched.cause() == FetchCause::NoSignature || fetched.cause() == FetchCause::BadSignature;
        result.outcome = { refused ? StepCause::IndexRefused : StepCause::Index,
            kindOf(fetched.cause()) + QStringLiteral(": ")
                + (refused ? QStringLiteral("the update index is not signed by this installation's key: ")
                           : QString())
                + read.detail() };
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
        // A step back (or in place) would be installed again at every start.
        if (!above(*next, *current)) {
            result.outcome = { StepCause::Refused,
                QStringLiteral("Refused: the index leads from %1 to %2, which is no later version")
                    .arg(current->toDotString(), next->toDotString()) };
            break;
        }
        passed.push_back(*current);
        Update update(current, next);
        update.setLocal(local);
        update.setCancellation(&cancelled);
        // A package that fails ends the step at the last complete one.
        const QString name = packageName(*current, *next);
        const FetchResult<CheckedPackage> package = update.fetch(name, &screens, size);
        if (!package) {
            result.outcome = { loadFailure(package.cause()),
                kindOf(package.cause()) + QStringLiteral(": ") + package.detail() };
            break;
        }
        if (const LoadOutcome loaded = update.load(*package, name, &screens); !loaded) {
            result.outcome = { loadFailure(loaded.cause()),
                kindOf(loaded.cause()) + QStringLiteral(": ") + loaded.detail() };
            break;
        }
        if (cancelled.isCancelled())
            break;
        update.setFrame(&screens);
        const InstallOutcome outcome = update.installFiles(&screens);
        if (!outcome) {
            result.outcome
                = { outcome.cause() == PackageInstallCause::VersionNotWritten ? StepCause::VersionFile
                                                                              : StepCause::Install,
                      QStringLiteral("InstallFailed: ") + outcome.detail() };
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
        qCWarning(launcherLog) << "No update signing key: the Updates folder is left as it is";
        wait(pauseMilliseconds());
        return;
    }
    // A linked Updates folder would be read and emptied outside.
    if (LauncherFiles::refused(QStringLiteral("Updates/index.idx"))) {
        wait(pauseMilliseconds());
        return;
    }
    const StepReport result = installChain(UpdateSource::Origin::UpdatesFolder);
    const StepOutcome &outcome = result.outcome;
    if (outcome.cause() == StepCause::Index || outcome.cause() == StepCause::IndexRefused) {
        qCWarning(launcherLog).noquote() << "No local updates:" << outcome.detail();
        if (outcome.cause() == StepCause::IndexRefused)
            LauncherFiles::writeReadBackLog(outcome.detail());
        wait(pauseMilliseconds());
        return;
    }
    if (!outcome || cancelled.isCancelled())
        reportFailure("The local updates stop:", outcome);
    else
        Index(UpdateSource::Origin::UpdatesFolder).removeAllLocalUpdates();
    if (result.installed > 0 || !outcome)
        wait(pauseMilliseconds());
}

void PatcherSequence::doInternetPatches()
{
    if (!hasSigningKey()) {
        qCWarning(launcherLog) << "No update signing key: the update server is not asked";
        return;
    }
    const StepReport result = installChain(UpdateSource::Origin::Server);
    const StepOutcome &outcome = result.outcome;
    if (cancelled.isCancelled())
        return;
    switch (outcome.cause()) {
    case StepCause::IndexRefused:
        // A tampered or broken server would stop every update unseen.
        LauncherFiles::writeReadBackLog(outcome.detail());
        [[fallthrough]];
    case StepCause::Index:
    case StepCause::VersionFile:
        qCWarning(launcherLog).noquote() << "The update server cannot be used:" << outcome.detail();
        screens.showError(connectionErrorText(outcome.detail()));
        wait(pauseMilliseconds());
        return;
    case StepCause::Network:
        // A package the server does not give is no lost connection: the
        // window's box would turn every later update off.
    case StepCause::NotLoadable:
    case StepCause::Refused:
    case StepCause::Install:
        // Not the network's fault: nothing for the user to tick.
        reportFailure("The update server's packages stop:", outcome);
        break;
    case StepCause::Done:
        break;
    }
    if (result.installed > 0)
        wait(pauseMilliseconds());
}

int PatcherSequence::run()
{
    if (LauncherFiles::refusal(SettingsFile, LauncherFiles::Holds::File).isEmpty())
        appProps.load();
    reportUnreadSettings();
    // A linked Config folder or lock would put the lock outside; a folder
    // or a pipe there is no lock a launcher holds, and would be waited on.
    const QString lockFile = QStringLiteral("Config/launcher.lock");
    if (LauncherFiles::refused(lockFile, LauncherFiles::Holds::File)) {
        qCWarning(launcherLog) << "The installation's lock cannot be taken: no updates this time";
    } else {
        // One launcher installs at a time.
        QDir().mkpath(platform::InstallFolder::configFolder());
        const QString lockPath = LauncherFiles::onDisk(lockFile);
        QLockFile lock(lockPath);
        // A lock is stale only when the launcher that made it has ended.
        lock.setStaleLockTime(0);
        // A folder the launcher may not write holds no lock of another's:
        // the updates are skipped at once.
        const QByteArray configFolder = QFile::encodeName(platform::InstallFolder::configFolder());
        QString unwritable;
        if (::access(configFolder.constData(), W_OK) != 0)
            unwritable = PosixFile::errorText();
        // A left removal lock would keep a stale lock from being removed.
        const auto tryLock = [&lock, &lockPath] {
            removeLeftRemovalLock(lockPath);
            return lock.tryLock(0);
        };
        bool locked = unwritable.isEmpty() && tryLock();
        // The wait is shown, and how much of it is left, each second.
        const auto showWait = [this](int waited) {
            if (waited == 0)
                screens.showProgress();
            if (waited % 1000 == 0)
                screens.setStatus(lockWaitText((lockWait - waited + 999) / 1000));
        };
        for (int waited = 0; !locked && unwritable.isEmpty() && waited < lockWait
             && (showWait(waited), !cancelled.waitFor(100));
             waited += 100) {
            if (lock.error() != QLockFile::LockFailedError) {
                unwritable = lock.error() == QLockFile::PermissionError
                    ? QStringLiteral("permission denied")
                    : QStringLiteral("the lock cannot be made");
                break;
            }
            locked = tryLock();
        }
        if (!locked && unwritable.isEmpty() && lock.error() != QLockFile::LockFailedError)
            unwritable = QStringLiteral("the lock cannot be made");
        if (!unwritable.isEmpty()) {
            qCWarning(launcherLog).noquote() << "The installation cannot be written (" + unwritable
                    + QStringLiteral("): no updates this time");
            reportUnfinished();
        } else if (!locked && !cancelled.isCancelled())
            qCWarning(launcherLog) << "Another launcher holds the installation: no updates this time";
        // An installation a launcher ended half-way is finished or undone
        // before anything reads the installation.
        if (locked)
            InstallJournal::recover();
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
    const QString logName = QStringLiteral("Logs/errorlog.txt");
    // The last session's log stays beside the new one: the cause of a crash
    // is still there after the next start.
    const QString previousName = QStringLiteral("Logs/errorlog-previous.txt");
    if (QFileInfo::exists(LauncherFiles::onDisk(logName))
        && !LauncherFiles::refused(logName, LauncherFiles::Holds::File)
        && !LauncherFiles::refused(previousName, LauncherFiles::Holds::File)
        && ::rename(QFile::encodeName(LauncherFiles::onDisk(logName)).constData(),
               QFile::encodeName(LauncherFiles::onDisk(previousName)).constData())
            != 0)
        qCWarning(launcherLog).noquote()
            << "The last session's log cannot be kept:" << PosixFile::errorText();
    const LauncherFileResult<int> logHandle = LauncherFiles::openTruncated(logName);
    QFile log;
    // Without the log the program still starts, its output dropped.
    QIODevice *output = logHandle && log.open(*logHandle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
        ? &log
        : nullptr;
    if (!output) {
        if (logHandle)
            ::close(*logHandle);
        qCWarning(launcherLog).noquote() << "The main program's log cannot be written:" << logHandle.detail();
    }

    QProcess process;
    const QString root = platform::InstallFolder::root();
    process.setProgram(QDir(root).filePath(QStringLiteral("fairvale")));
    process.setArguments({});
    process.setWorkingDirectory(root);
    process.setStandardInputFile(QProcess::nullDevice());
    // The program's warnings (a failed connection's cause, say) go to its
    // error stream: the log keeps them beside its output lines.
    golf::StreamGobbler errors(&process, QProcess::StandardError, QStringLiteral("ERROR"), output);
    golf::StreamGobbler lines(&process, QProcess::StandardOutput, QStringLiteral("OUTPUT"), output);
    errors.setParent(nullptr);
    lines.setParent(nullptr);
    errors.start();
    lines.start();

    QEventLoop loop;
    const auto quitOnceBothEnded = [&] {
        if (lines.isFinished() && errors.isFinished())
            loop.quit();
    };
    QObject::connect(&lines, &golf::StreamGobbler::finished, &loop, quitOnceBothEnded);
    QObject::connect(&errors, &golf::StreamGobbler::finished, &loop, quitOnceBothEnded);
    process.start();
    if (!process.waitForStarted(-1)) {
        const QString failure = QStringLiteral("QProcess::FailedToStart: ") + process.errorString();
        qCWarning(launcherLog).noquote() << failure;
        LauncherFiles::writeFailureLog(failure);
        return 1;
    }
    if (!lines.isFinished() || !errors.isFinished())
        loop.exec();
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) {
        const QString failure = QStringLiteral("QProcess::Crashed: ") + process.errorString();
        qCWarning(launcherLog).noquote() << failure;
        LauncherFiles::writeFailureLog(failure);
        return 1;
    }
    const int code = process.exitCode();
    std::fprintf(stdout, "ExitValue: %d\n", code);
    std::fflush(stdout);
    log.close();
    return code;
}

} // namespace patcher
