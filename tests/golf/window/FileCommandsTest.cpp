// The file commands over a screen of our own that answers from a script:
// New, Open, Save, Save As, Close, Exit and the Window menu.

#include "ShellTestSupport.h"
#include "Society.h"

#include "golf/shell/GolfFile.h"
#include "golf/window/FileCommands.h"
#include "platform/SecretSeal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

using golf::FileCommands;
using golf::GolfFile;
using golf::SaveAnswer;
using Refresh = FileCommands::Refresh;

namespace {

// Holds the title and text of one box. ScriptedUi uses it both for plain messages and for the save
// prompts, which it keeps in separate lists so that a test can count each kind alone.
struct Message
{
    QString title;
    QString text;
};

// Answers each question with the next scripted answer and records what
// was shown.
class ScriptedUi : public golf::FileCommandsUi
{
public:
    std::optional<QString> chooseFileToOpen(const golf::GolfFileFilter &filter) override
    {
        // The filter's description is recorded before the answer is taken, so filters gains one
        // entry for each chooser shown, cancelled ones included. Tests use its size to prove that
        // no further chooser appeared.
        filters.push_back(filter.getDescription());
        return next(paths);
    }
    std::optional<QString> chooseFileToSave(const golf::GolfFileFilter *filter) override
    {
        // A null filter is a valid argument here and is recorded as "all files". Closing an
        // untitled file with the "Save File" answer is expected to arrive this way, while Save and
        // Save As pass a real filter.
        filters.push_back(filter ? filter->getDescription() : QStringLiteral("all files"));
        return next(paths);
    }
    void showMessage(const QString &title, const QString &text) override
    {
        messages.push_back({ title, text });
        // The message goes into steps as well as messages, because its place relative to "busy"
        // and "done" can be checked only in a list that all three share.
        steps.push_back(QStringLiteral("message"));
    }
    void showBusy(bool busy) override
    {
        steps.push_back(busy ? QStringLiteral("busy") : QStringLiteral("done"));
    }
    SaveAnswer askToSave(const QString &title, const QString &text) override
    {
        prompts.push_back({ title, text });
        // A prompt with no scripted answer fails the test but still returns DontSave, so the
        // command under test can finish. The empty check also keeps front() and pop_front() off an
        // empty deque, which would be undefined behaviour.
        EXPECT_FALSE(answers.empty()) << "unexpected prompt: " << text.toStdString();
        const SaveAnswer answer = answers.empty() ? SaveAnswer::DontSave : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    bool confirmReplace(const QString &path) override
    {
        replaceAsked.push_back(path);
        // An empty queue means "No" and, unlike askToSave, fails nothing by itself. A test that
        // expects no question must therefore check replaceAsked. The answer is read before the pop
        // below removes it.
        const bool yes = !replaceAnswers.empty() && replaceAnswers.front();
        if (!replaceAnswers.empty())
            replaceAnswers.pop_front();
        return yes;
    }
    bool confirmReplaceChanged(const QString &path) override
    {
        // This question has its own queue and its own record, apart from confirmReplace, so a test
        // can tell which of the two was asked. Here too an empty queue answers "No".
        changedAsked.push_back(path);
        const bool yes = !changedAnswers.empty() && changedAnswers.front();
        if (!changedAnswers.empty())
            changedAnswers.pop_front();
        return yes;
    }
    golf::GolfFileOutcome saveFile(GolfFile &file, const QString &path) override
    {
        // The path is recorded before the real save runs, so saved lists attempts, failed ones
        // included. A save that is refused, declined or cancelled beforehand leaves no entry.
        saved.push_back(path);
        return file.save(path);
    }

    // Both choosers take from this one queue, in the order they are shown. An entry of
    // std::nullopt stands for a cancelled chooser, which is different from an empty queue: that
    // one fails the test.
    std::deque<std::optional<QString>> paths;
    std::deque<SaveAnswer> answers;
    std::deque<bool> replaceAnswers;
    std::deque<bool> changedAnswers;
    std::vector<QString> filters;
    std::vector<Message> messages;
    std::vector<Message> prompts;
    std::vector<QString> replaceAsked;
    std::vector<QString> changedAsked;
    std::vector<QString> saved;
    // Holds "busy", "done" and "message" in the order they happened. Questions and choosers are
    // not entered here.
    QStringList steps;

private:
    static std::optional<QString> next(std::deque<std::optional<QString>> &queue)
    {
        // A chooser beyond the script fails the test and then counts as cancelled, which ends a
        // command that asks again after a refusal. Tests that expect such a second chooser put
        // std::nullopt last in the queue.
        EXPECT_FALSE(queue.empty()) << "unexpected chooser";
        if (queue.empty())
            return std::nullopt;
        std::optional<QString> value = queue.front();
        queue.pop_front();
        return value;
    }
};

class FileCommandsTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return install.path(QString::fromUtf8(name)); }

    // A society file on disk, as a user would have saved it.
    QString society(const char *name) const
    {
        // The file is written by GolfFile directly and not through commands, so ui.saved and the
        // list of open files stay empty. EXPECT is used because gtest's ASSERT macros return
        // without a value and cannot stand in a function that returns one.
        const QString file = path(name);
        EXPECT_TRUE(shelltest::smallSociety(QStringLiteral("x"))->save(file));
        return file;
    }

    shelltest::Installation install;
    // Must be declared before commands, which is built from it and goes on asking it during the
    // test. Members are built in this order and destroyed in reverse, so ui outlives commands.
    ScriptedUi ui;
    FileCommands commands { ui };
};

// Lists the file names in the order of the open files, so a comparison checks order as well as
// content. A new file shows a bare name such as "Untitled1.glf", a saved or opened one its full
// path.
QStringList names(const FileCommands &commands)
{
    QStringList list;
    for (const auto &file : commands.getFileList())
        list.append(file->getFileName());
    return list;
}

} // namespace

TEST_F(FileCommandsTest, NewFilesAreNumberedForTheRun)
{
    EXPECT_EQ(commands.fileNew(), Refresh::MenusAndMainStats);
    commands.fileNew();
    EXPECT_EQ(
        names(commands), (QStringList { QStringLiteral("Untitled1.glf"), QStringLiteral("Untitled2.glf") }));
    EXPECT_EQ(commands.getCurrentFile()->getFileName(), QStringLiteral("Untitled2.glf"));
    EXPECT_FALSE(commands.getCurrentFile()->isNamed());

    // fileNew left Untitled2 current, so Untitled1 has to be chosen first for close() to act on
    // it. The next new file is then Untitled3: the number of a closed file is not given out again.
    commands.choose(QStringLiteral("Untitled1.glf"));
    EXPECT_EQ(commands.close(), Refresh::MenusAndMainStats);
    commands.fileNew();
    EXPECT_EQ(
        names(commands), (QStringList { QStringLiteral("Untitled2.glf"), QStringLiteral("Untitled3.glf") }));
    // New files start unchanged, so closing one asks nothing. A prompt would also have failed in
    // askToSave, as no answer is scripted.
    EXPECT_TRUE(ui.prompts.empty());
}

TEST_F(FileCommandsTest, AnUntitledFileAsksForANameOnceThenSavesWithoutAChooser)
{
    commands.fileNew();
    ui.paths = { path("Archers") };
    // The chosen name "Archers" has no extension and becomes Archers.glf. The file's name changes
    // from Untitled1.glf, so the result is Tree; the second save below keeps the name and returns
    // Nothing.
    EXPECT_EQ(commands.save(), Refresh::Tree);
    EXPECT_EQ(ui.filters, (std::vector<QString> { QStringLiteral("Fairvale File (.glf)") }));
    const auto &file = commands.getCurrentFile();
    EXPECT_TRUE(file->isNamed());
    EXPECT_EQ(file->getFileName(), path("Archers.glf"));
    EXPECT_TRUE(QFile::exists(path("Archers.glf")));

    file->setChanged(true);
    EXPECT_EQ(commands.save(), Refresh::Nothing);
    // Still one entry, so the second save showed no chooser. The path queue is empty by then, and
    // a chooser would have failed there too.
    EXPECT_EQ(ui.filters.size(), 1u);
    EXPECT_EQ(ui.saved, (std::vector<QString> { path("Archers.glf"), path("Archers.glf") }));
    EXPECT_FALSE(file->hasChanged());
}

TEST_F(FileCommandsTest, SaveAsWithTheExtensionTypedWritesOneGlf)
{
    commands.fileNew();
    ui.paths = { path("Archers.glf") };
    EXPECT_EQ(commands.saveAs(), Refresh::Tree);
    EXPECT_EQ(commands.getCurrentFile()->getFileName(), path("Archers.glf"));
    EXPECT_TRUE(QFile::exists(path("Archers.glf")));
    EXPECT_FALSE(QFile::exists(path("Archers.glf.glf")));

    // Cancelled: nothing happens.
    ui.paths = { std::nullopt };
    EXPECT_EQ(commands.saveAs(), Refresh::Nothing);
    // The count stays at the one save made above, which shows that a cancelled chooser ends the
    // command before saveFile is reached.
    EXPECT_EQ(ui.saved.size(), 1u);
}

TEST_F(FileCommandsTest, OpeningAFileAlreadyOpenIsRefusedAndTheCurrentFileStays)
{
    const QString archers = society("Archers.glf");
    ui.paths = { archers };
    EXPECT_EQ(commands.fileOpen(), Refresh::MenusAndMainStatsOfLoadedFile);
    EXPECT_EQ(ui.filters, (std::vector<QString> { QStringLiteral("Fairvale File (.glf)") }));
    EXPECT_EQ(ui.steps, (QStringList { "busy", "done" })) << "the load shows the busy cursor";
    // A new file is made current so that the refusal can be told from a switch: if fileOpen made
    // the file already open current, the comparison with current below would fail.
    commands.fileNew();
    const auto current = commands.getCurrentFile();

    ui.paths = { archers };
    // A refusal still returns MenusAndMainStats, not Nothing as a cancelled chooser or a failed
    // load does. The list compared at the end shows that no second entry was added.
    EXPECT_EQ(commands.fileOpen(), Refresh::MenusAndMainStats);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("File Already Open"));
    EXPECT_EQ(ui.messages[0].text,
        QStringLiteral(
            "This file is already open, check through the open files in the Window menu and amend it "
            "there"));
    EXPECT_EQ(commands.getCurrentFile(), current);
    EXPECT_EQ(names(commands), (QStringList { archers, QStringLiteral("Untitled1.glf") }));
}

TEST_F(FileCommandsTest, AFileThatCannotBeReadShowsFileError)
{
    QFile broken(path("Broken.glf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a data file");
    broken.close();
    // The handler below must convert to a plain function pointer, so its lambda cannot capture
    // anything. It can reach static locals, though. They are cleared first because they would keep
    // their contents if the test ran twice in one process.
    static QStringList warnings;
    warnings.clear();
    static QStringList categories;
    categories.clear();
    // The handler applies to the whole process, so the previous one is kept and put back before
    // the first ASSERT, which could leave the test early. While it is installed, messages other
    // than warnings are dropped.
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
              if (type == QtWarningMsg) {
                  warnings.append(text);
                  categories.append(QString::fromLatin1(context.category));
              }
          });
    // Two different failures: a file that exists with contents that are no data file, and a path
    // with no file at all. Their messages are compared at the end and must differ.
    const QString chosen[] = { path("Broken.glf"), path("Missing.glf") };
    for (const QString &file : chosen) {
        ui.paths = { file };
        EXPECT_EQ(commands.fileOpen(), Refresh::Nothing);
    }
    qInstallMessageHandler(previous);
    ASSERT_EQ(ui.messages.size(), 2u);
    // The busy cursor is gone before the message shows.
    EXPECT_EQ(ui.steps, (QStringList { "busy", "done", "message", "busy", "done", "message" }));
    ASSERT_EQ(warnings.size(), 2);
    // The log says which part of the program spoke.
    EXPECT_EQ(categories, (QStringList { "fairvale.window", "fairvale.window" }));
    // Each file is loaded again into a fresh GolfFile to get the outcome independently of
    // commands. The box must then show exactly what notOpenedText makes of that outcome, and the
    // logged warning must contain the full path and end with the outcome's detail.
    for (std::size_t i = 0; i < 2; ++i) {
        // The box says why by the load's outcome; the reader's own reason is
        // logged with the path.
        golf::GolfFile again;
        const golf::GolfFileOutcome outcome = again.load(chosen[i]);
        EXPECT_FALSE(outcome);
        const QString reason = outcome.detail();
        EXPECT_FALSE(reason.isEmpty()) << qPrintable(chosen[i]);
        EXPECT_EQ(ui.messages[i].title, QStringLiteral("File Error"));
        EXPECT_EQ(ui.messages[i].text, FileCommands::notOpenedText(chosen[i], outcome));
        EXPECT_TRUE(warnings[int(i)].contains(chosen[i])) << qPrintable(warnings[int(i)]);
        EXPECT_TRUE(warnings[int(i)].endsWith(reason)) << qPrintable(warnings[int(i)]);
    }
    EXPECT_NE(ui.messages[0].text, ui.messages[1].text);
    EXPECT_TRUE(commands.getFileList().empty());
    EXPECT_EQ(commands.getCurrentFile(), nullptr);

    // Cancelling the chooser does nothing at all.
    ui.paths = { std::nullopt };
    EXPECT_EQ(commands.fileOpen(), Refresh::Nothing);
    EXPECT_EQ(ui.messages.size(), 2u);
}

// Each cause of a failed load or save gives its own message: first why, then
// what to do, naming the file once and none of its folders.
TEST(FileCommandsMessages, EachCauseSaysWhyThenWhatToDoNamingTheFileOnce)
{
    using golf::GolfFileOutcome;
    using Cause = golf::GolfFileCause;
    using SealCause = platform::SecretSeal::Cause;
    // The file need not exist, since the outcomes below are built by hand. The folder "secretary"
    // is there to be looked for: if it turns up in a message, the message has given away the path.
    const QString path = QStringLiteral("/home/secretary/club/Archers.glf");
    // The key file as the message names it: the home folder shown as "~".
    QString key = platform::SecretSeal::keyFile();
    // The slash is part of the comparison so that only whole folder names match: with a home of
    // /home/al, the path /home/alice/key is left alone. Under a home of /home/al, /home/al/x/key
    // becomes ~/x/key.
    if (key.startsWith(QDir::homePath() + QLatin1Char('/')))
        key.replace(0, QDir::homePath().size(), QStringLiteral("~"));
    const QString moveKey = "Move " + key + " aside.";
    const QString stillOpen = QStringLiteral("Your changes are still open: use Save As.");
    // The detail "log" is a marker. The check below looks for that word in each message, so a
    // detail that belongs in the log but reaches the box is caught.
    const auto sealed
        = [](SealCause seal) { return GolfFileOutcome(golf::sealKeyCause(seal), QStringLiteral("log")); };
    const auto failed = [](Cause cause) { return GolfFileOutcome(cause, QStringLiteral("log")); };
    // Builds the detail with readErrorDetail, which joins the message and the byte offset in the
    // form that notOpenedText can read back. A detail of plain "log" carries no offset and gives
    // the wording without a byte.
    const auto failedAt = [](Cause cause, const QString &message, qint64 offset) {
        return GolfFileOutcome(cause, golf::readErrorDetail(message, offset));
    };
    using platform::FileKind;
    const auto notAFile
        = [](FileKind kind) { return GolfFileOutcome(golf::notAFileCause(kind), QStringLiteral("log")); };
    // The expected message is why, one space, then remedy. Keeping the halves apart lets many rows
    // share a remedy while each row keeps its own reason.
    struct Case
    {
        GolfFileOutcome outcome;
        QString why;
        QString remedy;
    };
    const QString cannot = QStringLiteral("This file cannot be opened: ");
    const QString readError = QStringLiteral("This file cannot be opened due to a read error");
    // The byte offset goes through QLocale, as digit grouping depends on the locale: 2345 may read
    // "2,345" or "2.345". A fixed string here would make the test depend on the machine's
    // settings.
    const Case opened[] = {
        { failed(Cause::Missing), cannot + "Archers.glf does not exist.", "Check its name and folder." },
        { notAFile(FileKind::Folder), cannot + "Archers.glf is a folder.", "Choose the data file in it." },
        { notAFile(FileKind::Device), cannot + "Archers.glf is a device, not a data file.",
            "Choose the society's data file." },
        { notAFile(FileKind::Fifo), cannot + "Archers.glf is a named pipe, not a data file.",
            "Choose the society's data file." },
        { failed(Cause::Unreadable), cannot + "you may not read Archers.glf.", "Ask for access to it." },
        { failed(Cause::TooLarge), cannot + "Archers.glf is larger than 256 MiB.",
            "This program opens data files up to that size." },
        { failed(Cause::NotDataFile), cannot + "Archers.glf is not a data file.",
            "Choose the society's data file." },
        { failedAt(Cause::ReadError, "log", 2345),
            readError + " at byte " + QLocale().toString(2345) + " of Archers.glf.", "Open a backup copy." },
        { failed(Cause::ReadError), readError + " in Archers.glf.", "Open a backup copy." },
        { failed(Cause::OutOfMemory), cannot + "not enough memory for Archers.glf.",
            "Close other programs and try again." },
        { failed(Cause::ChangedWhileRead), cannot + "Archers.glf changed while it was being read.",
            "Open it again later." },
    };
    const QString notSaved = QStringLiteral("Archers.glf was not saved: ");
    // Out of memory, a named pipe and a device also stand in the table above, but with other
    // wording, because the same cause needs a different remedy when saving. The remedy for a
    // missing key names the key's folder, so ~/x/key gives "Make ~/x writable."
    const Case saved[] = {
        { failed(Cause::NoFolder), notSaved + "its folder is gone.", stillOpen },
        { failed(Cause::FolderLocked), notSaved + "its folder is read-only.", stillOpen },
        { failed(Cause::FileLocked), notSaved + "the file is read-only.", stillOpen },
        { failed(Cause::NameTooLong), notSaved + "its name is too long for the disk.",
            "Use Save As with a shorter name." },
        { failed(Cause::DiskFull), notSaved + "the disk is full.", "Free some room, or use Save As." },
        { failed(Cause::ReadOnlyDisk), notSaved + "the disk is read-only.", stillOpen },
        { failed(Cause::Disconnected), notSaved + "its disk or share cannot be reached.",
            "Use Save As to another disk." },
        { failed(Cause::ChangedOnDisk), notSaved + "another program changed the file as it was being saved.",
            "Save it again." },
        { failed(Cause::WriteFailed), notSaved + "writing it failed.", stillOpen },
        { notAFile(FileKind::Fifo), notSaved + "a named pipe stands at its name, not a file.",
            "Use Save As with another name." },
        { notAFile(FileKind::Device), notSaved + "a device stands at its name, not a file.",
            "Use Save As with another name." },
        { failed(Cause::OutOfMemory), notSaved + "not enough memory.",
            "Close other programs and save again." },
        { sealed(SealCause::Failed), notSaved + "its web password could not be sealed.", "Save it again." },
        { sealed(SealCause::KeyMissing), notSaved + "no password key can be made.",
            "Make " + QFileInfo(key).path() + " writable." },
        { sealed(SealCause::KeyNotAFile), notSaved + "its password key is no file.", moveKey },
        { sealed(SealCause::KeyLink), notSaved + "its password key is a link.", moveKey },
        { sealed(SealCause::KeyOtherOwner), notSaved + "another user owns its password key.", moveKey },
        { sealed(SealCause::KeyWrongLength), notSaved + "its password key is damaged.", moveKey },
        { sealed(SealCause::KeyExposed), notSaved + "its password key is exposed.", moveKey },
        { sealed(SealCause::KeyUnreadable), notSaved + "its password key cannot be read.", moveKey },
    };
    QStringList texts;
    // Compares the whole text first, then checks rules that the table itself could break by a slip
    // in a row: the file named exactly once, no folder of its path, no log detail. The text is
    // kept for the uniqueness check at the end.
    const auto check = [&](const Case &c, const QString &text) {
        EXPECT_EQ(text, c.why + QLatin1Char(' ') + c.remedy);
        EXPECT_EQ(text.count(QStringLiteral("Archers.glf")), 1) << qPrintable(text);
        EXPECT_FALSE(text.contains(QStringLiteral("secretary"))) << qPrintable(text);
        EXPECT_FALSE(text.contains(QStringLiteral("log"))) << qPrintable(text);
        texts.append(text);
    };
    for (const Case &c : opened)
        check(c, FileCommands::notOpenedText(path, c.outcome));
    for (const Case &c : saved)
        check(c, FileCommands::notSavedText(path, c.outcome));
    // No two causes read alike, but for the remedies that the causes share.
    texts.removeDuplicates();
    // The tables have 11 and 20 rows, so 31 different texts must remain. Two rows with the same
    // text would leave 30. A new cause needs wording of its own in at least one half of its
    // message.
    EXPECT_EQ(texts.size(), qsizetype(std::size(opened) + std::size(saved)));
}

// A read error names the byte that its detail ends with, as a load writes
// it; a byte quoted elsewhere in the detail, or none, gives no byte.
TEST(FileCommandsMessages, AReadErrorNamesTheByteItsDetailEndsWith)
{
    using golf::GolfFileCause;
    using golf::GolfFileOutcome;
    const QString path = QStringLiteral("/home/secretary/club/Archers.glf");
    const QString readError = QStringLiteral("This file cannot be opened due to a read error");
    const QString backup = QStringLiteral(" Archers.glf. Open a backup copy.");
    // In the first row the detail quotes byte 12 in its middle and ends with byte 77, and 77 must
    // win. A byte followed by more text, a letter in place of the number, or a negative number
    // gives the wording without a byte.
    const struct
    {
        GolfFileOutcome outcome;
        QString text;
    } cases[] = {
        { GolfFileOutcome(
              GolfFileCause::ReadError, golf::readErrorDetail("bad handle (at byte 12) here", 77)),
            readError + " at byte 77 of" + backup },
        { GolfFileOutcome(GolfFileCause::ReadError, "stream cut (at byte 9) short"),
            readError + " in" + backup },
        { GolfFileOutcome(GolfFileCause::ReadError, "stream cut (at byte x)"), readError + " in" + backup },
        { GolfFileOutcome(GolfFileCause::ReadError, "stream cut (at byte -4)"), readError + " in" + backup },
        // Another cause keeps its own message whatever the detail quotes.
        { GolfFileOutcome(GolfFileCause::NotDataFile, golf::readErrorDetail("log", 0)),
            "This file cannot be opened: Archers.glf is not a data file. Choose the society's data file." },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileCommands::notOpenedText(path, c.outcome), c.text) << qPrintable(c.outcome.detail());
}

TEST_F(FileCommandsTest, ThePromptsThreeAnswersOnClose)
{
    // The paths are bare names, resolved against the installation in the loop. A null filter means
    // that no chooser is expected, a null written that nothing is saved, and namedAfter is the
    // file's named flag once it is closed.
    const struct Case
    {
        const char *name;
        SaveAnswer answer;
        bool named;
        std::deque<std::optional<QString>> paths;
        const char *filter;
        const char *written;
        bool namedAfter;
    } cases[] = {
        { "save a named file", SaveAnswer::SaveFile, true, {}, nullptr, "Archers.glf", true },
        { "save an untitled file", SaveAnswer::SaveFile, false, { "Untitled" }, "all files", "Untitled.glf",
            true },
        { "save an untitled file, chooser cancelled", SaveAnswer::SaveFile, false, { std::nullopt },
            "all files", nullptr, false },
        { "save as", SaveAnswer::SaveFileAs, true, { "Copy" }, "Quillo Rilso File (.glf)", "Copy.glf", true },
        { "save as, cancelled", SaveAnswer::SaveFileAs, true, { std::nullopt }, "Quillo Rilso File (.glf)",
            nullptr, true },
        { "don't save", SaveAnswer::DontSave, true, {}, nullptr, nullptr, true },
    };
    for (const Case &c : cases) {
        // Each row gets its own screen and its own FileCommands, so untitled numbering starts
        // again at 1 and leftover answers or records cannot reach the next row.
        ScriptedUi screen;
        FileCommands files(screen);
        files.fileNew();
        // A copy of the handle, not a reference into commands: the file is still examined after
        // close() has taken it out of the list.
        const auto file = files.getCurrentFile();
        if (c.named) {
            // Saved directly and not through files, so screen.saved holds just what close()
            // writes. The named flag is then set by hand to match a file that the user has already
            // named.
            ASSERT_TRUE(file->save(path("Archers.glf")));
            file->setNamed(true);
        }
        file->setChanged(true);
        screen.answers = { c.answer };
        for (const auto &p : c.paths)
            screen.paths.push_back(p ? std::optional<QString>(path(p->toUtf8().constData())) : std::nullopt);

        // Taken before close(), because saving under a new name changes the file's name, while the
        // prompt shows the one it had when the question was asked.
        const QString name = QFileInfo(file->getFileName()).fileName();
        EXPECT_EQ(files.close(), Refresh::MenusAndMainStats) << c.name;
        ASSERT_EQ(screen.prompts.size(), 1u) << c.name;
        EXPECT_EQ(screen.prompts[0].title, QStringLiteral("File not saved"));
        EXPECT_EQ(screen.prompts[0].text,
            name
                + QStringLiteral(
                    " - this file has changed and not been saved, what action do you wish to take"))
            << c.name;
        if (c.filter)
            EXPECT_EQ(screen.filters, (std::vector<QString> { QString::fromUtf8(c.filter) })) << c.name;
        else
            EXPECT_TRUE(screen.filters.empty()) << c.name;
        if (c.written)
            EXPECT_EQ(screen.saved, (std::vector<QString> { path(c.written) })) << c.name;
        else
            EXPECT_TRUE(screen.saved.empty()) << c.name;
        // With the chooser cancelled, the untitled file stays unnamed and is closed nevertheless.
        // This differs from a save that fails, is refused or is declined, after which the file
        // stays open.
        EXPECT_EQ(file->isNamed(), c.namedAfter) << c.name;
        // Whatever the answer, the file is closed.
        EXPECT_TRUE(files.getFileList().empty()) << c.name;
        // Rows that start from a named file write Archers.glf again, so it is removed to give each
        // row the same starting folder.
        QFile::remove(path("Archers.glf"));
    }
}

TEST_F(FileCommandsTest, ExitAsksAboutEachChangedFileCurrentFirst)
{
    commands.fileNew();
    commands.fileNew();
    commands.fileNew();
    // The first and third files are changed and the second is not. The third was made last and is
    // current, so it is asked about first, then the first file; the second closes without a
    // prompt. Two answers are therefore enough.
    commands.getFileList()[0]->setChanged(true);
    commands.getFileList()[2]->setChanged(true);
    ui.answers = { SaveAnswer::DontSave, SaveAnswer::DontSave };
    EXPECT_TRUE(commands.exit());
    ASSERT_EQ(ui.prompts.size(), 2u);
    EXPECT_TRUE(ui.prompts[0].text.startsWith(QStringLiteral("Untitled3.glf - ")));
    EXPECT_TRUE(ui.prompts[1].text.startsWith(QStringLiteral("Untitled1.glf - ")));
    EXPECT_TRUE(commands.getFileList().empty());
}

TEST_F(FileCommandsTest, TheWindowMenuMakesTheLastFileOfThatNameCurrent)
{
    const QString archers = society("Archers.glf");
    commands.fileNew();
    ui.paths = { archers };
    commands.fileOpen();
    commands.fileNew();
    // A second file that goes by the same name as the first.
    commands.getFileList()[2]->setNamed(true);
    ui.paths = { path("Other") };
    commands.saveAs();
    // The list keeps its order when a file is renamed: saving the third file as Other.glf changes
    // its entry in place. The expected list is written with the old name and then has that name
    // replaced by the full path.
    EXPECT_EQ(names(commands),
        (QStringList { QStringLiteral("Untitled1.glf"), archers, QStringLiteral("Untitled2.glf") })
            .replaceInStrings(QStringLiteral("Untitled2.glf"), path("Other.glf")));

    // choose() takes the name as getFileName gives it: the full path for the file opened from
    // disk, the bare name for an untitled one. The positions 1 and 0 checked here follow the order
    // in which the files were opened.
    EXPECT_EQ(commands.choose(archers), Refresh::MenusAndMainStats);
    EXPECT_EQ(commands.getCurrentFile(), commands.getFileList()[1]);
    commands.choose(QStringLiteral("Untitled1.glf"));
    EXPECT_EQ(commands.getCurrentFile(), commands.getFileList()[0]);
    commands.getFileList()[2]->setNamed(false);
}

TEST_F(FileCommandsTest, AFailedSaveKeepsTheFileOpenChangedAndCurrent)
{
    ASSERT_TRUE(QDir().mkpath(path("club")));
    commands.fileNew();
    ui.paths = { path("club/Archers") };
    // This first save succeeds and gives the file its name and folder. Later saves then go
    // straight to that path without a chooser, so removing the folder is enough to make them fail.
    commands.save();
    const auto file = commands.getCurrentFile();
    // The folder is gone: every save there fails.
    ASSERT_TRUE(QDir(path("club")).removeRecursively());
    file->setChanged(true);

    EXPECT_EQ(commands.save(), Refresh::Nothing);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("File Not Saved"));
    // The file first, then why, then what to do.
    EXPECT_EQ(ui.messages[0].text,
        QStringLiteral(
            "Archers.glf was not saved: its folder is gone. Your changes are still open: use Save As."));

    ui.answers = { SaveAnswer::SaveFile };
    // The answer is to save, but the save fails, so close() must leave the file open, current and
    // changed. Closing it here would lose the only copy of the changes.
    commands.close();
    EXPECT_EQ(commands.getCurrentFile(), file);
    EXPECT_TRUE(file->hasChanged());

    ui.answers = { SaveAnswer::SaveFile };
    // exit() returns false when a file could not be saved, which tells the caller not to end the
    // program.
    EXPECT_FALSE(commands.exit());
    EXPECT_EQ(commands.getCurrentFile(), file);
    // One message for each failed attempt: the plain save, the one from close() and the one from
    // exit().
    EXPECT_EQ(ui.messages.size(), 3u);

    // Discarding on purpose still closes it.
    ui.answers = { SaveAnswer::DontSave };
    EXPECT_TRUE(commands.exit());
    EXPECT_TRUE(commands.getFileList().empty());
}

TEST_F(FileCommandsTest, AFailedSaveAsKeepsTheOldNameAndNamedFlag)
{
    commands.fileNew();
    const auto file = commands.getCurrentFile();
    ui.paths = { path("no such folder/Archers") };
    // One scripted path is enough, because a save that fails ends the command without a second
    // chooser. A refusal for a file already open does ask again, as the next test shows.
    EXPECT_EQ(commands.saveAs(), Refresh::Nothing);
    EXPECT_EQ(file->getFileName(), QStringLiteral("Untitled1.glf"));
    EXPECT_FALSE(file->isNamed());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("File Not Saved"));
}

TEST_F(FileCommandsTest, SaveAsOntoAnotherOpenFileIsRefused)
{
    const QString archers = society("Archers.glf");
    ui.paths = { archers };
    commands.fileOpen();
    commands.fileNew();
    // Refused, then asked again: a new name is given.
    ui.paths = { path("Archers"), path("Brook") };
    // "Archers" becomes Archers.glf, which is open, so the first choice is refused before anything
    // is written. The chooser then comes back and takes "Brook". The single entry in ui.saved
    // proves that the refused path was never tried.
    EXPECT_EQ(commands.saveAs(), Refresh::Tree);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("File Already Open"));
    EXPECT_EQ(ui.saved, (std::vector<QString> { path("Brook.glf") }));
    EXPECT_EQ(commands.getCurrentFile()->getFileName(), path("Brook.glf"));
}

TEST_F(FileCommandsTest, SaveAsOntoAnExistingFileAsksFirst)
{
    const QString soc = society("soc.glf");
    const QByteArray before = shelltest::readFile(soc);
    commands.fileNew();
    const auto file = commands.getCurrentFile();

    // "soc.glf" is written as soc.glf, which exists: declined, then cancelled.
    ui.paths = { path("soc.glf"), std::nullopt };
    ui.replaceAnswers = { false };
    // Declining the replacement brings the chooser back instead of ending the command, so the
    // std::nullopt after the path is needed to finish it.
    EXPECT_EQ(commands.saveAs(), Refresh::Nothing);
    EXPECT_EQ(ui.replaceAsked, (std::vector<QString> { soc }));
    EXPECT_EQ(shelltest::readFile(soc), before);
    EXPECT_EQ(file->getFileName(), QStringLiteral("Untitled1.glf"));

    // Accepted: replaced.
    ui.paths = { path("soc") };
    ui.replaceAnswers = { true };
    EXPECT_EQ(commands.saveAs(), Refresh::Tree);
    EXPECT_EQ(file->getFileName(), soc);

    // Its own file is saved over without a question.
    ui.paths = { path("soc") };
    EXPECT_EQ(commands.saveAs(), Refresh::Tree);
    // Two questions in all: the one declined and the one accepted. The last save goes to the
    // file's own path and adds none, and with no answer left in the queue a question would have
    // counted as "No".
    EXPECT_EQ(ui.replaceAsked.size(), 2u);
}

namespace {

// CloseSaveFile means close() with its prompt answered by SaveFile, which reaches the save by
// another route than the Save command.
enum class SaveCommand { Save, SaveAs, CloseSaveFile };
// What stands at the target path before the command: nothing, a file on disk, or a file also open
// in the same FileCommands. When an opened file's own path is the target, Existing and Open come
// to the same thing.
enum class TargetState { Absent, Existing, Open };

// Every file of a folder and its bytes.
std::map<QString, QByteArray> folderFiles(const QString &folder)
{
    std::map<QString, QByteArray> files;
    // Only plain files directly in the folder are read, keyed by bare name. Taken before and after
    // a command, the two maps show a write to any listed file, whatever its name.
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files[name] = shelltest::readFile(QDir(folder).filePath(name));
    return files;
}

} // namespace

// Each save writes the path it shows, or asks, or refuses: never another
// file without a word. Save and the prompt's "Save File" work on a file
// opened under `name`; Save As on a new file, with `name` chosen.
TEST_F(FileCommandsTest, EachSaveWritesItsOwnPathOrAsksOrRefuses)
{
    // The command decides the target. For an opened "Club.2006", Save replaces the ending and
    // gives Club.glf, while Save As adds to the name as typed and gives Club.2006.glf. A name that
    // already ends in .glf stays as it is.
    const struct Case
    {
        SaveCommand command;
        const char *name;
        TargetState state;
        // The path the name rule gives.
        const char *target;
        // The answer to the replace question, when it is asked.
        bool replace;
        // Whether the replace question is expected. The Open rows whose target is another file
        // have replace set to true but asked false: the refusal must come before the question, and
        // a "Yes" in the queue would show up as a write if it did not.
        bool asked;
        bool refused;
        bool written;
    } cases[] = {
        { SaveCommand::Save, "Club.2006", TargetState::Absent, "Club.glf", false, false, false, true },
        { SaveCommand::Save, "Club.2006", TargetState::Existing, "Club.glf", true, true, false, true },
        { SaveCommand::Save, "Club.2006", TargetState::Open, "Club.glf", true, false, true, false },
        { SaveCommand::Save, "St. Andrews GS.glf", TargetState::Absent, "St. Andrews GS.glf", false, false,
            false, true },
        { SaveCommand::Save, "St. Andrews GS.glf", TargetState::Existing, "St. Andrews GS.glf", false, false,
            false, true },
        { SaveCommand::Save, "St. Andrews GS.glf", TargetState::Open, "St. Andrews GS.glf", false, false,
            false, true },
        { SaveCommand::Save, "Plain.glf", TargetState::Absent, "Plain.glf", false, false, false, true },
        { SaveCommand::Save, "Plain.glf", TargetState::Existing, "Plain.glf", false, false, false, true },
        { SaveCommand::Save, "Plain.glf", TargetState::Open, "Plain.glf", false, false, false, true },

        { SaveCommand::SaveAs, "Club.2006", TargetState::Absent, "Club.2006.glf", false, false, false, true },
        { SaveCommand::SaveAs, "Club.2006", TargetState::Existing, "Club.2006.glf", true, true, false, true },
        { SaveCommand::SaveAs, "Club.2006", TargetState::Open, "Club.2006.glf", true, false, true, false },
        { SaveCommand::SaveAs, "St. Andrews GS.glf", TargetState::Absent, "St. Andrews GS.glf", false, false,
            false, true },
        { SaveCommand::SaveAs, "St. Andrews GS.glf", TargetState::Existing, "St. Andrews GS.glf", false, true,
            false, false },
        { SaveCommand::SaveAs, "St. Andrews GS.glf", TargetState::Open, "St. Andrews GS.glf", true, false,
            true, false },
        { SaveCommand::SaveAs, "Plain.glf", TargetState::Absent, "Plain.glf", false, false, false, true },
        { SaveCommand::SaveAs, "Plain.glf", TargetState::Existing, "Plain.glf", true, true, false, true },
        { SaveCommand::SaveAs, "Plain.glf", TargetState::Open, "Plain.glf", true, false, true, false },

        { SaveCommand::CloseSaveFile, "Club.2006", TargetState::Absent, "Club.glf", false, false, false,
            true },
        { SaveCommand::CloseSaveFile, "Club.2006", TargetState::Existing, "Club.glf", false, true, false,
            false },
        { SaveCommand::CloseSaveFile, "Club.2006", TargetState::Open, "Club.glf", true, false, true, false },
        { SaveCommand::CloseSaveFile, "St. Andrews GS.glf", TargetState::Absent, "St. Andrews GS.glf", false,
            false, false, true },
        { SaveCommand::CloseSaveFile, "St. Andrews GS.glf", TargetState::Existing, "St. Andrews GS.glf",
            false, false, false, true },
        { SaveCommand::CloseSaveFile, "St. Andrews GS.glf", TargetState::Open, "St. Andrews GS.glf", false,
            false, false, true },
        { SaveCommand::CloseSaveFile, "Plain.glf", TargetState::Absent, "Plain.glf", false, false, false,
            true },
        { SaveCommand::CloseSaveFile, "Plain.glf", TargetState::Existing, "Plain.glf", false, false, false,
            true },
        { SaveCommand::CloseSaveFile, "Plain.glf", TargetState::Open, "Plain.glf", false, false, false,
            true },
    };
    int row = 0;
    for (const Case &c : cases) {
        const std::string label
            = std::to_string(int(c.command)) + " " + c.name + " state " + std::to_string(int(c.state));
        const QString folder = path("row") + QString::number(row++);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString named = QDir(folder).filePath(QString::fromUtf8(c.name));
        const QString target = QDir(folder).filePath(QString::fromUtf8(c.target));
        // True when the opened file already has the name it will be saved under, as with
        // Plain.glf, and false for Club.2006. For Save As it says nothing, as the file there is
        // new, so the conditions below also test the command.
        const bool ownPath = named == target;
        ScriptedUi screen;
        FileCommands files(screen);

        // Another society at the target, or open in the program there.
        if (c.state != TargetState::Absent && !(c.command != SaveCommand::SaveAs && ownPath)) {
            ASSERT_TRUE(shelltest::smallSociety(QStringLiteral("other"))->save(target)) << label;
        }
        if (c.state == TargetState::Open && !(c.command != SaveCommand::SaveAs && ownPath)) {
            // The target is opened before the file under test, so it is in the list of open files
            // while the later one is current. The command then acts on the later file and meets
            // the first one as a conflict.
            screen.paths = { target };
            ASSERT_EQ(files.fileOpen(), Refresh::MenusAndMainStatsOfLoadedFile) << label;
        }
        if (c.command == SaveCommand::SaveAs) {
            files.fileNew();
            // Chosen; after a refusal or a declined replace, cancelled.
            screen.paths = { named, std::nullopt };
        } else {
            // Written under its name as it stands: the name rule is not
            // the save's here.
            const auto society = shelltest::smallSociety(QStringLiteral("x"));
            const QString scratch = QDir(folder).filePath(QStringLiteral("scratch.glf"));
            ASSERT_TRUE(society->save(scratch)) << label;
            ASSERT_TRUE(QFile::rename(scratch, named)) << label;
            screen.paths = { named };
            ASSERT_EQ(files.fileOpen(), Refresh::MenusAndMainStatsOfLoadedFile) << label;
            // The file is removed only after it was opened, so the save has to create it anew. A
            // missing file must not count as changed by another program: that question has no
            // scripted answer, would get "No", and nothing would be written.
            if (c.state == TargetState::Absent && ownPath) {
                ASSERT_TRUE(QFile::remove(named)) << label;
            }
        }
        const auto file = files.getCurrentFile();
        const QString nameBefore = file->getFileName();
        // Makes close() ask about the file, and lets hasChanged() show afterwards whether the save
        // went through, since a successful save clears the flag.
        file->setChanged(true);
        screen.replaceAnswers = { c.replace };
        // Taken after all the preparation and just before the command, so that files written by
        // the setup do not count as changes.
        const auto before = folderFiles(folder);

        Refresh refresh = Refresh::Nothing;
        switch (c.command) {
        case SaveCommand::Save:
            refresh = files.save();
            break;
        case SaveCommand::SaveAs:
            refresh = files.saveAs();
            break;
        case SaveCommand::CloseSaveFile:
            screen.answers = { SaveAnswer::SaveFile };
            refresh = files.close();
            break;
        }

        // Compares whole lists, so the question must be asked exactly once and for the target
        // path, or not at all.
        EXPECT_EQ(screen.replaceAsked, c.asked ? std::vector<QString> { target } : std::vector<QString> {})
            << label;
        const bool refused = !screen.messages.empty();
        EXPECT_EQ(refused, c.refused) << label;
        if (refused) {
            EXPECT_EQ(screen.messages[0].title, QStringLiteral("File Already Open")) << label;
        }
        EXPECT_EQ(screen.saved, c.written ? std::vector<QString> { target } : std::vector<QString> {})
            << label;
        // Nothing but the target was touched.
        const auto after = folderFiles(folder);
        // The loop leaves out the target when it was to be written. For the rest, a file that is
        // new fails the count and one that was altered fails the comparison of bytes.
        for (const auto &[name, bytes] : after) {
            if (QDir(folder).filePath(name) == target && c.written)
                continue;
            EXPECT_TRUE(before.count(name) && before.at(name) == bytes)
                << label << ": " << name.toStdString();
        }
        EXPECT_EQ(QFile::exists(target), c.written || c.state != TargetState::Absent) << label;

        const bool stillOpen = std::find(files.getFileList().begin(), files.getFileList().end(), file)
            != files.getFileList().end();
        if (c.command == SaveCommand::CloseSaveFile) {
            // Written, it is closed; refused or declined, it stays open.
            EXPECT_EQ(stillOpen, !c.written) << label;
            EXPECT_EQ(file->hasChanged(), !c.written) << label;
            continue;
        }
        ASSERT_TRUE(stillOpen) << label;
        // The window shows the name written, and a new name is shown anew.
        EXPECT_EQ(file->getFileName(), c.written ? target : nameBefore) << label;
        EXPECT_EQ(file->hasChanged(), !c.written) << label;
        // Save on "Club.2006" writes Club.glf, so the name changes and Tree is expected; Save on
        // Plain.glf keeps its name and expects Nothing. Nothing is also right when the save was
        // refused or declined.
        const bool renamed = c.written && target != nameBefore;
        EXPECT_EQ(refresh, renamed ? Refresh::Tree : Refresh::Nothing) << label;
    }
}

TEST_F(FileCommandsTest, AFileReachedThroughALinkedFolderIsTheSameFile)
{
    ASSERT_TRUE(QDir().mkpath(path("club")));
    // Gives the same folder a second path. The two paths to Archers.glf differ as text, so the
    // tests for a file already open have to compare the files they lead to and not the strings.
    ASSERT_TRUE(QFile::link(path("club"), path("linked")));
    const QString archers = society("club/Archers.glf");
    ui.paths = { archers };
    commands.fileOpen();

    // Opened again through the link: refused.
    ui.paths = { path("linked/Archers.glf") };
    EXPECT_EQ(commands.fileOpen(), Refresh::MenusAndMainStats);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("File Already Open"));
    EXPECT_EQ(commands.getFileList().size(), 1u);

    // A new file saved over it through the link: refused, then cancelled.
    commands.fileNew();
    // Without the refusal, this save would replace a file that is open under its other path. The
    // std::nullopt ends the chooser that follows the refusal, and ui.saved stays empty.
    ui.paths = { path("linked/Archers"), std::nullopt };
    EXPECT_EQ(commands.saveAs(), Refresh::Nothing);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].title, QStringLiteral("File Already Open"));
    EXPECT_TRUE(ui.saved.empty());
}

// Two copies of the program on one file: A saves a change, then B saves.
// B is asked before A's change is replaced; "No" writes nothing and keeps
// B's copy open and changed, also when B is being closed.
TEST_F(FileCommandsTest, ASaveOverAnotherProgramsSaveAsksAndNoWritesNothing)
{
    const QString file = society("Archers.glf");
    // A second FileCommands with its own screen plays the other program. The two share no list of
    // open files, so neither can refuse the file as already open; the change shows only through
    // the file on disk.
    ScriptedUi otherUi;
    FileCommands other { otherUi };
    for (auto [commandsOf, uiOf] : { std::pair { &commands, &ui }, std::pair { &other, &otherUi } }) {
        uiOf->paths = { file };
        ASSERT_EQ(commandsOf->fileOpen(), Refresh::MenusAndMainStatsOfLoadedFile);
    }
    // Gives the address of the first player, which the test edits in place. Editing it does not
    // set the file's changed flag in this test's steps, so setChanged(true) is called after each
    // edit.
    const auto telephoneOf = [](const golf::GolfFilePtr &society) {
        return society->getPlayerList()->get(0)->getPlayerAddress();
    };
    telephoneOf(commands.getCurrentFile())->setTelephone(QStringLiteral("01632 960001"));
    commands.getCurrentFile()->setChanged(true);
    ASSERT_EQ(commands.save(), Refresh::Nothing);
    const QByteArray savedByA = shelltest::readFile(file);
    EXPECT_TRUE(ui.changedAsked.empty());

    telephoneOf(other.getCurrentFile())->setTelephone(QStringLiteral("01632 960002"));
    other.getCurrentFile()->setChanged(true);
    otherUi.changedAnswers = { false };
    EXPECT_EQ(other.save(), Refresh::Nothing);
    ASSERT_EQ(otherUi.changedAsked, (std::vector<QString> { file }));
    // The screen records only the path it was asked about, so the wording of the question is
    // checked here on its own. It names the file without its folder.
    EXPECT_EQ(FileCommands::changedElsewhereText(file),
        QStringLiteral("Archers.glf was changed by another program since it was opened here. Replace it with "
                       "this copy?"));
    // The question comes before saveFile is called, so a "No" leaves no attempt in saved and shows
    // no error message either.
    EXPECT_TRUE(otherUi.saved.empty());
    EXPECT_TRUE(otherUi.messages.empty());
    EXPECT_EQ(shelltest::readFile(file), savedByA);
    EXPECT_TRUE(other.getCurrentFile()->hasChanged());

    // Closing asks to save; the question's "No" keeps the file open.
    otherUi.answers = { SaveAnswer::SaveFile };
    otherUi.changedAnswers = { false };
    other.close();
    EXPECT_EQ(other.getFileList().size(), 1u);
    EXPECT_EQ(shelltest::readFile(file), savedByA);

    // A's save was its own: A saves again without a question.
    commands.getCurrentFile()->setChanged(true);
    // After its own save, A must compare the disk with what it last wrote and not with what it
    // first opened. Otherwise it would take its own change for another program's and ask.
    commands.save();
    EXPECT_TRUE(ui.changedAsked.empty());

    // "Yes" replaces it with B's copy, after which B's own saves ask nothing.
    otherUi.changedAnswers = { true };
    other.save();
    // Three questions so far: the save answered "No", the close answered "No" and this save
    // answered "Yes".
    EXPECT_EQ(otherUi.changedAsked.size(), 3u);
    // Read into a fresh object so that the value checked comes from the disk and not from the copy
    // that B holds in memory.
    GolfFile reread;
    ASSERT_TRUE(reread.load(file));
    EXPECT_EQ(
        reread.getPlayerList()->get(0)->getPlayerAddress()->getTelephone(), QStringLiteral("01632 960002"));
    other.getCurrentFile()->setChanged(true);
    other.save();
    // The count stays at three: replacing the file made B's copy the known state of the disk, so
    // its next save goes through without a question and clears the changed flag.
    EXPECT_EQ(otherUi.changedAsked.size(), 3u);
    EXPECT_FALSE(other.getCurrentFile()->hasChanged());
}
