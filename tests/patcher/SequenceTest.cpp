#include "PatcherTestSupport.h"

#include "golf/shell/ApplicationProperties.h"
#include "patcher/InstalledVersion.h"
#include "patcher/PatcherSequence.h"
#include "patcher/PatcherStreams.h"
#include "patcher/WindowPlacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <vector>

using patcher::PatcherSequence;
using patcher::Version;
using patchertest::fixture;
using patchertest::Installation;
using patchertest::readFile;
using patchertest::RecordingScreens;
using patchertest::SigningKey;
using patchertest::writeFile;

namespace {

// The stand-in's log: its two output lines and its two error lines, each
// stream in its own order (the two streams are read side by side).
void expectStandInLog(const QByteArray &log)
{
    QList<QByteArray> output;
    QList<QByteArray> errors;
    // A log that ends in a line break splits into a last, empty piece, which is why empty lines
    // are let through. Any other line that names neither stream fails the test, including lines
    // left from an earlier session.
    for (const QByteArray &line : log.split('\n')) {
        if (line.contains("output"))
            output << line;
        else if (line.contains("error"))
            errors << line;
        else
            EXPECT_TRUE(line.isEmpty()) << line.toStdString();
    }
    EXPECT_TRUE(log.endsWith('\n'));
    EXPECT_EQ(output, QList<QByteArray>({ "first output line", "second output line" })) << log.toStdString();
    EXPECT_EQ(errors, QList<QByteArray>({ "first error line", "second error line" })) << log.toStdString();
}

class Sequence : public ::testing::Test
{
protected:
    // The pause function notes the requested milliseconds and returns at once, so tests can count
    // pauses without waiting. With pauseSeconds=0 a pause shows up as a 0 in `pauses`, and no
    // pause as an empty list.
    Sequence()
        : install(key)
        , sequence(screens, [this](int milliseconds) { pauses.push_back(milliseconds); })
    {
        install.writeSettings("pauseSeconds=0\n");
    }

    // Writes version.vs alone. The text file version.vrs is left as it is, so tests that look for
    // it afterwards see what the patcher wrote.
    void setInstalled(const Version &version) const
    {
        writeFile(install.path(QStringLiteral("Config/version.vs")),
            patcher::PatcherStreams::writeVersion(version));
    }
    QString path(const char *relative) const { return install.path(QString::fromLatin1(relative)); }
    // QFile::copy does not overwrite, so this can be called once per installation. As a void
    // function with an assertion, it fails the test but does not stop it.
    void putStandIn() const { ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), path("fairvale"))); }
    QStringList updatesFolder() const { return QDir(path("Updates")).entryList(QDir::Files); }
    // Two steps, 1.0.5 to 1.0.6 and 1.0.6 to 1.0.7, with the index that lists them. With their
    // signatures that makes six files in Updates.
    void putChain() const
    {
        install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
        install.putSigned(QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
        install.putSigned(QStringLiteral("1-0-6-1-0-7.upd"), fixture(QStringLiteral("1-0-6-1-0-7.upd")));
    }

    // The order of these members matters: `install` keeps a reference to `key`, and `sequence` is
    // built with `screens` and a function that appends to `pauses`, so those must be constructed
    // before it and destroyed after it.
    SigningKey key;
    Installation install;
    RecordingScreens screens;
    std::vector<int> pauses;
    PatcherSequence sequence;
};

} // namespace

TEST_F(Sequence, TheLocalChainIsInstalledInOrderAndTheUpdatesFolderEmptied)
{
    setInstalled({ 1, 0, 5 });
    putChain();
    sequence.doLocalPatches();

    EXPECT_EQ(readFile(path("Config/version.vrs")), QByteArray("01.00.007"));
    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 7));
    EXPECT_TRUE(updatesFolder().isEmpty()) << updatesFolder().join(u' ').toStdString();
    EXPECT_EQ(screens.events, std::vector<QString>({ QStringLiteral("show") }));
    EXPECT_GT(screens.maximum, 0);
    // The bar has to end exactly at the maximum set for the whole chain, so the bytes reported by
    // both packages together must match the announced total.
    EXPECT_EQ(screens.value, screens.maximum);
    EXPECT_EQ(pauses, std::vector<int>({ 0 }));
}

TEST_F(Sequence, ATamperedPackageEndsTheStepAtTheLastCompleteOneAndKeepsTheUpdates)
{
    setInstalled({ 1, 0, 5 });
    putChain();
    QByteArray tampered = fixture(QStringLiteral("1-0-6-1-0-7.upd"));
    // One flipped bit in the last byte is enough. The .sig file from putChain still belongs to the
    // unchanged bytes, so the signature check fails for this package while the first one passes.
    tampered[tampered.size() - 1] = char(tampered.back() ^ 1);
    writeFile(path("Updates/1-0-6-1-0-7.upd"), tampered);

    sequence.doLocalPatches();

    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 6));
    EXPECT_EQ(readFile(path("Config/version.vrs")), QByteArray("01.00.006"));
    EXPECT_TRUE(updatesFolder().contains(QStringLiteral("index.idx")));
    EXPECT_TRUE(updatesFolder().contains(QStringLiteral("1-0-6-1-0-7.upd")));
    EXPECT_TRUE(readFile(path("Logs/errorlog3.txt")).startsWith("BadSignature: "));
}

TEST_F(Sequence, ALocalStepThatFailsPausesWhetherOrNotItInstalledAnything)
{
    const struct Case
    {
        const char *what;
        // How the first package lies in Updates, and whether errorlog3.txt tells.
        bool tampered;
        bool missing;
        bool logged;
    } cases[] = {
        { "the first package tampered", true, false, true },
        { "the first package missing", false, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setInstalled({ 1, 0, 5 });
        putChain();
        // The installation is shared by both cases. Without this, the log from the tampered case
        // would still be there when the second case expects none.
        QFile::remove(path("Logs/errorlog3.txt"));
        if (c.tampered) {
            QByteArray tampered = fixture(QStringLiteral("1-0-5-1-0-6.upd"));
            tampered[10] = char(tampered[10] ^ 1);
            writeFile(path("Updates/1-0-5-1-0-6.upd"), tampered);
        }
        if (c.missing) {
            // Only the package goes; its signature and the index stay behind. The step then fails
            // without writing errorlog3.txt, yet it pauses just as in the tampered case.
            ASSERT_TRUE(QFile::remove(path("Updates/1-0-5-1-0-6.upd")));
        }
        // `pauses` belongs to the fixture and would otherwise still hold the entry of the previous
        // case.
        pauses.clear();

        sequence.doLocalPatches();

        EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 5));
        EXPECT_EQ(pauses, std::vector<int>({ 0 }));
        EXPECT_EQ(QFile::exists(path("Logs/errorlog3.txt")), c.logged);
        EXPECT_TRUE(updatesFolder().contains(QStringLiteral("index.idx")));
    }
}

// Here nothing has failed, there is just no step from 1.0.9. So the progress is never shown, no
// pause is made, and the files are cleared away rather than kept for another try as after a failed
// step.
TEST_F(Sequence, AnIndexWithoutTheInstalledVersionInstallsNothingAndEmptiesTheUpdates)
{
    setInstalled({ 1, 0, 9 });
    putChain();
    sequence.doLocalPatches();

    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 9));
    EXPECT_TRUE(updatesFolder().isEmpty());
    EXPECT_TRUE(screens.events.empty());
    EXPECT_TRUE(pauses.empty());
}

TEST_F(Sequence, OfTwoEntriesFromOneVersionTheFirstIsUsed)
{
    setInstalled({ 1, 0, 5 });
    putChain();
    // Replaces the index of putChain and signs it anew, so the test exercises the choice between
    // entries and not the signature check. Both packages of the chain are still in place for it to
    // use.
    install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index-chain.idx")));
    sequence.doLocalPatches();
    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 7));
    EXPECT_TRUE(updatesFolder().isEmpty());
}

TEST_F(Sequence, ACircularIndexEndsAtThePackageThatIsNotThere)
{
    setInstalled({ 1, 0, 5 });
    putChain();
    // This index leads from 1.0.6 back to 1.0.5, a step for which putChain supplies no package.
    // The first step still counts, so the version ends at 1.0.6 and the index stays in Updates.
    install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index-circle.idx")));
    sequence.doLocalPatches();
    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 6));
    EXPECT_EQ(screens.maximum, 300);
    EXPECT_TRUE(updatesFolder().contains(QStringLiteral("index.idx")));
}

TEST_F(Sequence, WithoutASigningKeyTheUpdatesStayAndTheServerIsNotAsked)
{
    // Written directly because Installation::writeSettings puts in the publicKey line every time.
    writeFile(path("Config/installation.ini"), "[Updates]\npauseSeconds=0\nhost=127.0.0.1:1\n");
    setInstalled({ 1, 0, 5 });
    putChain();
    sequence.doLocalPatches();
    sequence.doInternetPatches();

    EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 5));
    // The index and two packages, each with its signature: 3 x 2 files, none of them touched. The
    // empty event list below also rules out an error window, which a failed connection would have
    // brought up.
    EXPECT_EQ(updatesFolder().size(), 6);
    EXPECT_TRUE(screens.events.empty());
    // The launch still pauses once.
    EXPECT_EQ(pauses, std::vector<int>({ 0 }));
}

TEST_F(Sequence, AnIndexThatLeadsBackOrInPlaceInstallsNothingTwiceAndTheProgramStarts)
{
    putStandIn();
    const struct Case
    {
        const char *index;
        Version installed;
        // "from to", the step refused.
        const char *refused;
    } cases[] = {
        { "index-self.idx", { 1, 0, 5 }, "from 01.00.005 to 01.00.005" },
        { "index-circle.idx", { 1, 0, 6 }, "from 01.00.006 to 01.00.005" },
    };
    // With the connection switched off in the saved settings, run() leaves out the Internet step,
    // so the outcome depends on the local index alone.
    golf::ApplicationProperties offline;
    offline.setInternetConnected(false);
    ASSERT_TRUE(offline.save());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        setInstalled({ 1, 0, 5 });
        putChain();
        install.putSigned(QStringLiteral("index.idx"), fixture(QString::fromLatin1(c.index)));
        // The starts that installed anything.
        int installs = 0;
        // Two starts: the second finds the same index.
        for (int start = 0; start < 2; ++start) {
            // New screens and a new sequence for each start, as a newly started launcher would
            // have; only the files on disk carry over from the first start to the second.
            RecordingScreens shown;
            PatcherSequence run(shown, [](int) {});
            EXPECT_EQ(run.run(), 3);
            // Adds at most 1 per start, however many "Installing" lines were shown. For the
            // circular index the first start installs 1.0.6 and adds 1, the second adds 0; for the
            // index that leads to itself the sum stays 0.
            installs += std::any_of(shown.statuses.begin(), shown.statuses.end(),
                [](const QString &status) { return status.startsWith(QStringLiteral("Installing")); });
            EXPECT_EQ(*patcher::InstalledVersion::read(), c.installed);
            EXPECT_TRUE(readFile(path("Logs/errorlog3.txt")).contains(c.refused))
                << readFile(path("Logs/errorlog3.txt")).toStdString();
        }
        // The one package up, on the first start only.
        EXPECT_EQ(installs, c.installed == Version(1, 0, 6) ? 1 : 0);
        // The next case looks for its own refusal in this log and must not find the text of this
        // one.
        QFile::remove(path("Logs/errorlog3.txt"));
    }
}

TEST_F(Sequence, APackageLeadingElsewhereThanItsIndexEntryIsRefusedAndNothingIsInstalledTwice)
{
    putStandIn();
    // The index steps 1.0.4 -> 1.0.5 -> 1.0.6; the package of the second
    // step holds a record that leads back, or on past the entry.
    const struct Case
    {
        const char *package;
        const char *refused;
    } cases[] = {
        { "back-to-1-0-4.upd", "the package leads to 01.00.004, not to 01.00.006" },
        { "past-1-0-6.upd", "the package leads to 01.00.007, not to 01.00.006" },
    };
    golf::ApplicationProperties offline;
    offline.setInternetConnected(false);
    ASSERT_TRUE(offline.save());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.package);
        setInstalled({ 1, 0, 4 });
        install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index-from-1-0-4.idx")));
        install.putSigned(QStringLiteral("1-0-4-1-0-5.upd"), fixture(QStringLiteral("1-0-4-1-0-5.upd")));
        // The odd package takes the name the index expects and gets a valid signature, so it
        // passes the signature check and can be refused only for the version it leads to.
        install.putSigned(QStringLiteral("1-0-5-1-0-6.upd"), fixture(QString::fromLatin1(c.package)));
        // Each package installed, over both starts (a status per entry).
        std::vector<QString> installed;
        for (int start = 0; start < 2; ++start) {
            RecordingScreens shown;
            PatcherSequence run(shown, [](int) {});
            EXPECT_EQ(run.run(), 3);
            const std::size_t before = installed.size();
            // A package may show its status several times, so equal neighbours count once. The
            // comparison with `before` starts afresh at each start: if the second start installed
            // the same package again, its status would be added although it equals the last entry,
            // and the check after the loop would fail.
            for (const QString &status : shown.statuses) {
                if (status.startsWith(QStringLiteral("Installing"))
                    && (installed.size() == before || installed.back() != status))
                    installed.push_back(status);
            }
            EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 5));
            EXPECT_EQ(readFile(path("Config/version.vrs")), "01.00.005");
            EXPECT_TRUE(readFile(path("Logs/errorlog3.txt")).contains(c.refused))
                << readFile(path("Logs/errorlog3.txt")).toStdString();
            EXPECT_FALSE(QFile::exists(path("Extra")));
        }
        // The first step, once, on the first start.
        EXPECT_EQ(installed,
            std::vector<QString>(
                { QStringLiteral("Installing Update.... Version 01.00.004 to 01.00.005 (100 bytes)") }));
        QFile::remove(path("Logs/errorlog3.txt"));
        // The next case begins at 1.0.4 again and installs the first package once more, so this
        // file is removed first.
        QFile::remove(path("Default/step.txt"));
    }
}

namespace {

// What the launcher prints while it lives, each line after its category as
// the console shows it.
class Console
{
public:
    // The message handler is set for the whole process, so the previous one is kept and put back
    // by the destructor. Two of these must be undone in reverse order, which nested scopes do.
    Console() { previous = qInstallMessageHandler(&Console::keep); }
    ~Console() { qInstallMessageHandler(previous); }

    // Qt takes a plain function as handler, with no object to go with it, so the text has to be
    // static. It also outlives the Console and must be cleared before each use.
    static QString printed;

private:
    static void keep(QtMsgType, const QMessageLogContext &context, const QString &text)
    {
        printed += QString::fromLatin1(context.category) + QStringLiteral(": ") + text + u'\n';
    }
    QtMessageHandler previous = nullptr;
};

QString Console::printed;

} // namespace

TEST_F(Sequence, AnInstalledVersionThatCannotBeReadIsToldByItsFileAndWhatIsWrongWithIt)
{
    const QString file = path("Config/version.vs");
    enum class Planted { Nothing, Pipe, Damaged };
    const struct Case
    {
        Planted planted;
        const char *said;
    } cases[] = {
        { Planted::Nothing, " is missing" },
        { Planted::Pipe, " is no plain file" },
        { Planted::Damaged, " holds no version record: " },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.said);
        // Reading the version also writes the one it settled on, so version.vs exists again after
        // each case; mkfifo would fail on a path already in use. With version.vrs gone as well,
        // the version falls back to 1.0.0.
        QFile::remove(file);
        QFile::remove(path("Config/version.vrs"));
        // Opening a pipe for reading waits until someone opens it for writing. Nobody does here,
        // so a reader that did not look at the kind of file first would hang.
        if (c.planted == Planted::Pipe)
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0666), 0);
        else if (c.planted == Planted::Damaged)
            writeFile(file, "damaged");
        {
            // The block ends the capture before the checks below, so their own output goes through
            // the usual handler.
            const Console console;
            Console::printed.clear();
            EXPECT_EQ(*patcher::InstalledVersion::read(), Version(1, 0, 0));
        }
        EXPECT_TRUE(Console::printed.contains(
            QStringLiteral("fairvale.launcher: The installed version cannot be read: ") + file
            + QString::fromLatin1(c.said)))
            << Console::printed.toStdString();
    }
}

TEST_F(Sequence, TheInstalledVersionFallsBackToTheVersionTextThenToTheFirstVersion)
{
    struct Case
    {
        QByteArray vs;
        QByteArray vrs;
        Version expected;
        bool vrsAfter;
    };
    // An empty pair of braces means that the file is not there. The last two rows set the limits
    // of the text form: "01.00.006" with a line break is accepted, "1.0.6" without the padding is
    // not and leads to 1.0.0. In no row does the reading create or remove version.vrs.
    const std::vector<Case> cases {
        { {}, {}, { 1, 0, 0 }, false },
        { "damaged", "01.00.006", { 1, 0, 6 }, true },
        { {}, "01.00.006\n", { 1, 0, 6 }, true },
        { {}, "1.0.6", { 1, 0, 0 }, true },
    };
    for (const Case &c : cases) {
        QFile::remove(path("Config/version.vs"));
        QFile::remove(path("Config/version.vrs"));
        // A null array means "no such file", which is different from an empty one; isEmpty would
        // mix up the two.
        if (!c.vs.isNull())
            writeFile(path("Config/version.vs"), c.vs);
        if (!c.vrs.isNull())
            writeFile(path("Config/version.vrs"), c.vrs);
        EXPECT_EQ(*patcher::InstalledVersion::read(), c.expected) << c.vrs.toStdString();
        // What was taken is written as the installed version.
        const auto stored = patcher::PatcherStreams::readVersion(readFile(path("Config/version.vs")));
        ASSERT_TRUE(stored);
        EXPECT_EQ(**stored, c.expected);
        EXPECT_EQ(QFile::exists(path("Config/version.vrs")), c.vrsAfter);
    }
}

TEST_F(Sequence, AServerThatCannotBeReachedFillsTheErrorWindow)
{
    // The probe is given a free port by the system and releases it at the end of the block, so a
    // connection to that number is refused at once instead of running into a time-out.
    quint16 closed = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closed = probe.serverPort();
    }
    install.writeSettings(QByteArray("pauseSeconds=0\nhost=127.0.0.1:") + QByteArray::number(closed) + '\n');
    setInstalled({ 1, 0, 5 });
    sequence.doInternetPatches();

    EXPECT_EQ(screens.events, std::vector<QString>({ QStringLiteral("error") }));
    EXPECT_TRUE(screens.error.startsWith(
        QStringLiteral("Cannot connect to the internet, please check system internet settings\nError: ")))
        << screens.error.toStdString();
    // The fixed text checked above is 77 characters long, so a size over 80 means that a reason of
    // at least four characters follows "Error: ".
    EXPECT_GT(screens.error.size(), 80);
    EXPECT_EQ(pauses, std::vector<int>({ 0 }));
}

TEST_F(Sequence, TheMainProgramRunsInTheInstallationFolderWithItsOutputAndErrorsLogged)
{
    putStandIn();
    writeFile(path("Logs/errorlog.txt"), "old lines\n");
    EXPECT_EQ(sequence.runApp(), 3);
    expectStandInLog(readFile(path("Logs/errorlog.txt")));
    const QByteArray record = readFile(path("standin-record.txt"));
    // The canonical path is needed because the temporary folder may be reached through a link,
    // while a process sees its working directory with links resolved.
    EXPECT_EQ(record, QFileInfo(path(".")).canonicalFilePath().toUtf8() + "\n0\n");
    EXPECT_FALSE(QFile::exists(path("Logs/errorlog2.txt")));
    // The last session's log is kept beside the new one, at every start.
    EXPECT_EQ(readFile(path("Logs/errorlog-previous.txt")), QByteArray("old lines\n"));
    const QByteArray first = readFile(path("Logs/errorlog.txt"));
    EXPECT_EQ(sequence.runApp(), 3);
    EXPECT_EQ(readFile(path("Logs/errorlog-previous.txt")), first);
    expectStandInLog(readFile(path("Logs/errorlog.txt")));
}

TEST_F(Sequence, AMissingMainProgramIsLoggedAndGivesExitCode1)
{
    EXPECT_EQ(sequence.runApp(), 1);
    EXPECT_FALSE(readFile(path("Logs/errorlog2.txt")).isEmpty());
    EXPECT_FALSE(readFile(path("Logs/errorlog2.txt")).endsWith('\n'));
    // readFile fails the test for a missing file, so this asks for an errorlog.txt that exists and
    // is empty: the log is created even if the program never starts.
    EXPECT_TRUE(readFile(path("Logs/errorlog.txt")).isEmpty());
}

TEST_F(Sequence, TheMainProgramStartsWhateverTheLogsFolderIs)
{
    putStandIn();
    ASSERT_TRUE(QDir(path("Logs")).removeRecursively());
    EXPECT_EQ(sequence.runApp(), 3);
    EXPECT_TRUE(QFileInfo(path("Logs/errorlog.txt")).isFile());

    ASSERT_TRUE(QDir(path("Logs")).removeRecursively());
    // With a plain file in place of the folder no log can be created below it. The program must
    // start all the same and its exit code must come through.
    writeFile(path("Logs"), "a plain file");
    EXPECT_EQ(sequence.runApp(), 3);
    EXPECT_TRUE(QFile::exists(path("standin-record.txt")));
}

TEST_F(Sequence, OfflineSettingsSkipTheServerAndStayAsTheyWere)
{
    putStandIn();
    golf::ApplicationProperties offline;
    offline.setInternetConnected(false);
    ASSERT_TRUE(offline.save());
    // The bytes are taken after the save and compared after the run, so even a rewrite with the
    // same meaning but another layout would be noticed.
    const QByteArray saved = readFile(path("Config/appProps.cfg"));
    install.writeSettings("pauseSeconds=0\nhost=127.0.0.1:1\n");

    EXPECT_EQ(sequence.run(), 3);
    EXPECT_EQ(readFile(path("Config/appProps.cfg")), saved);
    EXPECT_TRUE(screens.error.isEmpty());
    // With no index in Updates the progress is never shown, yet it is hidden before the program
    // starts. An attempt to reach the server would have shown up as an "error" event.
    EXPECT_EQ(screens.events, std::vector<QString>({ QStringLiteral("hide") }));
    EXPECT_TRUE(QFile::exists(path("standin-record.txt")));
}

TEST_F(Sequence, TheOkChoiceDuringThePauseIsSaved)
{
    putStandIn();
    install.writeSettings("pauseSeconds=0\nhost=127.0.0.1:1\n");
    for (const bool connected : { false, true }) {
        QFile::remove(path("Config/appProps.cfg"));
        // The choice is made inside the pause, while run() is under way. The function refers to
        // `run` before that object is complete, which works because it is called only once run()
        // has been entered.
        PatcherSequence run(screens, [&run, connected](int) { run.chooseConnected(connected); });
        EXPECT_EQ(run.run(), 3);
        golf::ApplicationProperties read;
        // Set to the opposite first, so the check passes only if load() really brought the value
        // in from the file.
        read.setInternetConnected(!connected);
        ASSERT_TRUE(read.load());
        EXPECT_EQ(read.isInternetConnected(), connected);
    }
}

TEST_F(Sequence, ACancelledRunStartsNothingAndEndsWith2)
{
    putStandIn();
    sequence.cancel();
    EXPECT_EQ(sequence.run(), 2);
    EXPECT_FALSE(QFile::exists(path("standin-record.txt")));
}

TEST(WindowPlacement, TheWindowIsCentredAndCutToTheScreen)
{
    struct Case
    {
        QSize screen;
        QPoint expected;
    };
    // Half of the free space, rounded down and never negative: for 1920 x 1080 it is (1920 - 395)
    // / 2 = 762 and (1080 - 155) / 2 = 462. A screen smaller than the window gives 0, and so does
    // a single spare pixel, as in 156 - 155.
    for (const Case &c : std::vector<Case> {
             { { 1920, 1080 }, { 762, 462 } },
             { { 1025, 769 }, { 315, 307 } },
             { { 300, 100 }, { 0, 0 } },
             { { 395, 156 }, { 0, 0 } },
         })
        EXPECT_EQ(patcher::WindowPlacement::topLeft(c.screen, { 395, 155 }), c.expected) << c.screen.width();
}

TEST(Launcher, TheStagedLauncherUpdatesThenStartsTheMainProgramAndEndsWithItsCode)
{
    // None starts no server and leaves the host at port 1; Files serves the signed chain; Closed
    // names a port nobody listens on; Silent accepts connections but sends nothing. The first case
    // runs Files while offline, to show that a working server is not asked.
    enum class Server { None, Files, Closed, Silent };
    const struct Case
    {
        const char *what;
        bool connected;
        Server server;
        bool localChain;
        bool standIn;
        // The installed version after the run.
        Version installed;
        int exitCode;
    } cases[] = {
        { "offline, no index", false, Server::Files, false, true, { 1, 0, 5 }, 3 },
        { "offline, a local chain", false, Server::None, true, true, { 1, 0, 7 }, 3 },
        { "the chain from the server", true, Server::Files, false, true, { 1, 0, 7 }, 3 },
        { "the server's port closed", true, Server::Closed, false, true, { 1, 0, 5 }, 3 },
        { "a server that never answers", true, Server::Silent, false, true, { 1, 0, 5 }, 3 },
        { "no main program", false, Server::None, false, false, { 1, 0, 5 }, 1 },
    };
    const SigningKey key;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Installation install(key);
        const auto at
            = [&install](const char *relative) { return install.path(QString::fromLatin1(relative)); };
        writeFile(at("Config/version.vs"), patcher::PatcherStreams::writeVersion({ 1, 0, 5 }));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FV_LAUNCHER), at("fairvale-launcher")));
        if (c.standIn) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STANDIN), at("fairvale")));
        }
        golf::ApplicationProperties settings;
        settings.setInternetConnected(c.connected);
        ASSERT_TRUE(settings.save());
        const QByteArray saved = readFile(at("Config/appProps.cfg"));
        if (c.localChain) {
            install.putSigned(QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
            install.putSigned(QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
            install.putSigned(QStringLiteral("1-0-6-1-0-7.upd"), fixture(QStringLiteral("1-0-6-1-0-7.upd")));
        }
        // Optional, so python is started only for the cases that use it, and stopped at the end of
        // the case.
        std::optional<patchertest::FileServer> files;
        QTcpServer silent;
        quint16 port = 1;
        if (c.server == Server::Files) {
            files.emplace();
            files->putSigned(key, QStringLiteral("index.idx"), fixture(QStringLiteral("index.idx")));
            files->putSigned(
                key, QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
            files->putSigned(
                key, QStringLiteral("1-0-6-1-0-7.upd"), fixture(QStringLiteral("1-0-6-1-0-7.upd")));
            port = quint16(files->port);
        } else if (c.server == Server::Closed) {
            // Listening briefly yields a port number that is free; after close() the launcher's
            // connection to it is refused.
            ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
            port = silent.serverPort();
            silent.close();
        } else if (c.server == Server::Silent) {
            // Listening, never answering: the connection is made, nothing comes.
            ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
            port = silent.serverPort();
        }
        // Time-outs of one second let the launcher give up on the silent server long before the 60
        // seconds allowed below.
        install.writeSettings("pauseSeconds=0\nhost=127.0.0.1:" + QByteArray::number(port)
            + "\n[Timeouts]\nconnect=1\nread=1\n");

        QProcess launcher;
        launcher.setWorkingDirectory(QDir::tempPath());
        launcher.start(at("fairvale-launcher"), {});
        // This blocks the thread without running its event loop. The python server is a process of
        // its own and answers meanwhile, and for the silent server the system completes the
        // connection by itself. A ScriptedServer could not answer here.
        ASSERT_TRUE(launcher.waitForFinished(60000)) << launcher.errorString().toStdString();
        const QByteArray said = launcher.readAllStandardOutput();
        EXPECT_EQ(launcher.exitCode(), c.exitCode) << launcher.readAllStandardError().toStdString();
        EXPECT_EQ(said.contains("ExitValue: 3\n"), c.standIn) << said.toStdString();
        // Read in the test's own process, from the files the launcher left: the Installation has
        // pointed the root at the same folder.
        EXPECT_EQ(*patcher::InstalledVersion::read(), c.installed);
        if (c.installed == Version(1, 0, 7)) {
            EXPECT_EQ(readFile(at("Config/version.vrs")), QByteArray("01.00.007"));
        }
        EXPECT_TRUE(QDir(at("Updates")).entryList(QDir::Files).isEmpty());
        if (files) {
            const QStringList asked = files->requests();
            // Six requests are the index and two packages, each with its signature. This also
            // shows that nothing is fetched twice.
            EXPECT_EQ(asked.size(), c.connected ? 6 : 0) << asked.join(u' ').toStdString();
            if (c.connected && !asked.isEmpty()) {
                EXPECT_EQ(asked.front(), QStringLiteral("index.idx"));
            }
        }
        // Saved after the Internet step only, connected whatever it met.
        EXPECT_EQ(readFile(at("Config/appProps.cfg")),
            c.connected ? patchertest::shellFixture(QStringLiteral("appProps-connected.cfg")) : saved);
        if (c.standIn) {
            expectStandInLog(readFile(at("Logs/errorlog.txt")));
            EXPECT_EQ(readFile(at("standin-record.txt")),
                QFileInfo(install.path(QString())).canonicalFilePath().toUtf8() + "\n0\n");
            EXPECT_FALSE(QFile::exists(at("Logs/errorlog2.txt")));
        } else {
            EXPECT_TRUE(readFile(at("Logs/errorlog.txt")).isEmpty());
            EXPECT_TRUE(readFile(at("Logs/errorlog2.txt")).startsWith("QProcess::FailedToStart: "));
        }
    }
}
