// Draining a started process's output channels.

#include "golf/shell/StreamGobbler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs `script` under /bin/sh with a gobbler on each channel; what each
// copied.
struct Drained
{
    QByteArray output;
    QByteArray error;
    // Stays false when the time limit ends the drain before both channels have finished.
    bool bothFinished = false;
};

// Warnings the toolkit printed while the last drain ran.
QStringList warnings;

// The toolkit takes a plain function as its message handler, which cannot capture anything, so the
// warnings go to the list above. Messages of other kinds are dropped.
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

// Event loops and timers need an application object. It is made once and never deleted, and argc
// and argv are static because the application keeps referring to them for as long as it lives.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "shell_tests";
    static char *argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Connects and starts both gobblers before the process, then runs an event loop until each has
// finished or the time limit passes. The logs write straight into the result's byte arrays.
Drained drain(const QString &script, bool keepError = true)
{
    ensureApplication();

    Drained drained;
    QBuffer outLog(&drained.output);
    QBuffer errLog(&drained.error);
    outLog.open(QIODevice::WriteOnly);
    errLog.open(QIODevice::WriteOnly);
    QProcess process;
    auto *out
        = new golf::StreamGobbler(&process, QProcess::StandardOutput, QStringLiteral("OUTPUT"), &outLog);
    // Without keepError this gobbler has no log, so the result's error text stays empty whatever
    // the script writes.
    auto *err = keepError
        ? new golf::StreamGobbler(&process, QProcess::StandardError, QStringLiteral("ERROR"), &errLog)
        : new golf::StreamGobbler(&process, QProcess::StandardError, QStringLiteral("ERROR"));
    warnings.clear();
    // Installed only around the run; the handler before it is put back so that later messages go
    // where they did.
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    QEventLoop loop;
    int finished = 0;
    for (auto *gobbler : { out, err }) {
        // Connected before the gobbler starts, so an early finish is counted too. The loop must
        // wait for the second signal, since either channel can end first.
        QObject::connect(gobbler, &golf::StreamGobbler::finished, &loop, [&] {
            if (++finished == 2)
                loop.quit();
        });
        gobbler->start();
    }
    process.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), script });
    // After 20 seconds the loop ends anyway, so a drain that hangs shows up as a failed check
    // instead of blocking the run.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    qInstallMessageHandler(previous);
    drained.bothFinished = out->isFinished() && err->isFinished();
    // Nothing left behind in the process's own buffers.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(process.readAllStandardError().isEmpty());
    return drained;
}

} // namespace

TEST(StreamGobbler, CopiesEveryLineOfEachChannelToItsLog)
{
    const Drained d = drain(QStringLiteral("printf 'one\\ntwo\\r\\n'; printf 'bad\\n' >&2; printf 'last'"));
    EXPECT_TRUE(d.bothFinished);
    // The carriage return before the second newline is dropped, and "last", which the script
    // leaves without a newline, is given one.
    EXPECT_EQ(d.output, QByteArray("one\ntwo\nlast\n"));
    EXPECT_EQ(d.error, QByteArray("bad\n"));
    // Started before the process, a gobbler reads nothing until it is open.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST(StreamGobbler, AProcessThatWritesNothingLeavesTheLogEmpty)
{
    // The exit code of 3 must not matter: both channels still end and both drains finish.
    const Drained d = drain(QStringLiteral("exit 3"));
    EXPECT_TRUE(d.bothFinished);
    EXPECT_TRUE(d.output.isEmpty());
    EXPECT_TRUE(d.error.isEmpty());
}

TEST(StreamGobbler, WithoutALogEverythingIsReadAndNothingKept)
{
    // Far more than a pipe holds: the process would block if nobody read.
    const Drained d = drain(QStringLiteral("head -c 300000 /dev/zero | tr '\\\\0' x >&2; echo done"), false);
    EXPECT_TRUE(d.bothFinished);
    // The shell reaches its echo only after the pipeline before it has ended, so this line shows
    // that all 300000 bytes were taken off the error channel.
    EXPECT_EQ(d.output, QByteArray("done\n"));
    EXPECT_TRUE(d.error.isEmpty());
}

TEST(StreamGobbler, ALineWithoutAnEndIsPassedOnInBoundedPieces)
{
    static int argc = 1;
    static char name[] = "shell_tests";
    static char *argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);

    QByteArray copied;
    QBuffer log(&copied);
    log.open(QIODevice::WriteOnly);
    QProcess process;
    auto *out = new golf::StreamGobbler(&process, QProcess::StandardOutput, QStringLiteral("OUTPUT"), &log);
    QEventLoop loop;
    QObject::connect(out, &golf::StreamGobbler::finished, &loop, &QEventLoop::quit);
    out->start();
    // Looked at between the reads, whenever the loop is idle.
    qsizetype mostPending = 0;
    // An interval of 0 fires whenever the loop has no other events to handle, so the pending size
    // is sampled many times while the data arrives.
    QTimer watch;
    QObject::connect(
        &watch, &QTimer::timeout, &loop, [&] { mostPending = std::max(mostPending, out->pendingSize()); });
    watch.start(0);
    process.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"),
            QStringLiteral("head -c 300000 /dev/zero | tr '\\0' x; printf '\\r\\nend'") });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    // Stops here if the time limit ended the loop, since the checks below need the whole output.
    ASSERT_TRUE(out->isFinished());
    // The unbroken line has 300000 bytes, so a gobbler that waited for its end would hold far more
    // than the limit allows.
    EXPECT_LE(mostPending, golf::StreamGobbler::MaxPendingLine);
    // The pieces must join without newlines between them: 300000 x, one newline for the carriage
    // return and newline pair, then "end" with a newline added.
    EXPECT_EQ(copied, QByteArray(300000, 'x') + "\nend\n");
}

TEST(StreamGobbler, ALateWriterTheProcessLeavesBehindIsDrainedAndLives)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString alive = dir.filePath(QStringLiteral("alive"));
    // The process forks a writer and exits at once; the writer writes on
    // each channel after the process is gone, then notes that no write
    // killed it.
    const QString script = QStringLiteral("( sleep 1; echo late; echo late-error >&2; sleep 0.2; "
                                          "echo last; touch '%1' ) & echo early")
                               .arg(alive);
    // The background writer inherits both channels, so they stay open after the shell exits and
    // close about 1.2 seconds after the start. A gobbler that stopped when the process exited
    // would keep only "early".
    const Drained d = drain(script);
    EXPECT_TRUE(d.bothFinished);
    EXPECT_EQ(d.output, QByteArray("early\nlate\nlast\n"));
    EXPECT_EQ(d.error, QByteArray("late-error\n"));
    // Its last step ran, after the channels' end.
    EXPECT_TRUE(QFileInfo::exists(alive));
}

TEST(StreamGobbler, AProcessThatCannotStartEndsBothDrains)
{
    static int argc = 1;
    static char name[] = "shell_tests";
    static char *argv[] = { name, nullptr };
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    QProcess process;
    // No logs are given, because only the finished state matters when nothing can be written.
    auto *out = new golf::StreamGobbler(&process, QProcess::StandardOutput, QStringLiteral("OUTPUT"));
    auto *err = new golf::StreamGobbler(&process, QProcess::StandardError, QStringLiteral("ERROR"));
    out->start();
    err->start();
    process.start(QStringLiteral("/no/such/program"), {});
    process.waitForFinished(1000);
    // No event loop runs in this test, so events still queued are delivered here before the states
    // are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(out->isFinished());
    EXPECT_TRUE(err->isFinished());
}

TEST(StreamGobbler, AFileLogHoldsEachLineWhileTheProcessRuns)
{
    ensureApplication();
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The script loops until this file exists, so the test decides when the process may write its
    // second line.
    const QString go = dir.filePath(QStringLiteral("go"));
    QFile log(dir.filePath(QStringLiteral("errorlog.txt")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    QProcess process;
    auto *err = new golf::StreamGobbler(&process, QProcess::StandardError, QStringLiteral("ERROR"), &log);
    err->start();
    // The process writes a line, then waits until the line is read back from
    // the file on disk.
    process.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"),
            QStringLiteral("echo failed >&2; while [ ! -e '%1' ]; do sleep 0.05; done; echo ended >&2")
                .arg(go) });
    // Opens the file afresh on each call, so it sees only what has reached the file and not what
    // the log object may still be buffering.
    const auto onDisk = [&] {
        QFile written(log.fileName());
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    };
    QEventLoop loop;
    QTimer poll;
    // Opening the file for writing is enough to create it, which lets the script leave its loop,
    // write "ended" and exit. If the first line never arrives, the file is never made and the time
    // limit ends the wait.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (onDisk() == "failed\n" && !QFileInfo::exists(go))
            QFile(go).open(QIODevice::WriteOnly);
    });
    QObject::connect(err, &golf::StreamGobbler::finished, &loop, &QEventLoop::quit);
    poll.start(20);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(QFileInfo::exists(go)) << "the line was not in the file while the process ran";
    EXPECT_TRUE(err->isFinished());
    process.waitForFinished();
    // The log is still open and the test has not flushed it, so both lines must have got there
    // through the gobbler.
    EXPECT_EQ(onDisk(), QByteArray("failed\nended\n"));
}
