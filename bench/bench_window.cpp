// The main window over the card-heavy society of bench_datafile, built
// offscreen: the bare load beside the window's File > Open of the same file
// (load, tree, diary and File Details, laid out and painted), and a practice
// card added to the open society with the tree's refresh after it.

#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/shell/GolfFile.h"
#include "golf/window/MainAppWindow.h"
#include "platform/InstallFolder.h"
#include "platform/SecretSeal.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

const QString societyFile = QStringLiteral(FV_SOCIETY_FILE);

// The window with its file chooser answered by the society and its save
// prompt by "Don't Save".
class BenchWindow : public golf::MainAppWindow
{
protected:
    std::optional<QString> chooseFileToOpen(const golf::GolfFileFilter &) override { return societyFile; }
    std::optional<QString> chooseFileToSave(const golf::GolfFileFilter *) override { return std::nullopt; }
    void showMessage(const QString &, const QString &) override { }
    golf::SaveAnswer askToSave(const QString &, const QString &) override
    {
        return golf::SaveAnswer::DontSave;
    }
};

void BM_BareLoad(benchmark::State &state)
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
}
BENCHMARK(BM_BareLoad)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

void BM_OpenInMainWindow(benchmark::State &state)
{
    BenchWindow window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.fileOpen_actionPerformed();
        QApplication::processEvents();
        if (!window.getCurrentFile()) {
            state.SkipWithError("the window opened no file");
            return;
        }
        state.PauseTiming();
        window.fileClose_actionPerformed();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenInMainWindow)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

// A copy of the file's last practice card, a day later; none without one.
golf::GolfCardPtr newPracticeCard(golf::GolfFile &file)
{
    const golf::GolfCardListPtr &cards = file.getCardList();
    for (int i = cards->size() - 1; i >= 0; --i) {
        const golf::GolfCardPtr card = cards->get(i);
        if (card->isPractice() && card->getPlayer()) {
            golf::GolfCardPtr copy = card->clone();
            copy->setDateTime(card->getDateTime() + 24LL * 3600 * 1000);
            return copy;
        }
    }
    return nullptr;
}

void BM_AddPracticeCardAndRefreshTree(benchmark::State &state)
{
    BenchWindow window;
    window.show();
    window.fileOpen_actionPerformed();
    QApplication::processEvents();
    const golf::GolfFilePtr file = window.getCurrentFile();
    if (!file) {
        state.SkipWithError("the window opened no file");
        return;
    }
    for (auto _ : state) {
        golf::GolfCardPtr card = newPracticeCard(*file);
        golf::ErrorMessage error;
        if (!card || !golf::PracticeCardRules::add(*file, card, error)) {
            state.SkipWithError("no practice card could be added");
            return;
        }
        window.refreshTree();
        QApplication::processEvents();
        state.PauseTiming();
        golf::PracticeCardRules::remove(*file, card);
        window.refreshTree();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    window.fileClose_actionPerformed();
}
BENCHMARK(BM_AddPracticeCardAndRefreshTree)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir installation;
    QDir(installation.path()).mkpath(QStringLiteral("Config"));
    platform::InstallFolder::setRoot(installation.path());
    platform::SecretSeal::setKeyFile(installation.filePath(QStringLiteral("home/seal.key")));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
