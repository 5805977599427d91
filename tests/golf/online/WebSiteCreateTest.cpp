// A publishing run over a recording database: its steps, texts, bars,
// cancel and errors.

#include "WebFakes.h"
#include "WebSociety.h"

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/online/WebSiteCreate.h"
#include "golf/online/WebTables.h"
#include "golf/shell/GolfCalendar.h"
#include "platform/BackgroundThread.h"

#include <QSemaphore>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// Runs a publishing job against recorders instead of a real server and checks what they kept. A
// test builds a file, joins it with a RecordingProgress and a RecordingStatements in a
// RecordedRun, sets the hooks it needs and calls run(). It then reads the progress log, in which
// each entry carries a prefix such as "total: " or "item: ", and the calls and rows noted per
// table. Hooks such as onStatus and onCommit fire in the middle of the run, which is how a test
// cancels at an exact point. webOnly() picks the entries of one prefix and keeps their order, so a
// whole sequence can be compared at once.
QStringList webOnly(const QStringList &log, const QString &prefix)
{
    QStringList kept;
    for (const QString &entry : log) {
        if (entry.startsWith(prefix))
            kept << entry;
    }
    return kept;
}

} // namespace

TEST(WebSiteCreate, StepsShowTheirTextsAndBarsInOrder)
{
    const auto file = webtest::society();
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    webtest::RecordedRun run(*file, progress, &statements);
    run.run();
    // A second calendar over the same file gives the number of diary entries, so the expected
    // range follows the test data instead of a fixed number.
    GolfCalendar diary(*file);
    diary.refreshEntries();
    // With no entries the diary range would be 0..1, that of a step without items, and the check
    // below would show little.
    ASSERT_GT(diary.getEntries().size(), 0);

    const QStringList log = progress.log();
    EXPECT_EQ(log.front(), QStringLiteral("running: true"));
    EXPECT_EQ(log.back(), QStringLiteral("running: false"));
    // The total starts at 0 and moves on as a step ends: competitions bring it to 20, the diary to
    // 30, the home page to 40, players to 60, courses to 80 and cards to 100.
    EXPECT_EQ(webOnly(log, QStringLiteral("total: ")),
        QStringList(
            { "total: 0", "total: 20", "total: 30", "total: 40", "total: 60", "total: 80", "total: 100" }));
    // Each step's item range, with one step more for its rows reaching the
    // server: competitions, diary, home page, players, courses and cards,
    // cards' competitions and practice cards.
    EXPECT_EQ(webOnly(log, QStringLiteral("item: ")),
        QStringList({ "item: 0..4", QStringLiteral("item: 0..%1").arg(diary.getEntries().size() + 1),
            "item: 0..101", "item: 0..5", "item: 0..5", "item: 0..5" }));
    const QStringList statuses = webOnly(log, QStringLiteral("status: "));
    for (const char *text :
        { "status: Connecting...", "status: Creating Competition Profile...Winter Knockout",
            "status: Creating Competition Profile...Spring & Summer #2", "status: Creating Calendar...",
            "status: Creating Home Page...", "status: Creating Player Profiles....",
            "status: Creating Player Profile... O'Brien, Ann",
            "status: Creating Course Profile... Brook Park",
            "status: Creating Course Card Profile... Brook Park Nine", "status: Creating Card Profiles...",
            "status: Creating Card Profile...Practice Ann O'Brien" })
        EXPECT_TRUE(statuses.contains(QString::fromUtf8(text))) << text;
    // Both texts were found above, so neither index is -1 and the comparison really tells their
    // order.
    EXPECT_LT(
        statuses.indexOf("status: Creating Calendar..."), statuses.indexOf("status: Creating Home Page..."));
    EXPECT_EQ(statuses.back(), QStringLiteral("status: Complete (no errors)"));
    EXPECT_EQ(webOnly(log, QStringLiteral("errors: ")), QStringList());

    // One transaction: every table emptied, in step order, then committed.
    EXPECT_EQ(statements.calls.front(), QStringLiteral("begin"));
    EXPECT_EQ(statements.calls.back(), QStringLiteral("commit"));
    // mid(6) cuts off "empty " and leaves the table name. Comparing whole lists also catches a
    // table emptied twice, left out or out of turn.
    QStringList emptied;
    for (const QString &call : statements.calls) {
        if (call.startsWith(QStringLiteral("empty ")))
            emptied << call.mid(6);
    }
    EXPECT_EQ(emptied, WebTables::all());
}

// The card number is the key that joins a card to its holes, so it must run on from 0 without a
// gap or restart when the run passes from one competition to the next and then to the practice
// cards.
TEST(WebSiteCreate, CardNumbersRunThroughCompetitionsThenPracticeCards)
{
    const auto file = webtest::society();
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    webtest::RecordedRun run(*file, progress, &statements);
    run.run();
    const WebRows &cards = statements.rows[QStringLiteral("WEBPLAYERCARDS")];
    const WebRows &holes = statements.rows[QStringLiteral("WEBPLAYERCARDHOLES")];
    // 3 + 2 + 1 competition cards, then 2 practice cards.
    ASSERT_EQ(cards.size(), 8u);
    // Hole rows lie in blocks of 18 in card order, so card 2 owns rows 36 to 53. The size is
    // asserted first because the loop below indexes by that rule.
    ASSERT_EQ(holes.size(), 8u * 18u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Column 26, read next, is the last of 27; a shorter row must stop the test before it is
        // indexed.
        ASSERT_EQ(cards[i].size(), 27);
        EXPECT_EQ(cards[i][26].toString(), QString::number(i));
        // Column 6 is filled for the competition cards 0 to 5 and empty for the practice cards 6
        // and 7.
        EXPECT_EQ(cards[i][6].toString().isEmpty(), i >= 6) << i;
        for (std::size_t h = 0; h < 18; ++h)
            EXPECT_EQ(holes[i * 18 + h][0].toInt(), int(i));
    }
    // The statistics have a fixed number of rows per player: 4 players give 120 hole rows and 84
    // round rows.
    EXPECT_EQ(statements.rows[QStringLiteral("WEBPLAYERHOLESTATS")].size(), 4u * 30u);
    EXPECT_EQ(statements.rows[QStringLiteral("WEBPLAYERROUNDSTATS")].size(), 4u * 21u);
    EXPECT_EQ(statements.rows[QStringLiteral("WEBINFO")].size(), 1u);
}

TEST(WebSiteCreate, CancelInThePlayerStepFinishesThePlayerAndRollsBack)
{
    const auto file = webtest::society();
    webtest::RecordingProgress progress;
    progress.onStatus = [&](const QString &text) {
        // The match needs the singular "Profile... " with its space. The step's heading reads
        // "Creating Player Profiles....", so it does not set the flag, and the cancel falls on the
        // first player.
        if (text.startsWith(QStringLiteral("Creating Player Profile... ")))
            progress.interrupt = true;
    };
    webtest::RecordingStatements statements;
    webtest::RecordedRun run(*file, progress, &statements);
    run.run();

    // One row although the file has four players: the player being built when the flag was set is
    // still written, and the next is not begun.
    ASSERT_EQ(statements.rows[QStringLiteral("WEBPLAYER")].size(), 1u);
    // count() looks the table up without adding it, which operator[] would do.
    EXPECT_EQ(statements.rows.count(QStringLiteral("WEBCOURSE")), 0u);
    EXPECT_FALSE(statements.calls.contains(QStringLiteral("commit")));
    EXPECT_EQ(statements.calls.back(), QStringLiteral("rollback"));
    EXPECT_EQ(progress.status(), QStringLiteral("Interrupted transfer: nothing was changed"));
    EXPECT_TRUE(progress.errors().endsWith(WebSiteCreate::INTERRUPTED)) << qPrintable(progress.errors());
    // Nothing was committed: the profile bar stops short of full.
    const QStringList ranges = webOnly(progress.log(), QStringLiteral("item: "));
    const QStringList values = webOnly(progress.log(), QStringLiteral("value: "));
    ASSERT_FALSE(ranges.isEmpty());
    ASSERT_FALSE(values.isEmpty());
    // mid(7) drops "value: ", and the part after ".." is the upper end, so "item: 0..5" gives 5.
    // The last range is that of the player step, since no later step set one.
    EXPECT_LT(values.back().mid(7).toInt(), ranges.back().split(QStringLiteral("..")).back().toInt());
    // The player step ends as usual; no later step runs.
    EXPECT_EQ(webOnly(progress.log(), QStringLiteral("total: ")),
        QStringList({ "total: 0", "total: 20", "total: 30", "total: 40", "total: 60", "total: 100" }));
}

TEST(WebSiteCreate, ARunCancelledInTheBackgroundStopsBeforeItsRemainingStepsAndRollsBack)
{
    const auto file = webtest::society();
    webtest::RecordingProgress progress;
    // Two semaphores make the timing exact: reached tells the test that the run stands at its
    // first competition, and release lets the run go on.
    QSemaphore reached;
    QSemaphore release;
    // The run is held at its first competition until the test has cancelled.
    progress.onStatus = [&](const QString &text) {
        if (text.startsWith(QStringLiteral("Creating Competition Profile...")) && reached.available() == 0) {
            reached.release();
            release.acquire();
        }
    };
    webtest::RecordingStatements statements;
    webtest::RecordedRun run(*file, progress, &statements);
    WebPublishOutcome outcome;
    QFuture<void> publishing = platform::runInBackground([&](QPromise<void> &promise) {
        // The future's cancel flag is handed to the run as a question it can ask. The promise is
        // captured by reference, which holds because run() is called inside the same task.
        run.setCancelled([&promise] { return promise.isCanceled(); });
        outcome = run.run();
    });
    // The order matters. Cancelling before the release means the flag is already set when the run
    // moves on. The other way round, the run could reach its second competition first, find
    // reached back at 0 and wait for a release that never comes.
    reached.acquire();
    publishing.cancel();
    release.release();
    // cancel() only sets a flag; the task still runs to its own end. The wait must come before
    // outcome and the recorders are read, as the other thread writes them, and before the locals
    // it uses go away.
    publishing.waitForFinished();

    EXPECT_EQ(outcome.cause(), WebPublished::Interrupted);
    EXPECT_EQ(statements.rows[QStringLiteral("WEBCOMPETITIONS")].size(), 1u);
    EXPECT_EQ(statements.rows.count(QStringLiteral("WEBPLAYER")), 0u);
    EXPECT_FALSE(statements.calls.contains(QStringLiteral("commit")));
    EXPECT_EQ(statements.calls.back(), QStringLiteral("rollback"));
    EXPECT_EQ(progress.status(), QStringLiteral("Interrupted transfer: nothing was changed"));
    // The competition step still reports its 20, then the total jumps to 100 with no later step in
    // between.
    EXPECT_EQ(webOnly(progress.log(), QStringLiteral("total: ")),
        QStringList({ "total: 0", "total: 20", "total: 100" }));
}

TEST(WebSiteCreate, ACancelAfterTheCommitIsTooLateAndTheRunSaysItIsComplete)
{
    const auto file = webtest::society();
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    // The hook raises the flag from within the commit, the latest point at which a cancel could
    // still be mistaken for one in time.
    statements.onCommit = [&] { progress.interrupt = true; };
    webtest::RecordedRun run(*file, progress, &statements);
    const WebPublishOutcome outcome = run.run();
    // The commit being the last call also shows that no rollback was tried after it.
    EXPECT_EQ(statements.calls.back(), QStringLiteral("commit"));
    EXPECT_EQ(outcome.cause(), WebPublished::Done);
    EXPECT_EQ(progress.status(), QStringLiteral("Complete (no errors)"));
}

TEST(WebSiteCreate, ARefusedStatementIsListedAndTheRunSaysSo)
{
    const auto file = webtest::society();
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    // The whole table is refused, so both courses fail on their e-mail row, and each must be
    // listed under its own name.
    statements.refuse = QStringLiteral("WEBCOURSEEMAIL");
    webtest::RecordedRun run(*file, progress, &statements);
    run.run();
    EXPECT_EQ(progress.status(), QStringLiteral("Complete (with errors)"));
    EXPECT_TRUE(progress.errors().contains(QStringLiteral("WEBCOURSEEMAIL (Ashby): refused")))
        << qPrintable(progress.errors());
    EXPECT_TRUE(progress.errors().contains(QStringLiteral("WEBCOURSEEMAIL (Brook Park): refused")));
    // The rest is published.
    EXPECT_EQ(statements.calls.back(), QStringLiteral("commit"));
    EXPECT_EQ(statements.rows[QStringLiteral("WEBCOURSE")].size(), 2u);
}

TEST(WebSiteCreate, ARefusedConnectionGivesItsMessageOnce)
{
    const auto file = webtest::society();
    webtest::RecordingProgress progress;
    // Passing no statements stands for a connection that could not be opened.
    webtest::RecordedRun run(*file, progress, nullptr);
    run.run();
    EXPECT_EQ(progress.status(), QStringLiteral("Complete (with errors)"));
    EXPECT_EQ(progress.errors().count(WebSiteCreate::CONNECTIONPROBLEM), 1);
    // Not even "total: 0" appears, as no step begins; the bar goes straight to its end.
    EXPECT_EQ(webOnly(progress.log(), QStringLiteral("total: ")), QStringList({ "total: 100" }));
}

TEST(WebSiteCreate, AnEmptyFileWritesOnlyTheSiteInformation)
{
    const GolfFile file(QStringLiteral("empty"));
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    webtest::RecordedRun run(file, progress, &statements);
    run.run();
    EXPECT_EQ(progress.status(), QStringLiteral("Complete (no errors)"));
    // Exactly one table has rows, which also makes reading begin() in the next line valid.
    ASSERT_EQ(statements.rows.size(), 1u);
    EXPECT_EQ(statements.rows.begin()->first, QStringLiteral("WEBINFO"));
    EXPECT_EQ(statements.calls.filter(QStringLiteral("insert ")), QStringList({ "insert WEBINFO 1" }));
}

TEST(WebSiteCreate, AStepsBarIsFullOnceItsRowsAreSentAndTheLastOnceTheRunCommits)
{
    // The profile bar as the log leaves it: its range and value.
    struct Bar
    {
        // Until the first range arrives these values count as a bar not yet full, so statements
        // sent before any step, such as the begin, pass the check below.
        int min = 0;
        int max = 100;
        int value = 0;
    };
    const auto players = [] {
        auto file = std::make_shared<GolfFile>(QStringLiteral("players"));
        file->getPlayerList()->add(
            golf::fixtures::player(QStringLiteral("Ann"), QStringLiteral("Archer"), webtest::member));
        file->getPlayerList()->add(
            golf::fixtures::player(QStringLiteral("Bob"), QStringLiteral("Baker"), webtest::member));
        return file;
    }();
    const struct
    {
        // The home page step has its fixed range of 0..101 and so never counts as empty. That
        // leaves five steps that can be: all five for the empty file, four when there are players.
        const char *what;
        std::shared_ptr<GolfFile> file;
        // Steps of no items: none of competitions, diary, courses, cards.
        int emptySteps;
    } cases[] = {
        { "players only", players, 4 },
        { "nothing", std::make_shared<GolfFile>(QStringLiteral("empty")), 5 },
        { "a society", webtest::society(), 0 },
    };
    for (const auto &c : cases) {
        webtest::RecordingProgress progress;
        webtest::RecordingStatements statements;
        // Statements are also written into the progress log, as "sql: " entries, so a single list
        // shows how bars and statements follow each other.
        statements.alongside = &progress;
        webtest::RecordedRun run(*c.file, progress, &statements);
        run.run();
        EXPECT_EQ(progress.status(), QStringLiteral("Complete (no errors)")) << c.what;
        Bar bar;
        int emptySteps = 0;
        int total = 0;
        bool committed = false;
        const QStringList log = progress.log();
        for (const QString &entry : log) {
            if (entry.startsWith(QStringLiteral("item: "))) {
                const QStringList ends = entry.mid(6).split(QStringLiteral(".."));
                // A new range puts the value back to its lower end: "item: 0..5" gives 0, 5 and 0.
                bar = { ends[0].toInt(), ends[1].toInt(), ends[0].toInt() };
                // Never the toolkit's busy bar of an empty range.
                EXPECT_LT(bar.min, bar.max) << c.what << ": " << qPrintable(entry);
                // A bar of one step is a step of no items.
                if (bar.max == bar.min + 1)
                    ++emptySteps;
            } else if (entry.startsWith(QStringLiteral("value: "))) {
                bar.value = entry.mid(7).toInt();
            } else if (entry.startsWith(QStringLiteral("total: "))) {
                total = entry.mid(7).toInt();
            } else if (entry == QStringLiteral("sql: commit")) {
                // Matched ahead of the general "sql: " branch, which would otherwise take the
                // entry and leave committed false.
                committed = true;
            } else if (entry.startsWith(QStringLiteral("sql: "))) {
                // No row goes out while the bar shows its step done.
                EXPECT_LT(bar.value, bar.max) << c.what << ": " << qPrintable(entry);
            }
        }
        EXPECT_TRUE(committed) << c.what;
        EXPECT_EQ(emptySteps, c.emptySteps) << c.what;
        EXPECT_EQ(bar.min, 0) << c.what;
        EXPECT_EQ(bar.value, bar.max) << c.what;
        EXPECT_EQ(total, 100) << c.what;
        // The last step's bar fills after the commit, not before.
        qsizetype lastBar = -1;
        for (qsizetype i = 0; i < log.size(); ++i) {
            if (log[i].startsWith(QStringLiteral("item: ")))
                lastBar = i;
        }
        const qsizetype commit = log.indexOf(QStringLiteral("sql: commit"));
        // Were there no commit, its index would be -1 and fail here, before it is used as a slice
        // length.
        ASSERT_GT(commit, lastBar) << c.what;
        const QString full = QStringLiteral("value: %1").arg(bar.max);
        // The slice runs from the last range up to, but not including, the commit. indexOf()
        // compares whole entries, so "value: 5" is not found in "value: 50".
        EXPECT_EQ(log.mid(lastBar, commit - lastBar).indexOf(full), -1) << c.what;
        EXPECT_GT(log.lastIndexOf(full), commit) << c.what;
    }
}

TEST(WebSiteCreate, PicturesAreTheRecordsOrTheDefaults)
{
    const auto file = webtest::society();
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    webtest::RecordedRun run(*file, progress, &statements);
    run.run();
    const WebRows &players = statements.rows[QStringLiteral("WEBPLAYER")];
    ASSERT_EQ(players.size(), 4u);
    for (const WebRow &row : players) {
        const QByteArray jpeg = row[3].toByteArray();
        // These are the bytes a JPEG begins with; decoding then shows that the picture is whole
        // and was brought to 83 by 100.
        EXPECT_TRUE(jpeg.startsWith("\xff\xd8\xff"));
        EXPECT_EQ(QImage::fromData(jpeg, "JPG").size(), QSize(83, 100));
    }
    // The photo and the default differ; the default is encoded once.
    std::vector<QByteArray> defaults;
    QByteArray photo;
    // One player has a photo of her own; the other three must share the default picture, byte for
    // byte.
    for (const WebRow &row : players) {
        if (row[0].toString() == QStringLiteral("O'Brien, Ann"))
            photo = row[3].toByteArray();
        else
            defaults.push_back(row[3].toByteArray());
    }
    ASSERT_EQ(defaults.size(), 3u);
    EXPECT_NE(photo, defaults[0]);
    EXPECT_EQ(defaults[0], defaults[2]);
    for (const WebRow &row : statements.rows[QStringLiteral("WEBCOMPETITIONS")]) {
        EXPECT_EQ(QImage::fromData(row[6].toByteArray(), "JPG").size(), QSize(40, 30));
        EXPECT_EQ(QImage::fromData(row[13].toByteArray(), "JPG").size(), QSize(20, 10));
    }
}
