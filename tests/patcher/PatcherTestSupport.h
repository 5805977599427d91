#pragma once

#include "patcher/LauncherScreens.h"
#include "patcher/UpdateProgress.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <vector>

namespace patchertest {

// A signing key pair made for one test run.
class SigningKey
{
public:
    SigningKey();

    QString publicKeyHex() const;
    QByteArray sign(const QByteArray &bytes) const;

private:
    unsigned char publicKey[32];
    unsigned char secretKey[64];
};

// A throwaway installation folder for one test: the staged folders of the
// build (Default, Config, Logs, Updates) or empty ones, with
// Config/installation.ini naming `key` as the update signing key.
class Installation
{
public:
    enum class Folders { Staged, Empty };

    explicit Installation(const SigningKey &key, Folders folders = Folders::Staged);
    ~Installation();
    Installation(const Installation &) = delete;
    Installation &operator=(const Installation &) = delete;

    QString path(const QString &relative) const;
    // Rewrites installation.ini: the key's line, then `more` (INI lines).
    void writeSettings(const QByteArray &more) const;
    // `bytes` as Updates/<name> with its signature beside it.
    void putSigned(const QString &name, const QByteArray &bytes) const;

    const SigningKey &key;

private:
    QTemporaryDir dir;
};

// The distribution's python3 serving a throwaway folder on a free loopback
// port, as the update server's /Downloads/updates/.
class FileServer
{
public:
    FileServer();
    ~FileServer();
    FileServer(const FileServer &) = delete;
    FileServer &operator=(const FileServer &) = delete;

    void put(const QString &name, const QByteArray &bytes) const;
    void putSigned(const SigningKey &key, const QString &name, const QByteArray &bytes) const;
    // The paths asked for since the last call, from the server's log.
    QStringList requests();
    // The installation settings' lines for this server, time-outs of 1 s.
    QByteArray settings() const;

    QTemporaryDir root;
    QProcess server;
    int port = 0;

private:
    QByteArray log;
};

// An HTTP server of the test's own on a free loopback port. It reads each
// request's headers, serves the files of `served` whole (found by the path's
// last segment) and leaves any other request to `otherwise`, which answers
// on the socket as the test needs (or not at all).
class ScriptedServer
{
public:
    using Answer = std::function<void(QTcpSocket &socket)>;

    ScriptedServer(std::map<QByteArray, QByteArray> served, Answer otherwise);
    ScriptedServer(const ScriptedServer &) = delete;
    ScriptedServer &operator=(const ScriptedServer &) = delete;

    quint16 port() const { return server.serverPort(); }
    // The last request's headers.
    QByteArray lastRequest;

private:
    void respond(QTcpSocket &socket);

    std::map<QByteArray, QByteArray> served;
    Answer otherwise;
    std::map<QTcpSocket *, QByteArray> requests;
    QTcpServer server;
};

// A file the reference classes wrote (tests/reference/patcher).
QByteArray fixture(const QString &name);
// The content the reference classes give their files: `count` bytes from
// `seed` on, step 7.
QByteArray fixtureContent(int count, int seed);

// A settings file the JDK wrote (tests/reference/golf).
QByteArray shellFixture(const QString &name);

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// Every entry below `root` as "path kind mode sha256", sorted: what an
// installation that was rolled back must leave as it found it.
QStringList listing(const QString &root);

// What the installation told the user.
class RecordingProgress : public patcher::UpdateProgress
{
public:
    void setStatus(const QString &text) override { statuses.push_back(text); }
    void addToProgBar(int bytes) override
    {
        value += bytes;
        bar.push_back(value);
    }

    std::vector<QString> statuses;
    std::vector<qint64> bar;
    qint64 value = 0;
};

// What the run sequence showed, in order.
class RecordingScreens : public patcher::LauncherScreens
{
public:
    void setStatus(const QString &text) override { statuses.push_back(text); }
    void addToProgBar(int bytes) override { value += bytes; }
    void setProgressMaximum(qint64 total) override { maximum = total; }
    void showProgress() override { events.push_back(QStringLiteral("show")); }
    void hideProgress() override { events.push_back(QStringLiteral("hide")); }
    void showError(const QString &message) override
    {
        events.push_back(QStringLiteral("error"));
        error = message;
    }

    std::vector<QString> statuses;
    std::vector<QString> events;
    QString error;
    qint64 maximum = -1;
    qint64 value = 0;
};

// Runs this thread's event loop, where a test's servers answer, until
// `done` or `milliseconds` have passed; false on the time-out.
bool serveUntil(const std::function<bool()> &done, int milliseconds);

} // namespace patchertest
