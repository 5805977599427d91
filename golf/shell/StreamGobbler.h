#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

class QIODevice;
class QSocketNotifier;

namespace golf {

// Drains one output channel of a started process to its end, so that the
// process never blocks on a full pipe, copying each line (followed by the
// line separator) to a log when one is given and dropping it otherwise (a
// file log is flushed after each line, so it holds every line as it comes). A
// last line without a line end is copied with one. A line longer than
// MaxPendingLine is copied on in pieces as it arrives, so that the pending
// text stays bounded whatever the process writes. The log stays open: its
// owner closes it after finished().
//
// The channel is a pipe of the gobbler's own, given to the process in place
// of the toolkit's, so that it ends when every writer has closed it: a child
// the process leaves behind keeps writing into the log after the process
// itself has exited. The owner keeps the process object until finished().
class StreamGobbler : public QObject
{
    Q_OBJECT

public:
    // Neither starts draining. `type` labels the stream ("ERROR", "OUTPUT").
    StreamGobbler(QProcess *process, QProcess::ProcessChannel channel, const QString &type);
    StreamGobbler(QProcess *process, QProcess::ProcessChannel channel, const QString &type, QIODevice *os);
    ~StreamGobbler() override;

    // Reads everything written to the channel until its last writer closes
    // it (or the process fails to start); call before the process is
    // started.
    void start();

    // The most bytes of an unfinished line kept while its end is awaited.
    static constexpr qsizetype MaxPendingLine = 64 * 1024;

    const QString &getType() const { return type; }
    bool isFinished() const { return done; }
    // The bytes of the unfinished line kept now.
    qsizetype pendingSize() const { return partial.size(); }

signals:
    // The channel is drained to its end and the log flushed.
    void finished();

private:
    void drain();
    void take(const QByteArray &bytes);
    void end();
    void closeWriteEnd();
    void writeLine(const QByteArray &line);
    void write(const QByteArray &bytes);

    QPointer<QProcess> process;
    QProcess::ProcessChannel channel;
    QString type;
    QIODevice *os = nullptr;
    QByteArray partial;
    // The pipe's ends; -1 once closed. Without a pipe of its own the
    // toolkit's channel is drained until the process exits.
    int readEnd = -1;
    int writeEnd = -1;
    QSocketNotifier *notifier = nullptr;
    bool done = false;
};

} // namespace golf
