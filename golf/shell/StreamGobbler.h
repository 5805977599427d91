#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

class QIODevice;

namespace golf {

// Drains one output channel of a started process to its end, so that the
// process never blocks on a full pipe, copying each line (followed by the
// line separator) to a log when one is given and dropping it otherwise. A
// last line without a line end is copied with one. A line longer than
// MaxPendingLine is copied on in pieces as it arrives, so that the pending
// text stays bounded whatever the process writes. The log stays open: its
// owner closes it after finished().
class StreamGobbler : public QObject
{
    Q_OBJECT

public:
    // Neither starts draining. `type` labels the stream ("ERROR", "OUTPUT").
    StreamGobbler(QProcess *process, QProcess::ProcessChannel channel, const QString &type);
    StreamGobbler(QProcess *process, QProcess::ProcessChannel channel, const QString &type, QIODevice *os);

    // Reads everything the channel receives until the process ends (or
    // fails to start); call before the process is started.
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
    void end();
    void writeLine(const QByteArray &line);
    void write(const QByteArray &bytes);

    QPointer<QProcess> process;
    QProcess::ProcessChannel channel;
    QString type;
    QIODevice *os = nullptr;
    QByteArray partial;
    bool done = false;
};

} // namespace golf
