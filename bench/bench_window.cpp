// The main window over the card-heavy society of bench_datafile, built
// offscreen: the bare load beside the window's File > Open of the same file
// (load, tree, diary and File Details, laid out and painted), and a practice
// card added to the open society with the tree's refresh after it; and every
// command of the menus and of the tree's pop-up menus that opens a dialog,
// timed from the trigger to its dialog up (shown and its first events
// handled), the dialog then cancelled; Help Contents the first time in a
// run, to the help window up; and a card opened from Find Cards with "View
// Card", timed from the press to the card window's last paint. The skin's
// pictures are the staged ones.

#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/CardView.h"
#include "golf/screens/cards/CardViewTable.h"
#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/window/CommandTable.h"
#include "golf/window/FairvaleHelp.h"
#include "golf/window/HelpWindow.h"
#include "golf/window/MainAppWindow.h"
#include "platform/InstallFolder.h"
#include "platform/SecretSeal.h"
#include "tests/golf/screens/cards/CardViewChildren.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString societyFile = QStringLiteral(FV_SOCIETY_FILE);
const QString photoSocietyFile = QStringLiteral(FV_PHOTO_SOCIETY_FILE);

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

using Clock = std::chrono::steady_clock;

// Answers every window a command opens over the main one: the first shown
// marks the command's answer, once its first events are handled; each is
// then cancelled (a dialog rejected, another window closed).
class WindowCanceller : public QObject
{
public:
    explicit WindowCanceller(QWidget *main)
        : main(main)
    {
        qApp->installEventFilter(this);
    }
    ~WindowCanceller() override { qApp->removeEventFilter(this); }

    std::optional<Clock::time_point> answered;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow() || window == main || qobject_cast<QMenu *>(window))
            return false;
        QTimer::singleShot(0, window, [this, window] {
            if (!answered)
                answered = Clock::now();
            cancel(window);
        });
        return false;
    }

    // A window that stays up (its own question answered No) is hidden,
    // which ends a dialog's loop as rejected.
    static void cancel(QWidget *window)
    {
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
        QTimer::singleShot(50, window, [window] {
            if (window->isVisible())
                window->hide();
        });
    }

private:
    QWidget *main;
};

// The window over the open society, for all the actions' benchmarks.
BenchWindow &openWindow()
{
    static BenchWindow *const window = [] {
        auto *opened = new BenchWindow;
        opened->show();
        opened->fileOpen_actionPerformed();
        QApplication::processEvents();
        return opened;
    }();
    return *window;
}

// Seconds from the trigger to the answer: the first window it opened up,
// or the trigger's return where it opened none.
double answerTime(QAction &action, QWidget &main)
{
    WindowCanceller canceller(&main);
    const Clock::time_point start = Clock::now();
    action.trigger();
    const Clock::time_point end = canceller.answered.value_or(Clock::now());
    QApplication::processEvents();
    return std::chrono::duration<double>(end - start).count();
}

void BM_MenuCommand(benchmark::State &state, golf::MenuEntry item)
{
    BenchWindow &window = openWindow();
    if (!window.getCurrentFile()) {
        state.SkipWithError("the window opened no file");
        return;
    }
    window.setMenus();
    QAction *action = platform::Children<golf::MainAppWindow>::action(window, item);
    if (!action || !action->isEnabled()) {
        state.SkipWithError("the command is not enabled with the society open");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(answerTime(*action, window));
    // What the command changed (the file marked changed) stays unsaved.
    window.getCurrentFile()->setChanged(false);
}

// The tree's rows, the first four of each level opened, down to the cards.
std::vector<QModelIndex> treeRows(golf::StandardTree &tree)
{
    std::vector<QModelIndex> rows;
    QAbstractItemModel *model = tree.model();
    std::vector<QModelIndex> level { model->index(0, 0) };
    for (int depth = 0; depth < 6 && !level.empty(); ++depth) {
        std::vector<QModelIndex> next;
        for (const QModelIndex &row : level) {
            rows.push_back(row);
            tree.expand(row);
            QApplication::processEvents();
            for (int i = 0; i < std::min(model->rowCount(row), 4); ++i)
                next.push_back(model->index(i, 0, row));
        }
        level = std::move(next);
    }
    return rows;
}

// A pop-up entry of the first tree row that offers it.
void BM_PopupEntry(benchmark::State &state, const QString &entry)
{
    BenchWindow &window = openWindow();
    golf::StandardTree *tree = platform::Children<golf::MainAppWindow>::getMainTree(window);
    if (!tree) {
        state.SkipWithError("the window shows no tree");
        return;
    }
    for (const QModelIndex &row : treeRows(*tree)) {
        tree->scrollTo(row);
        QApplication::processEvents();
        const QRect at = tree->visualRect(row);
        std::unique_ptr<QMenu> popup = window.popupMenuAt(at.center());
        if (!popup)
            continue;
        for (QAction *action : popup->actions()) {
            if (action->text() != entry)
                continue;
            for (auto _ : state)
                state.SetIterationTime(answerTime(*action, window));
            window.getCurrentFile()->setChanged(false);
            return;
        }
    }
    state.SkipWithError("no tree row offers the entry");
}

// Help, Help Contents the first time in a program's run: a new main window
// (its help set not yet read) to the help window up, its first events
// handled; the user's copy of the collection made by an earlier run.
void BM_FirstHelpContents(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<BenchWindow>();
        window->show();
        QApplication::processEvents();
        QAction *help
            = platform::Children<golf::MainAppWindow>::action(*window, golf::MenuEntry::fairvaleHelp);
        state.ResumeTiming();
        help->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        golf::FairvaleHelp *helpSet = window->getHelpSet();
        if (!helpSet || !helpSet->getWindow() || !helpSet->getWindow()->isVisible()) {
            state.SkipWithError("Help Contents opened no help window");
            return;
        }
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstHelpContents)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// Watches the card window a press opens: the time of its last paint, and
// the window closed once it has been up a while (well past its last paint).
class CardWindowWatch : public QObject
{
public:
    CardWindowWatch() { qApp->installEventFilter(this); }
    ~CardWindowWatch() override { qApp->removeEventFilter(this); }

    std::optional<Clock::time_point> lastPaint;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        auto *card = qobject_cast<golf::CardDisplay *>(widget->window());
        if (!card)
            return false;
        if (event->type() == QEvent::Paint) {
            // Timed after the paint itself: the filter sees it before.
            QTimer::singleShot(0, this, [this] { lastPaint = Clock::now(); });
        } else if (event->type() == QEvent::Show && widget == card) {
            QTimer::singleShot(400, card, [card] { card->reject(); });
        }
        return false;
    }
};

// "View Card" of Find Cards over a society, a card of another player each
// time, from the press to the card window's last paint.
void BM_ViewCardFromFindCards(benchmark::State &state)
{
    const QString path = state.range(0) == 0 ? photoSocietyFile : societyFile;
    auto file = std::make_shared<golf::GolfFile>();
    if (!file->load(path)) {
        state.SkipWithError("the society file does not load");
        return;
    }
    QWidget owner;
    owner.resize(1000, 700);
    owner.show();
    golf::CardView finder(
        &owner, QStringLiteral("Find Cards"), golf::StandardDialog::Modality::Modeless, 0, 0, file);
    finder.show();
    QApplication::processEvents();
    golf::StandardTable *table = platform::Children<golf::CardView>::getTable(finder)->getTable();
    golf::StandardButton *view = platform::Children<golf::CardView>::getViewButton(finder);
    const int rows = table->model()->rowCount();
    if (rows == 0) {
        state.SkipWithError("Find Cards lists no card");
        return;
    }
    int row = 0;
    for (auto _ : state) {
        table->selectRow(row);
        row = (row + 97) % rows;
        QApplication::processEvents();
        CardWindowWatch watch;
        const Clock::time_point start = Clock::now();
        view->click();
        if (!watch.lastPaint) {
            state.SkipWithError("no card window painted");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*watch.lastPaint - start).count());
    }
}
BENCHMARK(BM_ViewCardFromFindCards)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("cardHeavy")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

void registerActions()
{
    for (const golf::Command &command : golf::CommandTable::commands()) {
        if (!golf::MainAppWindow::hasDialog(command.item))
            continue;
        const QString name = command.title.isEmpty() ? command.dialog : command.title;
        benchmark::RegisterBenchmark(
            ("BM_MenuCommand/" + name.toStdString()).c_str(), BM_MenuCommand, command.item)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5)
            ->UseManualTime();
    }
    for (const QString &entry : golf::MainAppWindow::popupDialogNames()) {
        benchmark::RegisterBenchmark(("BM_PopupEntry/" + entry.toStdString()).c_str(), BM_PopupEntry, entry)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5)
            ->UseManualTime();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless a platform is named (xcb under xvfb-run for a real
    // X server's figures).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir installation;
    QDir(installation.path()).mkpath(QStringLiteral("Config"));
    // The staged help collection, as the installation holds it.
    QDir(installation.path()).mkpath(QStringLiteral("FairvaleHelp"));
    for (const char *name : { "Fairvale.qhc", "Fairvale.qch" })
        QFile::copy(QStringLiteral(FV_STAGE_DIR "/FairvaleHelp/") + QLatin1String(name),
            installation.filePath(QStringLiteral("FairvaleHelp/") + QLatin1String(name)));
    // The staged skin's pictures, as the installed program paints them.
    const QDir staged(QStringLiteral(FV_STAGE_DIR "/Default"));
    QDir(installation.path()).mkpath(QStringLiteral("Default"));
    for (const QString &name : staged.entryList(QDir::Files))
        QFile::copy(staged.filePath(name), installation.filePath(QStringLiteral("Default/") + name));
    platform::InstallFolder::setRoot(installation.path());
    platform::SecretSeal::setKeyFile(installation.filePath(QStringLiteral("home/seal.key")));
    registerActions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
