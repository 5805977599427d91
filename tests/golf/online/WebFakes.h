#pragma once

#include "golf/online/WebPublishProgress.h"
#include "golf/online/WebSiteCreate.h"
#include "golf/online/WebStatements.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <map>
#include <mutex>

namespace webtest {

// Everything a run shows, in order, as text: "status: ...", "item: 0..3",
// "value: 1", "total: 20", "errors: ...", "running: true".
class RecordingProgress : public golf::WebPublishProgress
{
public:
    void setStatus(const QString &text) override;
    void setItemRange(int min, int max) override;
    void setItemValue(int value) override;
    void setTotalValue(int value) override;
    void setErrors(const QString &text) override;
    void setRunning(bool running) override;
    bool isInterrupted() const override { return interrupt; }

    QStringList log() const;
    // Adds a line of the test's own to the log.
    void note(const QString &line);
    QString status() const;
    QString errors() const;

    // Called with each status text before it is logged.
    std::function<void(const QString &)> onStatus;
    bool interrupt = false;

private:
    mutable std::mutex mutex;
    QStringList entries;
    QString lastStatus;
    QString lastErrors;
};

// A database that keeps what it is sent: "begin", "empty T", "insert T n",
// "commit", "rollback"; and the rows per table.
class RecordingStatements : public golf::WebStatements
{
public:
    golf::WebStatementOutcome begin() override;
    golf::WebStatementOutcome empty(const QString &table) override;
    golf::WebStatementOutcome insert(const QString &table, const golf::WebRows &rows) override;
    golf::WebStatementOutcome commit() override;
    void rollback() override;
    bool isLost() const override { return false; }
    QStringList nonTransactional(const QStringList &) override { return {}; }

    QStringList calls;
    // When set, each call goes into this log too, as "sql: ...".
    RecordingProgress *alongside = nullptr;
    // Called once the commit is recorded.
    std::function<void()> onCommit;
    std::map<QString, golf::WebRows> rows;
    // Inserts into this table are refused, and so are those with a row
    // holding this value.
    QString refuse;
    QVariant refuseValue;

private:
    void record(const QString &call);
};

// A run over the recording database (none: the connection is refused).
class RecordedRun : public golf::WebSiteCreate
{
public:
    RecordedRun(
        const golf::GolfFile &file, golf::WebPublishProgress &progress, RecordingStatements *statements);

protected:
    Opened openConnection() override;

private:
    RecordingStatements *statements;
};

// Small plain pictures standing for the skin's.
golf::WebDefaultPictures defaultPictures();

} // namespace webtest
