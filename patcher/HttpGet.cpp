/*
 * Fetches one http address over a plain socket, blocking the caller in a local event loop while
 * socket, timer and cancel signals drive the transfer. Arriving bytes go through readAvailable(),
 * which moves through the stages: lines go to takeLine() and body pieces to keep(), which stores
 * them in memory or in the sink descriptor. The first reason to stop is recorded in ending and
 * later ones are ignored; outcome() then turns it, with the status and stage, into a body or a
 * failure. An object serves one run, since its state is never reset.
 */
#include "patcher/HttpGet.h"

#include "patcher/Cancellation.h"
#include "patcher/LauncherFiles.h"
#include "patcher/PosixFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace patcher {

namespace {

// A GET that gave no body.
FetchResult<HttpBody> failed(FetchCause cause, const QString &detail)
{
    return { cause, detail };
}

// What an answer's status line and headers may take together: more is
// refused as soon as it comes, so that endless headers are never gathered.
constexpr qint64 MaxHeaderBytes = 64 * 1024;
// A chunk's size line, extensions included.
constexpr qint64 MaxChunkLineBytes = 1024;

// The GET httpGet() makes; once.
class HttpGet
{
public:
    HttpGet(const QString &address, qint64 maxBytes, int connectMs, int readMs, int totalMs,
        const Cancellation *cancel, int sink)
        : address(address)
        , maxBytes(maxBytes)
        , connectMs(connectMs)
        , readMs(readMs)
        , totalMs(totalMs)
        , cancel(cancel)
        , sink(sink)
    {
    }

    // Sets up the signals first, then connects and waits. Everything the lambdas capture is local
    // to this call and outlives the loop.
    FetchResult<HttpBody> run()
    {
        if (!QCoreApplication::instance())
            return failed(
                FetchCause::Unreachable, QStringLiteral("%1: no event loop to wait on").arg(address));
        const QUrl url(address);
        QTcpSocket socket;
        socket.setReadBufferSize(UpdateSource::ReadBufferBytes);

        QEventLoop loop;
        // Keeps the first reason: a socket error that follows a time-out, for example, does not
        // replace it.
        const auto stop = [&](Ending why) {
            if (ending == Ending::None)
                ending = why;
            loop.quit();
        };
        // Limits the transfer as a whole and is never restarted, so a server that sends a little
        // at a time cannot hold the call open beyond totalMs.
        QTimer whole;
        whole.setSingleShot(true);
        QObject::connect(&whole, &QTimer::timeout, &loop,
            [&] { stop(connected ? Ending::TooSlow : Ending::Unreachable); });
        // One timer serves three waits in turn: connecting, receiving the headers, and each pause
        // between reads of the body.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop,
            [&] { stop(connected ? Ending::TimedOut : Ending::Unreachable); });
        QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] {
            connected = true;
            QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
            // port() is -1 when the address names none; the Host header then leaves it out, and
            // the connection uses 80.
            if (url.port() >= 0)
                host += ':' + QByteArray::number(url.port());
            QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
            if (target.isEmpty())
                target = "/";
            if (url.hasQuery())
                target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
            // The bytes as signed: an encoded body is refused, not unpacked.
            socket.write("GET " + target + " HTTP/1.1\r\nHost: " + host
                + "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n");
            // Replaces the connect time-out. Until the headers are whole nothing restarts it, so
            // they have readMs in all.
            timer.start(readMs);
        });
        QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
            // Reading comes before the timer test because this very read may complete the headers.
            const bool ended = !readAvailable(socket);
            // The headers must come whole within the read time-out; after
            // them, each read starts it again.
            if (headersWhole)
                timer.start(readMs);
            if (ended)
                loop.quit();
        });
        QObject::connect(&socket, &QTcpSocket::disconnected, &loop, [&] {
            // What came before the close is still there to read.
            readAvailable(socket);
            loop.quit();
        });
        // A close by the server is not a failure by itself: a body without a declared length ends
        // that way, and outcome() judges it.
        QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                return; // disconnected follows
            socketError = socket.errorString();
            // Before the connection stands, the error means the server was not reached, a failed
            // host lookup included.
            stop(connected ? Ending::Failed : Ending::Refused);
        });
        if (cancel) {
            // Delivered on this thread's loop, whichever thread cancels.
            QObject::connect(cancel, &Cancellation::cancelled, &loop, [&] { stop(Ending::Cancelled); });
            // Tested after connecting the signal, so a cancel that falls between the two is not
            // missed. If it is already set, the loop is not entered and no connection is made.
            if (cancel->isCancelled())
                ending = Ending::Cancelled;
        }
        if (url.scheme() != QLatin1String("http") || url.host().isEmpty())
            return failed(FetchCause::Unreachable, QStringLiteral("%1: not an http address").arg(address));
        if (ending == Ending::None) {
            timer.start(connectMs);
            whole.start(totalMs);
            socket.connectToHost(url.host(), quint16(url.port(80)));
            loop.exec();
        }
        // A disconnected signal raised here finds ending already set, so no further bytes are
        // taken.
        socket.abort();
        return outcome();
    }

private:
    // None after the loop means the connection closed before another reason was recorded. Done
    // means the parser reached the end, or a status other than 200 made the body pointless.
    enum class Ending {
        None,
        Unreachable,
        Refused,
        Failed,
        TimedOut,
        TooSlow,
        TooLarge,
        HeadersTooLarge,
        BadAnswer,
        Encoded,
        Cancelled,
        NotStored,
        Done
    };
    // The usual path is StatusLine, Headers, Body. A chunked answer instead goes round ChunkLine,
    // Chunk and ChunkEnd until a size of 0 leads to Trailer.
    enum class Stage { StatusLine, Headers, Body, ChunkLine, Chunk, ChunkEnd, Trailer };

    // With a sink, body stays empty, so the bytes written are counted instead.
    qint64 bodySize() const { return sink >= 0 ? written : body.size(); }

    // Takes what the socket holds; false once the transfer has ended.
    bool readAvailable(QTcpSocket &socket)
    {
        while (ending == Ending::None && socket.bytesAvailable() > 0) {
            if (stage == Stage::Body || stage == Stage::Chunk) {
                // Takes no more than what remains of the chunk or declared length; what follows a
                // chunk must be left for the line reader. A body without a length is read as it
                // comes.
                qint64 wanted = std::min<qint64>(socket.bytesAvailable(), UpdateSource::ReadBufferBytes);
                if (stage == Stage::Chunk || length >= 0)
                    wanted = std::min(wanted, left);
                if (!keep(socket.read(wanted)))
                    return false;
                continue;
            }
            // A line, read no further than its end nor past its room.
            const bool inHeaders
                = stage == Stage::StatusLine || stage == Stage::Headers || stage == Stage::Trailer;
            // Status line, headers and trailer share one allowance: after 65000 bytes, 536 of the
            // 65536 remain. A chunk line has its own allowance, starting anew with each line.
            const qint64 room = inHeaders ? MaxHeaderBytes - headerBytes : MaxChunkLineBytes - line.size();
            if (room <= 0) {
                end(inHeaders ? Ending::HeadersTooLarge : Ending::BadAnswer);
                return false;
            }
            // Peeking finds the line's end without consuming what follows. With "\r\nABC" waiting
            // at the end of the headers, two bytes are read and ABC stays for the body.
            const QByteArray ahead = socket.peek(std::min(room, socket.bytesAvailable()));
            const qsizetype lineEnd = ahead.indexOf('\n');
            const QByteArray piece = socket.read(lineEnd >= 0 ? lineEnd + 1 : ahead.size());
            line += piece;
            if (inHeaders)
                headerBytes += piece.size();
            // An unfinished line stays in the member and is continued when more bytes arrive.
            if (!line.endsWith('\n'))
                continue;
            // Trimming removes the carriage return, so the blank line that ends the headers
            // becomes empty text.
            const QByteArray text = line.trimmed();
            line.clear();
            if (!takeLine(text))
                return false;
        }
        return ending == Ending::None;
    }

    void end(Ending why)
    {
        if (ending == Ending::None)
            ending = why;
    }

    // Handles one complete line for the current stage and moves to the next stage; false means
    // that ending has been set.
    bool takeLine(const QByteArray &text)
    {
        switch (stage) {
        case Stage::StatusLine: {
            const QList<QByteArray> parts = text.split(' ');
            bool number = false;
            // "HTTP/1.1 200 OK" gives 200. A line without a second part gives an empty value,
            // which fails as a number.
            status = parts.value(1).toInt(&number);
            if (!parts.value(0).startsWith("HTTP/1.") || !number) {
                end(Ending::BadAnswer);
                return false;
            }
            stage = Stage::Headers;
            return true;
        }
        case Stage::Headers:
            if (!text.isEmpty()) {
                // Lines with no name before a colon are passed over. Names are stored in lower
                // case, so header() must be asked in lower case.
                const qsizetype colon = text.indexOf(':');
                if (colon > 0)
                    headers.emplace_back(text.left(colon).trimmed().toLower(), text.mid(colon + 1).trimmed());
                return true;
            }
            return headersEnded();
        case Stage::ChunkLine: {
            bool number = false;
            // The size is hexadecimal and may be followed by extensions: "1a;x=y" gives 26.
            left = text.split(';').value(0).trimmed().toLongLong(&number, 16);
            if (!number || left < 0) {
                end(Ending::BadAnswer);
                return false;
            }
            stage = left == 0 ? Stage::Trailer : Stage::Chunk;
            return true;
        }
        // The line break after a chunk's data arrives here as a line of its own, ahead of the next
        // size.
        case Stage::ChunkEnd:
            stage = Stage::ChunkLine;
            return true;
        // Trailer fields are dropped; the blank line after them ends the answer.
        case Stage::Trailer:
            if (!text.isEmpty())
                return true;
            end(Ending::Done);
            return false;
        // Lines are not read in these stages; the cases only complete the switch.
        case Stage::Body:
        case Stage::Chunk:
            break;
        }
        return true;
    }

    // Returns the first header of that name, or an empty array if there is none.
    QByteArray header(const char *name) const
    {
        for (const auto &[key, value] : headers) {
            if (key == name)
                return value;
        }
        return {};
    }

    // Decides from the status and headers how the body is delimited: by chunks, by a declared
    // length, or by the close of the connection.
    bool headersEnded()
    {
        headersWhole = true;
        // The body of such an answer is not read; outcome() reports the status.
        if (status != 200) {
            end(Ending::Done);
            return false;
        }
        const QByteArray encoding = header("content-encoding").toLower();
        if (!encoding.isEmpty() && encoding != "identity") {
            encoded = QString::fromLatin1(encoding);
            end(Ending::Encoded);
            return false;
        }
        // Chunked goes before any content-length, which is then not looked at: length stays -1 and
        // keep() alone enforces the cap.
        if (header("transfer-encoding").toLower().contains("chunked")) {
            stage = Stage::ChunkLine;
            return true;
        }
        const QByteArray declared = header("content-length");
        if (!declared.isEmpty()) {
            bool number = false;
            length = declared.toLongLong(&number);
            if (!number || length < 0) {
                end(Ending::BadAnswer);
                return false;
            }
            // A declared size over the cap is refused before a byte of the body is stored.
            if (length > maxBytes) {
                end(Ending::TooLarge);
                return false;
            }
            left = length;
        }
        stage = Stage::Body;
        // No piece would ever arrive to make keep() end an empty body, so it is ended here.
        if (length == 0) {
            end(Ending::Done);
            return false;
        }
        return true;
    }

    // A piece of the body, up to one byte past the cap.
    bool keep(const QByteArray &piece)
    {
        left -= piece.size();
        // The one extra byte shows that the cap was passed. With a cap of 100 and 90 held, a piece
        // of 20 is cut to 11; 101 is over 100, so the transfer ends as too large.
        const QByteArray kept = piece.left(std::max<qint64>(maxBytes + 1 - bodySize(), 0));
        if (sink < 0) {
            body += kept;
        } else if (!PosixFile::writeAll(sink, kept.constData(), kept.size())) {
            // The text is taken at once, before later system calls can change errno.
            notStored = PosixFile::errorText();
            end(Ending::NotStored);
            return false;
        } else {
            written += kept.size();
        }
        if (bodySize() > maxBytes) {
            end(Ending::TooLarge);
            return false;
        }
        // A finished chunk leads on to its closing line, while a finished declared body ends the
        // transfer.
        if (stage == Stage::Chunk && left == 0)
            stage = Stage::ChunkEnd;
        else if (stage == Stage::Body && length >= 0 && left == 0) {
            end(Ending::Done);
            return false;
        }
        return true;
    }

    // Runs after the loop. Endings that are failures return from the switch; None and Done still
    // need the status and the completeness of the body checked.
    FetchResult<HttpBody> outcome()
    {
        switch (ending) {
        case Ending::Unreachable:
            return failed(FetchCause::Unreachable,
                QStringLiteral("%1: no connection within %2 ms").arg(address).arg(connectMs));
        case Ending::Refused:
            return failed(FetchCause::Unreachable, QStringLiteral("%1: %2").arg(address, socketError));
        case Ending::Failed:
            // Once the headers have arrived the answer was cut short; before that the server
            // counts as unreachable.
            return failed(headersWhole ? FetchCause::CutShort : FetchCause::Unreachable,
                QStringLiteral("%1: %2").arg(address, socketError));
        case Ending::TimedOut:
            if (!headersWhole)
                return failed(FetchCause::TimedOut,
                    QStringLiteral("%1: headers not received whole within %2 ms").arg(address).arg(readMs));
            return failed(FetchCause::TimedOut,
                QStringLiteral("%1: nothing received for %2 ms").arg(address).arg(readMs));
        case Ending::TooSlow:
            if (!headersWhole)
                return failed(FetchCause::TooSlow,
                    QStringLiteral("%1: headers not received whole within %2 ms").arg(address).arg(totalMs));
            return failed(FetchCause::TooSlow,
                QStringLiteral("%1: not received whole within %2 ms").arg(address).arg(totalMs));
        case Ending::HeadersTooLarge:
            return failed(FetchCause::TooLarge,
                QStringLiteral("%1: headers not received whole within %2 bytes")
                    .arg(address)
                    .arg(MaxHeaderBytes));
        case Ending::BadAnswer:
            return failed(FetchCause::ServerError, QStringLiteral("%1: not an HTTP answer").arg(address));
        case Ending::Encoded:
            return failed(
                FetchCause::ServerError, QStringLiteral("%1: sent encoded (%2)").arg(address, encoded));
        case Ending::TooLarge:
            return failed(
                FetchCause::TooLarge, QStringLiteral("%1: larger than %2 bytes").arg(address).arg(maxBytes));
        case Ending::Cancelled:
            return failed(FetchCause::Cancelled, QStringLiteral("%1: cancelled").arg(address));
        case Ending::NotStored:
            return failed(FetchCause::NotStored,
                QStringLiteral("%1: cannot write %2: %3")
                    .arg(address, LauncherFiles::onDisk(QString::fromLatin1(UpdateSource::DownloadFile)),
                        notStored));
        case Ending::None:
        case Ending::Done:
            break;
        }
        if (headersWhole && status != 200) {
            return failed(status == 404 ? FetchCause::NotOnServer : FetchCause::ServerError,
                QStringLiteral("%1: the server answered %2").arg(address).arg(status));
        }
        // The connection closed: whole only when the answer said where it ends there.
        if (ending != Ending::Done) {
            if (!headersWhole)
                return failed(FetchCause::CutShort,
                    QStringLiteral("%1: Connection closed before the headers ended").arg(address));
            // With 300 of 500 declared bytes the body is cut short, and so is a chunked one that
            // never reached its end. Only a body with neither length nor chunks may end by
            // closing.
            if (length >= 0 || stage != Stage::Body)
                return failed(FetchCause::CutShort,
                    length >= 0 ? QStringLiteral("%1: Connection closed: %2 of %3 bytes received")
                                      .arg(address)
                                      .arg(bodySize())
                                      .arg(length)
                                : QStringLiteral("%1: Connection closed within a chunk").arg(address));
        }
        // The second value is true when only the close marked the end, so the caller knows the
        // length was never confirmed. With a sink the body here is empty.
        return HttpBody { body, ending != Ending::Done };
    }

    QString address;
    qint64 maxBytes;
    int connectMs;
    int readMs;
    int totalMs;
    const Cancellation *cancel;
    // A descriptor to write the body to, or negative to gather it in memory. It stays the
    // caller's: nothing here closes it.
    int sink;
    qint64 written = 0;
    QString notStored;
    QString socketError;
    Ending ending = Ending::None;
    Stage stage = Stage::StatusLine;
    bool connected = false;
    bool headersWhole = false;
    int status = 0;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    qint64 headerBytes = 0;
    QByteArray line;
    // The body's declared length (-1 for none), and what is left of it or of the chunk.
    qint64 length = -1;
    // Counts down in keep(); it means nothing for a body without a declared length.
    qint64 left = 0;
    QString encoded;
    QByteArray body;
};

} // namespace

// Blocks until the transfer ends, though other events of this thread are still handled meanwhile.
// A fresh object is made for each call.
FetchResult<HttpBody> httpGet(const QString &address, qint64 maxBytes, int connectMs, int readMs, int totalMs,
    const Cancellation *cancel, int sink)
{
    return HttpGet(address, maxBytes, connectMs, readMs, totalMs, cancel, sink).run();
}

} // namespace patcher
