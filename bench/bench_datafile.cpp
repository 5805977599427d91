// Loading and saving a whole data file: a generated society of 500 players,
// 30 courses, 60,000 cards and 200 competitions, written by the reference
// classes (tests/reference/golf/SocietyWriter.java). After our figures the
// JDK reads and writes the same file in one process, warmed up, for
// comparison; and the peak memory of one load is set against the file size.
// --society=FILE times another file instead: the build writes the photo
// society (photo-society.glf) and the society whose every player has a
// photo (all-photos-society.glf) beside the card-heavy one.

#include "golf/shell/GolfFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include <sys/resource.h>

namespace {

QString societyFile = QStringLiteral(FV_SOCIETY_FILE);

long peakResidentKilobytes()
{
    struct rusage usage
    {
    };
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_LoadSociety(benchmark::State &state)
{
    for (auto _ : state) {
        std::optional<golf::GolfFile> file(std::in_place);
        if (!file->load(societyFile)) {
            state.SkipWithError("the society file does not load");
            return;
        }
        benchmark::DoNotOptimize(file->getTotalCard());
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFile(societyFile).size());
}
BENCHMARK(BM_LoadSociety)->Unit(benchmark::kMillisecond)->MinTime(5.0);

void BM_SaveSociety(benchmark::State &state)
{
    golf::GolfFile file;
    if (!file.load(societyFile)) {
        state.SkipWithError("the society file does not load");
        return;
    }
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("society.glf"));
    for (auto _ : state) {
        if (!file.save(path)) {
            state.SkipWithError("the society file does not save");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_SaveSociety)->Unit(benchmark::kMillisecond)->MinTime(5.0);

// Peak memory of one load in this fresh process, before the benchmarks.
void reportLoadMemory()
{
    const double fileBytes = double(QFile(societyFile).size());
    const long before = peakResidentKilobytes();
    {
        golf::GolfFile file;
        if (const golf::GolfFileOutcome opened = file.load(societyFile); !opened) {
            std::fprintf(
                stderr, "cannot load %s: %s\n", qPrintable(societyFile), qPrintable(opened.detail()));
            return;
        }
    }
    const double grown = double(peakResidentKilobytes() - before) * 1024.0;
    std::printf("society file %.1f MB; peak memory of a load %.1f MB, %.2f x the file\n", fileBytes / 1e6,
        grown / 1e6, grown / fileBytes);
}

void reportJdk()
{
    QProcess java;
    java.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    java.start(QStringLiteral(FV_JAVA_EXECUTABLE),
        { QStringLiteral("-cp"), QStringLiteral(FV_REFERENCE_JAR), QStringLiteral("golf.DataFileTiming"),
            societyFile, QStringLiteral("5") });
    if (!java.waitForFinished(600000) || java.exitCode() != 0) {
        std::fprintf(stderr, "the JDK timing did not run\n");
        return;
    }
    std::printf("%s", java.readAllStandardOutput().constData());
}

} // namespace

int main(int argc, char **argv)
{
    // --no_jdk: our figures only, for comparing two builds of ours.
    const auto noJdk = std::find_if(
        argv + 1, argv + argc, [](const char *arg) { return std::strcmp(arg, "--no_jdk") == 0; });
    const bool withJdk = noJdk == argv + argc;
    if (!withJdk) {
        std::rotate(noJdk, noJdk + 1, argv + argc);
        --argc;
    }
    constexpr std::string_view societyFlag = "--society=";
    const auto society = std::find_if(argv + 1, argv + argc,
        [&](const char *arg) { return std::string_view(arg).starts_with(societyFlag); });
    if (society != argv + argc) {
        societyFile = QString::fromLocal8Bit(*society + societyFlag.size());
        std::rotate(society, society + 1, argv + argc);
        --argc;
    }
    reportLoadMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (withJdk)
        reportJdk();
    return 0;
}
