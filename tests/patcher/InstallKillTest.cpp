/*
 * Ends installs and recoveries at chosen steps, or kills a running launcher, and checks that what
 * is left becomes a whole installation again. InstallTransaction::stopBeforeStep sets the step to
 * stop at, stoppedByTest tells whether it was reached, and -1 clears it; the setting is static, so
 * it outlasts a transaction and has to be cleared before a run that should go through. Recovery
 * comes from starting the launcher or from calling InstallJournal::recover directly. The verdict
 * is mostly a comparison of whole listings of the installation, taken before and after. The
 * remaining tests make single steps fail and check the cause given and that the files are as
 * before.
 */
#include "PatcherTestSupport.h"

#include "golf/shell/ApplicationProperties.h"
#include "patcher/Index.h"
#include "patcher/InstallJournal.h"
#include "patcher/InstallTransaction.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Update.h"
#include "patcher/Version.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using patcher::Index;
using patcher::InstallOutcome;
using patcher::InstallTransaction;
using patcher::UpdateSource;
using patcher::Version;
using patchertest::fixture;
using patchertest::Installation;
using patchertest::readFile;
using patchertest::serveUntil;
using patchertest::SigningKey;
using patchertest::writeFile;

namespace installkilltest {

// An installation at 1.0.5 with the launcher, the stand-in, offline
// settings and the two-package chain in Updates; the second package
// replaces a picture that is already there.
void prepare(const Installation &install)
{
    // The version is kept twice, as version.vs in its own format and as plain text in version.vrs.
    // Both are written here so that they agree from the start, which expectSettled asks for at the
    // end.
    writeFile(install.path(QStringLiteral("Config/version.vs")),
        patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
    writeFile(install.path(QStringLiteral("Config/version.vrs")), "01.00.005");
    writeFile(install.path(QStringLiteral("Default/banner.gif")), "the old banner");
    ASSERT_TRUE(QFile::copy(QStringLiteral(FV_LAUNCHER), install.path(QStringLiteral("fairvale-launcher"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), install.path(QStringLiteral("fairvale"))));
    // Saved offline, so that the launcher started later works from what is on the disk and does
    // not go looking for a server.
    golf::ApplicationProperties offline;
    offline.setInternetConnected(false);
    ASSERT_TRUE(offline.save());
    install.writeSettings("pauseSeconds=0\n");
    install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
    install.putSigned(QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    install.putSigned(QStringLiteral("1-0-6-1-0-7.upd"), fixture(QStringLiteral("1-0-6-1-0-7.upd")));
}

// The installation as a listing, without what the run itself changes:
// the update files, the logs and the stand-in's record.
QStringList installed(const Installation &install)
{
    // A line begins with the path relative to the installation, followed by a space. The folders
    // are therefore matched up to their slash, and the record with its trailing space, so that a
    // longer file name with the same beginning would stay in the listing.
    QStringList lines = patchertest::listing(install.path(QString()));
    lines.removeIf([](const QString &line) {
        return line.startsWith(QLatin1String("Updates/")) || line.startsWith(QLatin1String("Logs/"))
            || line.startsWith(QLatin1String("standin-record.txt "));
    });
    return lines;
}

// Installs the chain package by package as the local step does; the
// listing after each, starting with the one before; -1 as the package a
// test stop ended, or its number from 0.
int installChain(const Installation &install, std::vector<QStringList> &after)
{
    after.push_back(installed(install));
    const Index index(UpdateSource::Origin::UpdatesFolder);
    // The chain runs 1.0.5 to 1.0.6 to 1.0.7. The later start version is taken from the update
    // just installed, so the second lookup depends on the first package having gone through.
    Version current(1, 0, 5);
    for (int package = 0; package < 2; ++package) {
        const auto update = index.getUpdate(current, nullptr);
        // A package that is not found fails the test here. The -1 returned then is the same as for
        // a run without a stop, which ends the caller's loop over the steps instead of letting it
        // go on.
        EXPECT_TRUE(update) << package;
        if (!update)
            return -1;
        const InstallOutcome outcome = update->installFiles(nullptr);
        // Asked before the outcome is judged: an install ended by the stop is not expected to
        // report success, and no listing is added for it.
        if (InstallTransaction::stoppedByTest())
            return package;
        EXPECT_TRUE(outcome) << outcome.detail().toStdString();
        current = *update->getNewVersion();
        after.push_back(installed(install));
    }
    return -1;
}

// The two version files agree, and no temporary or journal of an install
// is left among the installation's files `listed`.
void expectSettled(const Installation &install, const QStringList &listed)
{
    // Two layers are taken off: the result of reading, which may have failed, and the version it
    // holds.
    const auto version
        = patcher::PatcherStreams::readVersion(readFile(install.path(QStringLiteral("Config/version.vs"))));
    ASSERT_TRUE(version);
    // With 1.0.5 in version.vs the text has to be 01.00.005. A recovery that put back one file but
    // not the other would fail here even if both were readable.
    EXPECT_EQ(
        readFile(install.path(QStringLiteral("Config/version.vrs"))), (*version)->toDotString().toLatin1());
    // The filter looks for the text anywhere in a line, so it catches names such as Extra/.fvk31
    // and Config/.fvdownload in whatever folder they lie.
    EXPECT_TRUE(listed.filter(QStringLiteral(".fv")).isEmpty()) << listed.join(u'\n').toStdString();
    EXPECT_TRUE(listed.filter(QStringLiteral("install.journal")).isEmpty());
}

} // namespace installkilltest

TEST(InstallKill, ALauncherEndedAtAnyMoveLeavesTheOldOrTheNewInstallationAfterTheNextStart)
{
    const SigningKey key;
    // The installation before, between and after the two packages.
    std::vector<QStringList> states;
    {
        // A run without a stop gives the listings that the stopped runs are measured against:
        // states[0] at 1.0.5, states[1] at 1.0.6 and states[2] at 1.0.7. The block ends this
        // installation before the loop sets up others.
        const Installation install(key);
        installkilltest::prepare(install);
        ASSERT_EQ(installkilltest::installChain(install, states), -1);
        ASSERT_EQ(states.size(), 3u);
        // If two neighbouring states were equal, the comparison after a recovery could not tell an
        // undone package from a finished one.
        ASSERT_NE(states[0], states[1]);
        ASSERT_NE(states[1], states[2]);
    }
    int stops = 0;
    // No upper bound is written here: step goes up by one with a fresh installation each time,
    // until a run gets through both packages without meeting its stop. That run leaves the loop at
    // the break.
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        const Installation install(key);
        installkilltest::prepare(install);
        std::vector<QStringList> reached;
        InstallTransaction::stopBeforeStep(step);
        const int stopped = installkilltest::installChain(install, reached);
        // Cleared at once, whether or not the stop was reached, so that it cannot carry over into
        // the next pass.
        InstallTransaction::stopBeforeStep(-1);
        if (stopped < 0) {
            // The run that was not stopped has to end in the same state as the reference run.
            EXPECT_EQ(reached.back(), states[2]);
            break;
        }
        ++stops;
        // Keeps a stop that is reported on every pass from making the loop endless.
        ASSERT_LT(step, 100);
        // What the launcher would find in Updates is gone: the next start
        // only finishes or undoes what was left.
        for (const QString &name : QDir(install.path(QStringLiteral("Updates"))).entryList(QDir::Files))
            QFile::remove(install.path(QStringLiteral("Updates/") + name));
        QProcess launcher;
        // The recovery is done by a real launcher process, which knows of the broken install only
        // through what lies on the disk.
        launcher.start(install.path(QStringLiteral("fairvale-launcher")), {});
        ASSERT_TRUE(launcher.waitForFinished(60000));
        const QByteArray console = launcher.readAllStandardError();
        EXPECT_EQ(launcher.exitCode(), 3) << console.toStdString();

        const QStringList after = installkilltest::installed(install);
        // A stop in package 0 may leave states[0] or states[1], one in package 1 states[1] or
        // states[2]. Anything else is a mixture of two versions, or a recovery that went back
        // further than the package it was in.
        EXPECT_TRUE(after == states[std::size_t(stopped)] || after == states[std::size_t(stopped) + 1])
            << console.toStdString() << "package " << stopped << ":\n"
            << after.join(u'\n').toStdString();
        installkilltest::expectSettled(install, after);
    }
    // Both packages were stopped at every one of their moves.
    EXPECT_GE(stops, 8);
}

TEST(InstallKill, AFileNameOf240CharactersInstalls)
{
    const SigningKey key;
    const Installation install(key);
    writeFile(install.path(QStringLiteral("Config/version.vs")),
        patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
    // 236 letters and the four of .txt make 240. Common file systems allow 255 bytes for a name,
    // so a temporary named by adding 16 or more characters to this one could not be created.
    const QString name = QString(236, QLatin1Char('n')) + QStringLiteral(".txt");
    ASSERT_EQ(name.size(), 240);
    const QByteArray bytes = "a file of a long name";
    const QString relative = QStringLiteral("Default/") + name;
    writeFile(install.path(relative), "the old one");
    {
        InstallTransaction transaction(install.path(QString()));
        // Turns a step's outcome into a gtest result, so that a failing assert prints the step's
        // own detail.
        const auto done = [](const patcher::InstallStepOutcome &step) -> testing::AssertionResult {
            if (step)
                return testing::AssertionSuccess();
            return testing::AssertionFailure() << step.detail().toStdString();
        };
        // The order is fixed: plan the entries, write a file, compare it, commit. The flag beside
        // a path is true for a folder and false for a file.
        ASSERT_TRUE(done(transaction.plan({ { relative, false } }, { 1, 0, 6 })));
        ASSERT_TRUE(done(transaction.writeFile(relative, bytes.constData(), bytes.size())));
        ASSERT_TRUE(done(transaction.checkFile(relative, bytes.constData(), bytes.size())));
        ASSERT_TRUE(done(transaction.commit({ 1, 0, 6 })));
    }
    EXPECT_EQ(readFile(install.path(relative)), bytes);
    // The commit also brings the version text up to date, not just the planned files.
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/version.vrs"))), "01.00.006");
    const QStringList left = patchertest::listing(install.path(QString()));
    EXPECT_TRUE(left.filter(QStringLiteral(".fv")).isEmpty()) << left.join(u'\n').toStdString();
    EXPECT_TRUE(left.filter(QStringLiteral("install.journal")).isEmpty());
}

TEST(InstallKill, AJournalLeftWhileStagingOrDamagedLeavesTheInstallationAsItWas)
{
    const SigningKey key;
    const struct Case
    {
        // The first journal is complete but still in the staging state. The second says moving but
        // breaks off before its end line. The third is complete, yet ..%2Fother is ../other once
        // decoded, a path that leaves the installation.
        const char *what;
        QByteArray journal;
    } cases[] = {
        { "ended while the temporaries were written",
            "fairvale install journal 1\nstate staging\nversion 1 0 6\ntag k3\nfolder Extra created\n"
            "file Extra/notes%20of%20mine.txt new\nfile Default/AppIcon.gif replacing\nend\n" },
        { "ended while the journal was written",
            "fairvale install journal 1\nstate moving\nversion 1 0 6\n" },
        { "a journal naming a path outside",
            "fairvale install journal 1\nstate moving\nversion 1 0 6\ntag k3\nfile ..%2Fother new\nend\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Installation install(key);
        writeFile(install.path(QStringLiteral("Config/version.vs")),
            patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        // Taken before the journal and the leftovers are laid out, so that equality later means
        // all of them are gone.
        const QStringList before = patchertest::listing(install.path(QString()));
        writeFile(install.path(QStringLiteral("Config/install.journal")), c.journal);
        // What the staging had written: the new folder and two temporaries.
        ASSERT_TRUE(QDir().mkpath(install.path(QStringLiteral("Extra"))));
        // The names are made of .fv, the journal's tag k3 and a number: .fvk31 lies beside the
        // first file it lists and .fvk32 beside the second. Recovery can find them from the
        // journal alone.
        writeFile(install.path(QStringLiteral("Extra/.fvk31")), "new notes");
        writeFile(install.path(QStringLiteral("Default/.fvk32")), "new icon");

        patcher::InstallJournal::recover();

        QStringList after = patchertest::listing(install.path(QString()));
        // The word occurs in the first journal only. There the journal, both temporaries and the
        // folder marked as created have to go. For the other two, the temporary left in Extra
        // shows that recovery did not act on the entries.
        if (c.journal.contains("staging")) {
            EXPECT_EQ(after, before);
        } else {
            // Nothing it names is trusted: only the journal goes.
            EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("Config/install.journal"))));
            EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("Extra/.fvk31"))));
        }
    }
}

namespace installkilltest {

// An installation at 1.0.5 whose package makes a folder, a new file in it
// and replaces a picture, installed by hand; the test's stop may end it.
void installByHand(const Installation &install)
{
    // Callers that took a listing first wrote these same three files with the same bytes, so
    // writing them again does not change what the listing shows.
    writeFile(install.path(QStringLiteral("Config/version.vs")),
        patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
    writeFile(install.path(QStringLiteral("Config/version.vrs")), "01.00.005");
    writeFile(install.path(QStringLiteral("Default/banner.gif")), "the old banner");
    const QByteArray notes = "new notes";
    const QByteArray banner = "the new banner";
    InstallTransaction transaction(install.path(QString()));
    // The folder comes before the file inside it, and the calls below follow the plan's order,
    // because a step out of its turn is refused.
    const patcher::InstallStepOutcome planned
        = transaction.plan({ { QStringLiteral("Extra"), true }, { QStringLiteral("Extra/notes.txt"), false },
                               { QStringLiteral("Default/banner.gif"), false } },
            { 1, 0, 6 });
    ASSERT_TRUE(planned) << planned.detail().toStdString();
    const patcher::InstallStepOutcome created = transaction.createDirectory(QStringLiteral("Extra"));
    ASSERT_TRUE(created) << created.detail().toStdString();
    ASSERT_TRUE(transaction.writeFile(QStringLiteral("Extra/notes.txt"), notes.constData(), notes.size()));
    ASSERT_TRUE(
        transaction.writeFile(QStringLiteral("Default/banner.gif"), banner.constData(), banner.size()));
    // The outcome is left unchecked because a stop may end the commit. The steps before it are
    // asserted even with a stop set at 0, so the counted steps have to lie in the commit.
    transaction.commit({ 1, 0, 6 });
}

} // namespace installkilltest

TEST(InstallKill, ALauncherEndedWhileItRecoversIsRecoveredByTheNextStart)
{
    const SigningKey key;
    QStringList before;
    QStringList after;
    {
        const Installation install(key);
        writeFile(install.path(QStringLiteral("Config/version.vs")),
            patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        writeFile(install.path(QStringLiteral("Config/version.vrs")), "01.00.005");
        writeFile(install.path(QStringLiteral("Default/banner.gif")), "the old banner");
        // The two listings that count as whole: before the install, and after one that ran without
        // a stop.
        before = patchertest::listing(install.path(QString()));
        installkilltest::installByHand(install);
        after = patchertest::listing(install.path(QString()));
        ASSERT_NE(before, after);
    }
    int pairs = 0;
    bool installEnded = false;
    // The outer loop moves the stop through the install, the inner one through the recovery that
    // follows it. The inner loop ends once a recovery runs through, the outer once the install
    // itself does, so the number of steps need not be known here.
    for (int first = 0; !installEnded; ++first) {
        ASSERT_LT(first, 100);
        bool recoveryEnded = false;
        for (int second = 0; !recoveryEnded && !installEnded; ++second) {
            ASSERT_LT(second, 100);
            SCOPED_TRACE(testing::Message() << "install stop " << first << ", recovery stop " << second);
            const Installation install(key);
            InstallTransaction::stopBeforeStep(first);
            installkilltest::installByHand(install);
            // Has to be read before the next stop is set, since stoppedByTest is asked again for
            // the recovery.
            installEnded = !InstallTransaction::stoppedByTest();
            InstallTransaction::stopBeforeStep(second);
            patcher::InstallJournal::recover();
            recoveryEnded = !InstallTransaction::stoppedByTest();
            // Cleared so that the last recovery can run to its end. It has to cope both with a
            // recovery broken off halfway and with one that already finished and left it nothing
            // to do.
            InstallTransaction::stopBeforeStep(-1);
            // The start after the one ended during its recovery.
            patcher::InstallJournal::recover();
            ++pairs;

            const QStringList left = patchertest::listing(install.path(QString()));
            // Either side is accepted, as the stop decides whether the install is undone or
            // completed. In the last pass the install was not stopped, and recovery has to leave
            // its result alone.
            EXPECT_TRUE(left == before || left == after) << left.join(u'\n').toStdString();
            installkilltest::expectSettled(install, left);
        }
    }
    // Both the moves and the undoing were stopped at several places.
    EXPECT_GE(pairs, 20);
}

namespace installkilltest {

// Installs a new Default/banner.gif as version 1.0.6; the commit's outcome.
void commitNewBanner(const Installation &install, patcher::InstallStepOutcome &committed)
{
    // The outcome goes out through the reference because gtest's fatal asserts can be used only in
    // functions returning void.
    const QByteArray banner = "the new banner";
    InstallTransaction transaction(install.path(QString()));
    ASSERT_TRUE(transaction.plan({ { QStringLiteral("Default/banner.gif"), false } }, { 1, 0, 6 }));
    ASSERT_TRUE(
        transaction.writeFile(QStringLiteral("Default/banner.gif"), banner.constData(), banner.size()));
    // Not asserted: the callers prepare an installation in which the commit has to fail, and judge
    // the outcome themselves.
    committed = transaction.commit({ 1, 0, 6 });
}

} // namespace installkilltest

TEST(InstallKill, AVersionTextThatCannotBeReplacedRollsTheInstallationBack)
{
    const SigningKey key;
    const Installation install(key);
    writeFile(install.path(QStringLiteral("Config/version.vs")),
        patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
    // A folder where version.vrs belongs cannot be replaced by a file.
    QFile::remove(install.path(QStringLiteral("Config/version.vrs")));
    ASSERT_TRUE(QDir().mkpath(install.path(QStringLiteral("Config/version.vrs"))));
    // With a file inside, the folder cannot be taken away by a plain removal of an empty folder
    // either.
    writeFile(install.path(QStringLiteral("Config/version.vrs/held")), "in the way");
    writeFile(install.path(QStringLiteral("Default/banner.gif")), "the old banner");
    const QStringList before = patchertest::listing(install.path(QString()));
    patcher::InstallStepOutcome committed;
    // A fatal assert in the helper leaves only the helper. This wrapper ends the test as well, so
    // that an outcome that was never filled in is not examined.
    ASSERT_NO_FATAL_FAILURE(installkilltest::commitNewBanner(install, committed));
    // Refused, not VersionNotWritten: version.vs is not what failed.
    EXPECT_EQ(committed.cause(), patcher::InstallCause::Refused);
    EXPECT_TRUE(committed.detail().contains(QStringLiteral("version.vrs")))
        << committed.detail().toStdString();
    // The whole listing has to match, so the old banner is back and neither a temporary nor the
    // journal is left.
    EXPECT_EQ(patchertest::listing(install.path(QString())), before);
}

namespace installkilltest {

// Serves the index whole and a package's first bytes, then nothing more,
// so that a launcher is caught in the middle of its download.
void stall(QTcpSocket &socket)
{
    // A length the index entry's size allows, so that the body is taken.
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\nConnection: close\r\n\r\n");
    // 100000 of the 1000000 bytes announced: the launcher has something to write to disk and goes
    // on waiting for the other 900000.
    socket.write(QByteArray(100000, 'p'));
}

} // namespace installkilltest

// Each step names why it failed, and the disk stays as it was.
TEST(InstallKill, AFailedStepSaysWhy)
{
    using patcher::InstallCause;
    using patcher::InstallStepOutcome;
    // Declared outside the table because the steps capture it and the bytes by reference and run
    // later, in the loop.
    const QString banner = QStringLiteral("Default/banner.gif");
    const QByteArray bytes = "the new banner";
    const struct Case
    {
        const char *what;
        // Runs on a transaction that has planned the banner, then the folder banner.gif.d, then
        // Extra/notes.txt, and returns the outcome that is to be judged.
        std::function<InstallStepOutcome(InstallTransaction &)> steps;
        InstallCause cause;
        const char *detail;
    } cases[] = {
        { "a file out of its turn",
            [&](InstallTransaction &t) { return t.writeFile(QStringLiteral("Extra/notes.txt"), "notes", 5); },
            InstallCause::OutOfPlan, "was not planned here" },
        { "a commit before every entry",
            [&](InstallTransaction &t) {
                // Called with none of the three planned entries done.
                return t.commit({ 1, 0, 6 });
            },
            InstallCause::OutOfPlan, "the installation was not complete" },
        { "a file where a folder is planned",
            [&](InstallTransaction &t) {
                // The banner is first in the plan, so it has to be written before the folder's
                // turn comes. If that fails, its own outcome is returned and the cause check shows
                // it.
                const InstallStepOutcome written = t.writeFile(banner, bytes.constData(), bytes.size());
                return written ? t.createDirectory(QStringLiteral("Default/banner.gif.d")) : written;
            },
            InstallCause::Refused, "banner.gif.d is there but is no folder" },
        { "other bytes than written",
            [&](InstallTransaction &t) {
                const InstallStepOutcome written = t.writeFile(banner, bytes.constData(), bytes.size());
                // Compares five other bytes with the fourteen just written, standing for a file
                // that does not read back as it should.
                return written ? t.checkFile(banner, "other", 5) : written;
            },
            InstallCause::NotReadBack, "does not hold the 5 bytes written" },
    };
    for (const Case &c : cases) {
        const SigningKey key;
        const Installation install(key);
        writeFile(install.path(QStringLiteral("Config/version.vs")),
            patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        writeFile(install.path(banner), "the old banner");
        // Planning succeeds with this file in the folder's place; the clash shows only when
        // createDirectory reaches it.
        writeFile(install.path(QStringLiteral("Default/banner.gif.d")), "a plain file");
        const QStringList before = patchertest::listing(install.path(QString()));
        {
            // The inner block makes the transaction end before the listing is compared, so
            // whatever it clears up on destruction is done by then.
            InstallTransaction transaction(install.path(QString()));
            ASSERT_TRUE(
                transaction.plan({ { banner, false }, { QStringLiteral("Default/banner.gif.d"), true },
                                     { QStringLiteral("Extra/notes.txt"), false } },
                    { 1, 0, 6 }))
                << c.what;
            const InstallStepOutcome failed = c.steps(transaction);
            EXPECT_EQ(failed.cause(), c.cause) << c.what << ": " << failed.detail().toStdString();
            EXPECT_TRUE(failed.detail().contains(QLatin1String(c.detail))) << failed.detail().toStdString();
        }
        EXPECT_EQ(patchertest::listing(install.path(QString())), before) << c.what;
    }
}

// version.vs that cannot be replaced fails the commit as such: the update
// tells it apart from a file that could not be installed.
TEST(InstallKill, AVersionFileThatCannotBeReplacedFailsTheCommitAsSuch)
{
    const SigningKey key;
    const Installation install(key);
    writeFile(install.path(QStringLiteral("Config/version.vs")),
        patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
    writeFile(install.path(QStringLiteral("Default/banner.gif")), "the old banner");
    // A link at version.vs is refused.
    ASSERT_TRUE(QFile::rename(
        install.path(QStringLiteral("Config/version.vs")), install.path(QStringLiteral("Config/held.vs"))));
    // version.vs now points to the real file under another name, so reading it still gives 1.0.5
    // while replacing it is refused.
    ASSERT_TRUE(QFile::link(
        install.path(QStringLiteral("Config/held.vs")), install.path(QStringLiteral("Config/version.vs"))));
    patcher::InstallStepOutcome committed;
    ASSERT_NO_FATAL_FAILURE(installkilltest::commitNewBanner(install, committed));
    EXPECT_EQ(committed.cause(), patcher::InstallCause::VersionNotWritten);
    EXPECT_TRUE(committed.detail().contains(QStringLiteral("version.vs is a link")))
        << committed.detail().toStdString();
    // The banner has been put back although it was not what failed.
    EXPECT_EQ(readFile(install.path(QStringLiteral("Default/banner.gif"))), "the old banner");
    // The link's target still holds 1.0.5: the new version was not written through the link.
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/held.vs"))),
        patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
}

TEST(InstallKill, ALauncherKilledDuringADownloadLeavesNothingAfterTheNextStart)
{
    const SigningKey key;
    const Installation install(key);
    const auto at = [&install](const char *relative) { return install.path(QString::fromLatin1(relative)); };
    writeFile(at("Config/version.vs"), patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FV_LAUNCHER), at("fairvale-launcher")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), at("fairvale")));
    const QByteArray index = fixture(QStringLiteral("index.idx"));
    // Answers the index and its signature from the table and hands other requests to stall, so the
    // package download is where the launcher hangs.
    patchertest::ScriptedServer server(
        { { "index.idx", index }, { "index.idx.sig", key.sign(index) } }, installkilltest::stall);
    // A read time-out far past the test: only the kill ends the download.
    install.writeSettings("pauseSeconds=0\nhost=127.0.0.1:" + QByteArray::number(server.port())
        + "\n[Timeouts]\nconnect=5\nread=60\n");
    // Taken after the launcher's settings are written and before it is started, so a difference
    // later comes from one of the two starts.
    const QStringList before = installkilltest::installed(install);

    QProcess killed;
    killed.start(at("fairvale-launcher"), {});
    ASSERT_TRUE(killed.waitForStarted(10000));
    // The server lives in this process, so the wait has to keep serving it. A new QFileInfo is
    // made for each look because one keeps the size it has read; a file not there yet counts as 0.
    // More than 0 means that part of the package is on disk.
    const bool downloading
        = serveUntil([&] { return QFileInfo(at("Config/.fvdownload")).size() > 0; }, 60000);
    // Ends the process without giving it a chance to clear up after itself, which a normal request
    // to quit would do.
    killed.kill();
    // Waits for the end before judging the download, so that a failure there does not leave a
    // launcher running.
    ASSERT_TRUE(killed.waitForFinished(10000)) << killed.readAllStandardError().toStdString();
    ASSERT_TRUE(downloading) << killed.readAllStandardError().toStdString();
    // Shows that the kill did leave a partial download; otherwise its absence at the end would
    // prove nothing.
    ASSERT_TRUE(QFile::exists(at("Config/.fvdownload")));

    // The next start, offline, sets nothing going that could leave a file.
    golf::ApplicationProperties offline;
    offline.setInternetConnected(false);
    ASSERT_TRUE(offline.save());
    QProcess next;
    next.start(at("fairvale-launcher"), {});
    ASSERT_TRUE(next.waitForFinished(60000));
    EXPECT_EQ(next.exitCode(), 3) << next.readAllStandardError().toStdString();

    // As before the killed start, but for the settings written meanwhile.
    const auto withoutSettings = [](QStringList lines) {
        // The settings file is taken out of both listings, since saving the offline setting
        // changed it between them. The space after the name ends the path, so only this file is
        // dropped.
        lines.removeIf(
            [](const QString &line) { return line.startsWith(QLatin1String("Config/appProps.cfg ")); });
        return lines;
    };
    const QStringList after = withoutSettings(installkilltest::installed(install));
    EXPECT_FALSE(QFile::exists(at("Config/.fvdownload")));
    EXPECT_TRUE(after.filter(QStringLiteral(".fv")).isEmpty()) << after.join(u'\n').toStdString();
    EXPECT_EQ(after, withoutSettings(before));
    // The two stars take off the result of reading and then the version in it. The version must
    // still be the old one, as no package arrived whole.
    EXPECT_EQ(**patcher::PatcherStreams::readVersion(readFile(at("Config/version.vs"))), Version(1, 0, 5));
}
