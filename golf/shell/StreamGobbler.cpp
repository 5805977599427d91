#include "golf/shell/StreamGobbler.h"

#include <QDebug>
#include <QFileDevice>
#include <QIODevice>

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

void StreamGobbler::start()
{
    if (!process)
        return;
    if (channel == QProcess::StandardOutput)
        connect(process, &QProcess::readyReadStandardOutput, this, &StreamGobbler::drain);
    else
        connect(process, &QProcess::readyReadStandardError, this, &StreamGobbler::drain);
    connect(process, &QProcess::finished, this, &StreamGobbler::end);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end();
    });
    drain();
}

void StreamGobbler::drain()
{
    // Started before its process, the gobbler has nothing to read until the
    // process is open.
    if (!process || done || !process->isOpen())
        return;
    partial += channel == QProcess::StandardOutput ? process->readAllStandardOutput()
                                                   : process->readAllStandardError();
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
    drain();
    if (!partial.isEmpty())
        writeLine(partial);
    partial.clear();
    if (auto *file = qobject_cast<QFileDevice *>(os); file && !file->flush())
        qWarning().noquote() << "The" << type << "stream could not be copied:" << file->errorString();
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
    if (os->write(bytes) < 0)
        qWarning().noquote() << "The" << type << "stream could not be copied:" << os->errorString();
}

} // namespace golf
