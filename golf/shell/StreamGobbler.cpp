#include "golf/shell/StreamGobbler.h"

#include "golf/shell/ShellLog.h"

#include <QDebug>
#include <QFileDevice>
#include <QIODevice>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace golf {

StreamGobbler::StreamGobbler(QProcess *started, QProcess::ProcessChannel drained, const QString &label)
    : StreamGobbler(started, drained, label, nullptr)
{
}

StreamGobbler::StreamGobbler(
    QProcess *started, QProcess::ProcessChannel drained, const QString &label, QIODevice *log)
    : QObject(started)
    , process(started)
    , channel(drained)
    , type(label)
    , os(log)
{
}

StreamGobbler::~StreamGobbler()
{
    closeWriteEnd();
    if (readEnd >= 0)
        ::close(readEnd);
}

void StreamGobbler::start()
{
    if (!process)
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) == 0) {
        readEnd = ends[0];
        writeEnd = ends[1];
        // Only this side waits for nothing: the writers block as usual.
        ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) | O_NONBLOCK);
        const int target = channel == QProcess::StandardOutput ? STDOUT_FILENO : STDERR_FILENO;
        const int source = writeEnd;
        // Runs in the child after the toolkit has set up its channels; the
        // other gobbler of the process chains its own.
        std::function<void()> before = process->childProcessModifier();
        process->setChildProcessModifier([before = std::move(before), source, target] {
            if (before)
                before();
            ::dup2(source, target);
        });
        notifier = new QSocketNotifier(qintptr(readEnd), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &StreamGobbler::drain);
        // The child holds its own copy: the channel ends when the child and
        // whatever it leaves behind have closed theirs.
        connect(process, &QProcess::started, this, &StreamGobbler::closeWriteEnd);
    } else {
        qCWarning(shellLog).noquote()
            << "The" << type << "stream is read until its process exits:" << strerror(errno);
        if (channel == QProcess::StandardOutput)
            connect(process, &QProcess::readyReadStandardOutput, this, &StreamGobbler::drain);
        else
            connect(process, &QProcess::readyReadStandardError, this, &StreamGobbler::drain);
        connect(process, &QProcess::finished, this, &StreamGobbler::end);
    }
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        closeWriteEnd();
        end();
    });
    drain();
}

void StreamGobbler::closeWriteEnd()
{
    if (writeEnd >= 0)
        ::close(writeEnd);
    writeEnd = -1;
}

void StreamGobbler::drain()
{
    // Started before its process, the gobbler has nothing to read until the
    // process is open.
    if (!process || done || !process->isOpen())
        return;
    if (readEnd < 0) {
        take(channel == QProcess::StandardOutput ? process->readAllStandardOutput()
                                                 : process->readAllStandardError());
        return;
    }
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(readEnd, buffer, sizeof buffer);
        if (got > 0) {
            take(QByteArray(buffer, qsizetype(got)));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // Every writer has closed it (or it broke): the stream has ended.
        end();
        return;
    }
}

void StreamGobbler::take(const QByteArray &bytes)
{
    partial += bytes;
    qsizetype lineEnd;
    while ((lineEnd = partial.indexOf('\n')) >= 0) {
        QByteArray line = partial.left(lineEnd);
        if (line.endsWith('\r'))
            line.chop(1);
        writeLine(line);
        partial.remove(0, lineEnd + 1);
    }
    // A line without an end in sight is passed on as far as it goes; a
    // last carriage return waits, as it may begin the line end.
    if (partial.size() > MaxPendingLine) {
        const qsizetype passed = partial.endsWith('\r') ? partial.size() - 1 : partial.size();
        write(partial.left(passed));
        partial.remove(0, passed);
    }
}

void StreamGobbler::end()
{
    if (done)
        return;
    if (readEnd < 0)
        drain();
    if (notifier)
        notifier->setEnabled(false);
    if (!partial.isEmpty())
        writeLine(partial);
    partial.clear();
    if (auto *file = qobject_cast<QFileDevice *>(os); file && !file->flush())
        qCWarning(shellLog).noquote()
            << "The" << type << "stream could not be copied:" << file->errorString();
    done = true;
    emit finished();
}

void StreamGobbler::writeLine(const QByteArray &line)
{
    write(line + '\n');
}

void StreamGobbler::write(const QByteArray &bytes)
{
    if (!os)
        return;
    // A file log is written through at once: a failure is there while the
    // process runs, and stays there if the copier is killed.
    auto *file = qobject_cast<QFileDevice *>(os);
    if (os->write(bytes) < 0 || (file && !file->flush()))
        qCWarning(shellLog).noquote() << "The" << type << "stream could not be copied:" << os->errorString();
}

} // namespace golf

#include "moc_StreamGobbler.cpp"
