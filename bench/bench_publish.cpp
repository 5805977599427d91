// Publishing a whole society to a web account: the society of 600 players,
// 30 courses, 5,808 cards and 150 competitions (photo-society.glf, written by
// the reference classes) copied into the tables of a loopback MariaDB server
// that this program starts with tests/db/mariadb-fixture.sh and stops at
// its end. Goal: 3 s a run. The rows, the insert statements and those of
// them prepared anew in a run are counters.

#include "golf/online/WebAccountDatabase.h"
#include "golf/online/WebPublishProgress.h"
#include "golf/online/WebSiteCreate.h"
#include "golf/shell/GolfFile.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const QString publishServerDir = QStringLiteral(FV_BENCH_MARIADB_DIR);

bool runFixture(const QString &action)
{
    QProcess fixture;
    fixture.setProcessChannelMode(QProcess::ForwardedChannels);
    fixture.start(QStringLiteral("bash"), { QStringLiteral(FV_MARIADB_FIXTURE), action, publishServerDir });
    return fixture.waitForFinished(300000) && fixture.exitStatus() == QProcess::NormalExit
        && fixture.exitCode() == 0;
}

QString webIniFile()
{
    return publishServerDir + QStringLiteral("/webaccount.ini");
}

// The run's progress, kept quiet; the errors for the report.
class QuietProgress : public golf::WebPublishProgress
{
public:
    void setStatus(const QString &text) override { status = text; }
    void setItemRange(int, int) override { }
    void setItemValue(int) override { }
    void setTotalValue(int) override { }
    void setErrors(const QString &text) override { errors = text; }
    void setRunning(bool) override { }
    bool isInterrupted() const override { return false; }

    QString status;
    QString errors;
};

struct PublishCounts
{
    qint64 rows = 0;
    qint64 statements = 0;
    qint64 prepared = 0;
};

// The web account's session, counting the rows it is given and the
// statements that carried them.
class CountingStatements : public golf::WebStatements
{
public:
    CountingStatements(std::unique_ptr<golf::WebAccountDatabase> session, PublishCounts &into)
        : db(std::move(session))
        , counts(into)
    {
    }
    ~CountingStatements() override
    {
        counts.statements += db->statementsSent();
        counts.prepared += db->statementsPrepared();
    }

    golf::WebStatementOutcome begin() override { return db->begin(); }
    golf::WebStatementOutcome empty(const QString &table) override { return db->empty(table); }
    golf::WebStatementOutcome insert(const QString &table, const golf::WebRows &rows) override
    {
        counts.rows += qint64(rows.size());
        return db->insert(table, rows);
    }
    golf::WebStatementOutcome commit() override { return db->commit(); }
    void rollback() override { db->rollback(); }
    bool isLost() const override { return db->isLost(); }
    QStringList nonTransactional(const QStringList &tables) override { return db->nonTransactional(tables); }

private:
    std::unique_ptr<golf::WebAccountDatabase> db;
    PublishCounts &counts;
};

// A web account that takes every row and keeps none: the run's own share.
class DiscardingStatements : public golf::WebStatements
{
public:
    explicit DiscardingStatements(PublishCounts &into)
        : counts(into)
    {
    }
    golf::WebStatementOutcome begin() override { return {}; }
    golf::WebStatementOutcome empty(const QString &) override { return {}; }
    golf::WebStatementOutcome insert(const QString &, const golf::WebRows &rows) override
    {
        counts.rows += qint64(rows.size());
        ++counts.statements;
        return {};
    }
    golf::WebStatementOutcome commit() override { return {}; }
    void rollback() override { }
    bool isLost() const override { return false; }
    QStringList nonTransactional(const QStringList &) override { return {}; }

private:
    PublishCounts &counts;
};

struct PublishAccount
{
    QString host;
    QString account;
    QString password;
};

class CountedRun : public golf::WebSiteCreate
{
public:
    CountedRun(const golf::GolfFile &file, const PublishAccount &to, golf::WebPublishProgress &progress,
        golf::WebDefaultPictures pictures, PublishCounts &into)
        : WebSiteCreate(file, to.host, to.account, to.password, progress, std::move(pictures),
            platform::InstallationSettings::load(webIniFile()))
        , account(to)
        , counts(into)
    {
    }

protected:
    Opened openConnection() override
    {
        if (account.host.isEmpty())
            return Opened(std::make_unique<DiscardingStatements>(counts));
        auto db
            = std::make_unique<golf::WebAccountDatabase>(platform::InstallationSettings::load(webIniFile()),
                account.host, account.account, account.password);
        const golf::WebStatementOutcome opened = db->open();
        if (!opened)
            return Opened(opened);
        return Opened(std::make_unique<CountingStatements>(std::move(db), counts));
    }

private:
    PublishAccount account;
    PublishCounts &counts;
};

QImage plainPicture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

golf::WebDefaultPictures plainPictures()
{
    return { plainPicture(100, 75, qRgb(200, 170, 0)), plainPicture(120, 60, qRgb(0, 0, 200)),
        plainPicture(83, 100, qRgb(128, 128, 128)), plainPicture(16, 16, qRgb(0, 128, 0)) };
}

// Publishes to `account` (none: to a database that keeps nothing).
void publishRuns(benchmark::State &state, const PublishAccount &account)
{
    golf::GolfFile file;
    if (!file.load(QStringLiteral(FV_SOCIETY_FILE))) {
        state.SkipWithError("the society file does not load");
        return;
    }
    const golf::WebDefaultPictures pictures = plainPictures();
    PublishCounts counts;
    for (auto _ : state) {
        QuietProgress progress;
        counts = {};
        {
            CountedRun run(file, account, progress, pictures, counts);
            run.run();
        }
        if (progress.status != QStringLiteral("Complete (no errors)")) {
            state.SkipWithError(qPrintable(progress.status + QLatin1Char(' ') + progress.errors.left(400)));
            return;
        }
    }
    state.counters["rows"] = benchmark::Counter(double(counts.rows));
    state.counters["statements"] = benchmark::Counter(double(counts.statements));
    if (!account.host.isEmpty())
        state.counters["prepared"] = benchmark::Counter(double(counts.prepared));
}

void BM_PublishSociety(benchmark::State &state)
{
    const QSettings ini(webIniFile(), QSettings::IniFormat);
    publishRuns(state,
        { ini.value(QStringLiteral("WebAccount/host")).toString(),
            ini.value(QStringLiteral("WebAccount/account")).toString(),
            ini.value(QStringLiteral("WebAccount/password")).toString() });
}
BENCHMARK(BM_PublishSociety)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

// The same run without a server: the rows built and handed over, one
// "statement" per batch sent.
void BM_BuildSocietyRows(benchmark::State &state)
{
    publishRuns(state, {});
}
BENCHMARK(BM_BuildSocietyRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A server sized as it comes, not as small as the tests' own.
    qputenv("FV_MARIADB_BUFFER_POOL", "128M");
    qputenv("FV_MARIADB_LOG_FILE", "96M");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!runFixture(QStringLiteral("start"))) {
        std::fprintf(stderr, "the MariaDB server for the benchmark did not start\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    runFixture(QStringLiteral("stop"));
    return 0;
}
