/*
 * Hands a web address to the desktop's opener as a separate process and looks after that process
 * until it is finished. open() first has the address judged, then opens the output log, attaches a
 * reader to each of the two output channels, connects the failure and clean-up handlers and only
 * then starts the process. It does not wait: logging and deletion happen later through signals, so
 * the handlers carry a copy of the launcher. Failures to start and to open the output log both go
 * through logFailure().
 */
#include "golf/screens/courses/WebBrowserLaunch.h"

#include "golf/screens/courses/CoursesLog.h"
#include "golf/shell/StreamGobbler.h"
#include "platform/PlainFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMetaEnum>

#include <memory>

#include <unistd.h>

namespace golf {

const QString WebBrowserLaunch::OPENER = QStringLiteral("xdg-open");

namespace {

// A log is written only into a plain file at its name or a new one: never
// through a link, into a device or a pipe, and opening it never waits.
bool openLog(QFile &log, const QString &path, QString *refused = nullptr)
{
    const platform::PlainFileResult<int> created = platform::PlainFile::create(path);
    if (created && log.open(*created, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
        return true;
    QString why = created.detail();
    // The descriptor passes to the QFile only when its open() succeeds. On this path it still
    // belongs to this function, so it is closed here or it would leak, and the reason is worded
    // here because the creation itself did not fail.
    if (created) {
        ::close(*created);
        why = QStringLiteral("cannot write %1").arg(path);
    }
    if (refused)
        *refused = why;
    return false;
}

} // namespace

WebBrowserLaunch::WebBrowserLaunch(QString folder, Starter start)
    : logFolder(std::move(folder))
    , starter(std::move(start))
{
    // An empty std::function tests false and would throw when called, so the default argument is
    // replaced here with a plain QProcess::start().
    if (!starter) {
        starter = [](QProcess &process, const QString &program, const QStringList &arguments) {
            process.start(program, arguments);
        };
    }
}

QString WebBrowserLaunch::outputLog() const
{
    return QDir(logFolder).filePath(QStringLiteral("errorlog5.txt"));
}

QString WebBrowserLaunch::failureLog() const
{
    return QDir(logFolder).filePath(QStringLiteral("errorlog3.txt"));
}

void WebBrowserLaunch::logFailure(const QString &kind, const QString &message) const
{
    // The line reads kind, colon, reason, for example "FileError: cannot write" followed by the
    // path.
    const QString text = kind + QStringLiteral(": ") + message;
    qCWarning(coursesLog).noquote() << "The web browser could not be started:" << text;
    QFile log;
    // A failure to write the log itself is ignored.
    if (openLog(log, failureLog()))
        log.write(text.toUtf8() + '\n');
}

WebBrowserLaunch::Launch WebBrowserLaunch::open(const QString &address) const
{
    Launch launch;
    launch.verdict = WebAddressRules::check(address);
    if (launch.verdict != WebAddressRules::Verdict::Openable)
        return launch;
    const QString page = WebAddressRules::openable(address);

    // The process has no parent, so nothing but the deleteLater() calls below frees it. The log
    // file is its child and goes with it.
    auto *process = new QProcess;
    auto *output = new QFile(process);
    // Without a log the browser is still launched: the reason is recorded and the reader of
    // standard output gets a null file.
    if (QString refused; !openLog(*output, outputLog(), &refused)) {
        logFailure(QStringLiteral("FileError"), refused);
        output->deleteLater();
        output = nullptr;
    }
    auto *errors = new StreamGobbler(process, QProcess::StandardError, QStringLiteral("ERROR"));
    auto *lines = new StreamGobbler(process, QProcess::StandardOutput, QStringLiteral("OUTPUT"), output);
    if (output)
        QObject::connect(lines, &StreamGobbler::finished, output, [output] { output->close(); });
    // The caller's launcher may be gone by the time an error is signalled, so the handler keeps
    // its own copy rather than this.
    const WebBrowserLaunch self = *this;
    QObject::connect(
        process, &QProcess::errorOccurred, process, [self, process](QProcess::ProcessError error) {
            // valueToKey() gives null for a value the enum does not name, hence the fallback text
            // below.
            const char *kind = QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error);
            self.logFailure(QString::fromLatin1(kind ? kind : "ProcessError"), process->errorString());
            // Nothing ran, so the process is deleted here without waiting for the channels. For
            // other errors deletion is left to the two readers; asking twice does no harm.
            if (error == QProcess::FailedToStart)
                process->deleteLater();
        });
    // The process object goes when both channels have ended, which may be
    // after the process itself: what it left behind may still write.
    auto ended = std::make_shared<int>(0);
    // Both handlers share one counter: the first channel to end makes it 1, the second makes it 2
    // and deletes the process, in whichever order they end.
    for (StreamGobbler *gobbler : { errors, lines }) {
        QObject::connect(gobbler, &StreamGobbler::finished, process, [process, ended] {
            if (++*ended == 2)
                process->deleteLater();
        });
    }
    errors->start();
    lines->start();
    // This comes after the connections and the readers' start, since a failure may be signalled
    // from within the call itself.
    starter(*process, OPENER, { page });
    launch.process = process;
    return launch;
}

} // namespace golf
