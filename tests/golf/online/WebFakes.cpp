/*
 * Keeps what a publishing run shows and sends as text and rows, so that a test can check it
 * without a server. The run receives its database through openConnection, which wraps the test's
 * RecordingStatements in a borrowed forwarder; accepted calls end up in its call list and its rows
 * per table. The progress log is guarded by a mutex because tests read it from one thread while a
 * run may write it from another. When a progress log is set alongside the statements, SQL calls
 * and shown texts share one list, which fixes their order relative to each other.
 */
#include "WebFakes.h"

#include <algorithm>

namespace webtest {

using namespace golf;

void RecordingProgress::setStatus(const QString &text)
{
    // Runs before the lock is taken, so the callback may itself call note() or log(); std::mutex
    // is not recursive, and doing so under the lock would hang.
    if (onStatus)
        onStatus(text);
    const std::lock_guard lock(mutex);
    entries << QStringLiteral("status: ") + text;
    lastStatus = text;
}

void RecordingProgress::setItemRange(int min, int max)
{
    const std::lock_guard lock(mutex);
    entries << QStringLiteral("item: %1..%2").arg(min).arg(max);
}

void RecordingProgress::setItemValue(int value)
{
    const std::lock_guard lock(mutex);
    entries << QStringLiteral("value: %1").arg(value);
}

void RecordingProgress::setTotalValue(int value)
{
    const std::lock_guard lock(mutex);
    entries << QStringLiteral("total: %1").arg(value);
}

void RecordingProgress::setErrors(const QString &text)
{
    const std::lock_guard lock(mutex);
    entries << QStringLiteral("errors: ") + text;
    lastErrors = text;
}

void RecordingProgress::setRunning(bool running)
{
    const std::lock_guard lock(mutex);
    entries << QStringLiteral("running: ") + (running ? QStringLiteral("true") : QStringLiteral("false"));
}

QStringList RecordingProgress::log() const
{
    const std::lock_guard lock(mutex);
    return entries;
}

void RecordingProgress::note(const QString &line)
{
    const std::lock_guard lock(mutex);
    entries << line;
}

QString RecordingProgress::status() const
{
    const std::lock_guard lock(mutex);
    return lastStatus;
}

QString RecordingProgress::errors() const
{
    const std::lock_guard lock(mutex);
    return lastErrors;
}

void RecordingStatements::record(const QString &call)
{
    calls << call;
    if (alongside)
        alongside->note(QStringLiteral("sql: ") + call);
}

WebStatementOutcome RecordingStatements::begin()
{
    record(QStringLiteral("begin"));
    return {};
}

WebStatementOutcome RecordingStatements::empty(const QString &table)
{
    // Rows already kept for the table stay, as they do on rollback, so a second run over the same
    // object adds to them.
    record(QStringLiteral("empty ") + table);
    return {};
}

WebStatementOutcome RecordingStatements::insert(const QString &table, const WebRows &sent)
{
    // As the server's side: an empty batch sends nothing.
    if (sent.empty())
        return {};
    // An unset refuseValue is an invalid QVariant; without this test it could match rows that hold
    // an invalid value themselves.
    const bool refusedValue = refuseValue.isValid()
        && std::any_of(
            sent.begin(), sent.end(), [&](const WebRow &row) { return row.contains(refuseValue); });
    // A refusal returns before anything is recorded, so neither the call list nor the rows show
    // the attempt.
    if (table == refuse || refusedValue)
        return { WebStatementCause::Refused, QStringLiteral("refused") };
    record(QStringLiteral("insert %1 %2").arg(table).arg(sent.size()));
    WebRows &kept = rows[table];
    kept.insert(kept.end(), sent.begin(), sent.end());
    return {};
}

WebStatementOutcome RecordingStatements::commit()
{
    record(QStringLiteral("commit"));
    if (onCommit)
        onCommit();
    return {};
}

void RecordingStatements::rollback()
{
    record(QStringLiteral("rollback"));
}

RecordedRun::RecordedRun(const GolfFile &file, WebPublishProgress &progress, RecordingStatements *recording)
    : WebSiteCreate(file, QStringLiteral("127.0.0.1"), QStringLiteral("web"), QStringLiteral("secret"),
        progress, defaultPictures(), platform::InstallationSettings())
    , statements(recording)
{
}

namespace {

// Hands the test's recording database to the run without giving it away.
class BorrowedStatements : public WebStatements
{
public:
    explicit BorrowedStatements(WebStatements &to)
        : to(to)
    {
    }
    WebStatementOutcome begin() override { return to.begin(); }
    WebStatementOutcome empty(const QString &t) override { return to.empty(t); }
    WebStatementOutcome insert(const QString &t, const WebRows &r) override { return to.insert(t, r); }
    WebStatementOutcome commit() override { return to.commit(); }
    void rollback() override { to.rollback(); }
    bool isLost() const override { return to.isLost(); }
    QStringList nonTransactional(const QStringList &t) override { return to.nonTransactional(t); }

private:
    WebStatements &to;
};

QImage webFakeImage(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Without statements the run sees a refused login; otherwise it owns just the wrapper, and the
// recording, which must outlive the run, can still be read afterwards.
RecordedRun::Opened RecordedRun::openConnection()
{
    if (!statements)
        return { WebStatementCause::NotOpened, QStringLiteral("Access denied") };
    return Opened(std::make_unique<BorrowedStatements>(*statements));
}

WebDefaultPictures defaultPictures()
{
    // The four sizes differ, so a picture read back from a table shows by its size which default
    // it was.
    return { webFakeImage(40, 30, qRgb(200, 170, 0)), webFakeImage(20, 10, qRgb(0, 0, 200)),
        webFakeImage(83, 100, qRgb(128, 128, 128)), webFakeImage(16, 16, qRgb(0, 128, 0)) };
}

} // namespace webtest
