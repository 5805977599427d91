/*
 * Carries out the new, open, save, close, exit and choose commands on a list of open files and the
 * current one, and words the messages they need. Questions, messages and the write itself go
 * through the FileCommandsUi object, while each command's Refresh tells the caller what to redraw.
 * A save first settles its target, which checkTarget() tests where the name is new, and then
 * saveAt() writes it and deals with changes made on disk. close() and exit() run prompt() for a
 * changed file before closeCurrent() drops it and picks the next current file.
 */
#include "golf/window/FileCommands.h"

#include "golf/shell/GolfFile.h"
#include "golf/window/WindowLog.h"
#include "golf/window/WindowMenuRules.h"
#include "platform/SecretSeal.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace golf {

namespace {

// The path with links and "." and ".." resolved, also for a file not yet
// written (through its folder), so that one file reached through a linked
// folder is known as the same file.
QString canonicalPath(const QString &path)
{
    const QFileInfo info(path);
    // Qt gives an empty canonical path for a file that does not exist, which leads on to the
    // folder.
    if (QString whole = info.canonicalFilePath(); !whole.isEmpty())
        return whole;
    if (const QString folder = info.absoluteDir().canonicalPath(); !folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    // Neither the file nor its folder exists, so there are no links to resolve.
    return info.absoluteFilePath();
}

bool samePath(const QString &a, const QString &b)
{
    return canonicalPath(a) == canonicalPath(b);
}

// The name of the file without its folders, for messages.
QString shownName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The key file that seals the web-account passwords, the home folder as "~"
// so that it fits a message.
QString shownKeyFile()
{
    QString key = QDir::cleanPath(platform::SecretSeal::keyFile());
    const QString home = QDir::cleanPath(QDir::homePath());
    // The added slash keeps a home of /home/a from matching /home/ab/key, while /home/a/key
    // becomes ~/key. A home of "/" is left out because it would match any absolute path.
    if (home != QLatin1String("/") && key.startsWith(home + QLatin1Char('/')))
        key.replace(0, home.size(), QStringLiteral("~"));
    return QDir::toNativeSeparators(key);
}

} // namespace

FileCommands::FileCommands(FileCommandsUi &screen)
    : ui(screen)
{
}

GolfFileFilter FileCommands::fairvaleFilter()
{
    return GolfFileFilter(QStringLiteral("glf"), QStringLiteral("Fairvale File"));
}

// The same extension as in fairvaleFilter() under another label; prompt() uses it for its Save As
// answer.
GolfFileFilter FileCommands::promptSaveAsFilter()
{
    return GolfFileFilter(QStringLiteral("glf"), QStringLiteral("Quillo Rilso File"));
}

// The extension is added even to a name that has one, and GolfFile's name rule has the last word.
// The result can therefore differ from the name the user confirmed in the chooser, which is why
// checkTarget() asks again.
QString FileCommands::savedPath(const QString &chosen)
{
    return GolfFile::glfFileName(chosen + QStringLiteral(".glf"));
}

QString FileCommands::alreadyOpenText(const QString &path)
{
    return shownName(path)
        + QStringLiteral(" is open in this program. Close it first, or choose another name.");
}

QString FileCommands::replaceText(const QString &path)
{
    return shownName(path) + QStringLiteral(" exists already. Replace it?");
}

QString FileCommands::changedElsewhereText(const QString &path)
{
    return shownName(path)
        + QStringLiteral(
            " was changed by another program since it was opened here. Replace it with this copy?");
}

// Sorts the causes in three steps: something other than a file stands at the path, then the causes
// with advice of their own, then a general read error for whatever is left.
QString FileCommands::notOpenedText(const QString &path, const GolfFileOutcome &outcome)
{
    using Cause = GolfFileCause;
    const QString name = shownName(path);
    const QString cannot = QStringLiteral("This file cannot be opened: ");
    if (isNotAFile(outcome.cause())) {
        // A folder gets its own advice, as the data file may be inside it.
        if (outcome.cause() == Cause::FoundFolder)
            return cannot + name + QStringLiteral(" is a folder. Choose the data file in it.");
        return cannot + name + QStringLiteral(" is ") + platform::fileKindName(foundKind(outcome.cause()))
            + QStringLiteral(", not a data file. Choose the society's data file.");
    }
    switch (outcome.cause()) {
    case Cause::Missing:
        return cannot + name + QStringLiteral(" does not exist. Check its name and folder.");
    case Cause::Unreadable:
        return cannot + QStringLiteral("you may not read ") + name
            + QStringLiteral(". Ask for access to it.");
    case Cause::TooLarge:
        // The shift turns bytes into whole MiB: a limit of 67108864 would be shown as 64.
        return cannot + name
            + QStringLiteral(" is larger than %1 MiB. This program opens data files up to that size.")
                  .arg(GolfFile::MaxFileBytes >> 20);
    case Cause::NotDataFile:
        return cannot + name + QStringLiteral(" is not a data file. Choose the society's data file.");
    case Cause::OutOfMemory:
        return cannot + QStringLiteral("not enough memory for ") + name
            + QStringLiteral(". Close other programs and try again.");
    case Cause::ChangedWhileRead:
        return cannot + name + QStringLiteral(" changed while it was being read. Open it again later.");
    // The causes left over share the read error text below.
    default:
        break;
    }
    // A position is looked up for ReadError alone; -1 stands for none. Offset 1234 gives "at byte
    // 1,234 of" the file in an English locale, and a negative one gives just "in" the file.
    const qint64 offset = outcome.cause() == Cause::ReadError ? errorOffset(outcome) : -1;
    const QString where = offset >= 0 ? QStringLiteral(" at byte %1 of ").arg(QLocale().toString(offset))
                                      : QStringLiteral(" in ");
    return QStringLiteral("This file cannot be opened due to a read error") + where + name
        + QStringLiteral(". Open a backup copy.");
}

QString FileCommands::notSavedText(const QString &path, const GolfFileOutcome &outcome)
{
    using Cause = GolfFileCause;
    const QString saveAs = QStringLiteral("Your changes are still open: use Save As.");
    QString why;
    // Save As is the remedy unless a case below replaces it, so a new case needs to set one only
    // where other advice helps more.
    QString remedy = saveAs;
    const QString key = shownKeyFile();
    const QString keyAside = QStringLiteral("Move %1 aside.").arg(key);
    switch (outcome.cause()) {
    case Cause::NoFolder:
        why = QStringLiteral("its folder is gone");
        break;
    case Cause::FolderLocked:
        why = QStringLiteral("its folder is read-only");
        break;
    case Cause::FileLocked:
        why = QStringLiteral("the file is read-only");
        break;
    case Cause::OutOfMemory:
        why = QStringLiteral("not enough memory");
        remedy = QStringLiteral("Close other programs and save again.");
        break;
    case Cause::NameTooLong:
        why = QStringLiteral("its name is too long for the disk");
        remedy = QStringLiteral("Use Save As with a shorter name.");
        break;
    case Cause::DiskFull:
        why = QStringLiteral("the disk is full");
        remedy = QStringLiteral("Free some room, or use Save As.");
        break;
    case Cause::ReadOnlyDisk:
        why = QStringLiteral("the disk is read-only");
        break;
    case Cause::Disconnected:
        why = QStringLiteral("its disk or share cannot be reached");
        remedy = QStringLiteral("Use Save As to another disk.");
        break;
    // These causes tell what was found at the file's name, and the kind found becomes the subject
    // of the reason.
    case Cause::FoundNothing:
    case Cause::FoundPlainFile:
    case Cause::FoundFolder:
    case Cause::FoundDevice:
    case Cause::FoundFifo:
    case Cause::FoundSocket:
    case Cause::FoundLink:
        why = platform::fileKindName(foundKind(outcome.cause()))
            + QStringLiteral(" stands at its name, not a file");
        remedy = QStringLiteral("Use Save As with another name.");
        break;
    case Cause::ChangedOnDisk:
        why = QStringLiteral("another program changed the file as it was being saved");
        remedy = QStringLiteral("Save it again.");
        break;
    case Cause::SealFailed:
        why = QStringLiteral("its web password could not be sealed");
        remedy = QStringLiteral("Save it again.");
        break;
    // The advice names the folder of the key file rather than the file, since it is the place
    // where the key has to be made.
    case Cause::KeyMissing:
        why = QStringLiteral("no password key can be made");
        remedy = QStringLiteral("Make %1 writable.").arg(QDir::toNativeSeparators(QFileInfo(key).path()));
        break;
    case Cause::KeyNotAFile:
        why = QStringLiteral("its password key is no file");
        remedy = keyAside;
        break;
    case Cause::KeyLink:
        why = QStringLiteral("its password key is a link");
        remedy = keyAside;
        break;
    case Cause::KeyOtherOwner:
        why = QStringLiteral("another user owns its password key");
        remedy = keyAside;
        break;
    case Cause::KeyWrongLength:
        why = QStringLiteral("its password key is damaged");
        remedy = keyAside;
        break;
    case Cause::KeyExposed:
        why = QStringLiteral("its password key is exposed");
        remedy = keyAside;
        break;
    case Cause::KeyUnreadable:
        why = QStringLiteral("its password key cannot be read");
        remedy = keyAside;
        break;
    // A cause without a case here still gets a general reason and the Save As remedy.
    default:
        why = QStringLiteral("writing it failed");
        break;
    }
    return shownName(path) + QStringLiteral(" was not saved: ") + why + QStringLiteral(". ") + remedy;
}

QString FileCommands::promptText(const GolfFile &file)
{
    return shownName(file.getFileName())
        + QStringLiteral(" - this file has changed and not been saved, what action do you wish to take");
}

// The number moves on with each new file and does not go back when one is closed. At 3 this makes
// Untitled3.glf, and the next file is Untitled4.glf even if the former is gone by then.
FileCommands::Refresh FileCommands::fileNew()
{
    auto file = std::make_shared<GolfFile>(QStringLiteral("Untitled%1.glf").arg(sessionUntitledNo));
    ++sessionUntitledNo;
    FileList.push_back(file);
    currentFile = file;
    return Refresh::MenusAndMainStats;
}

// The file is read into an object of its own and joins the list at the very end. A cancelled
// chooser, a failed read or a file that is open already thus leaves the list and the current file
// as they were.
FileCommands::Refresh FileCommands::fileOpen()
{
    const std::optional<QString> path = ui.chooseFileToOpen(fairvaleFilter());
    if (!path)
        return Refresh::Nothing;
    auto file = std::make_shared<GolfFile>();
    ui.showBusy(true);
    const GolfFileOutcome loaded = file->load(*path);
    // Ended before the outcome is looked at, so that no message box comes up in the busy state.
    ui.showBusy(false);
    if (!loaded) {
        // The reader's own words, with the path, go to the log.
        qCWarning(windowLog).noquote() << "The file" << *path << "cannot be opened:" << loaded.detail();
        ui.showMessage(QStringLiteral("File Error"), notOpenedText(*path, loaded));
        return Refresh::Nothing;
    }
    // Files not yet named are passed over, because their Untitled name is no place on disk. Paths
    // are compared in canonical form, so a file reached through a linked folder is found too.
    const bool alreadyOpen = std::any_of(FileList.begin(), FileList.end(), [&](const GolfFilePtr &open) {
        return open->isNamed() && samePath(open->getFileName(), file->getFileName());
    });
    if (alreadyOpen) {
        // The copy just read is dropped when the function returns; the one in the list keeps its
        // unsaved changes.
        ui.showMessage(QStringLiteral("File Already Open"),
            QStringLiteral("This file is already open, check through the open files in the Window menu and "
                           "amend it there"));
        return Refresh::MenusAndMainStats;
    }
    FileList.push_back(file);
    currentFile = file;
    return Refresh::MenusAndMainStatsOfLoadedFile;
}

// The file itself is left out by its address, so that saving to its own path is not taken for a
// clash.
bool FileCommands::isOtherOpenFile(const GolfFile &file, const QString &path) const
{
    return std::any_of(FileList.begin(), FileList.end(), [&](const GolfFilePtr &open) {
        return open.get() != &file && open->isNamed() && samePath(open->getFileName(), path);
    });
}

// An open file is tested for first and refused outright, because two open files with one path
// would overwrite each other. Replacing a file that is not open is left to the user.
FileCommands::Target FileCommands::checkTarget(const GolfFile &file, const QString &target)
{
    if (isOtherOpenFile(file, target)) {
        ui.showMessage(QStringLiteral("File Already Open"), alreadyOpenText(target));
        return Target::Refused;
    }
    // The name rule may turn the chosen name into one the chooser did not
    // ask about.
    const bool replacesAnother = QFileInfo::exists(target) && !samePath(target, file.getFileName());
    // A target that does not exist yet, or is the file's own path, needs no question.
    if (replacesAnother && !ui.confirmReplace(target))
        return Target::Declined;
    return Target::Writable;
}

// A target that is refused or declined counts as Failed, which makes close() and exit() keep the
// file open.
FileCommands::Outcome FileCommands::saveUnderOwnName(GolfFile &file)
{
    const QString target = GolfFile::glfFileName(file.getFileName());
    // A name the rule changes is checked as a name chosen in Save As.
    if (!samePath(target, file.getFileName()) && checkTarget(file, target) != Target::Writable)
        return Outcome::Failed;
    return saveAt(file, target);
}

// Brings the chooser back after a refused or declined target, until a target can be written or the
// user cancels, which gives no value. The filter may be null, as prompt() passes it for a file not
// yet named.
std::optional<QString> FileCommands::chooseTarget(const GolfFile &file, const GolfFileFilter *filter)
{
    for (;;) {
        const std::optional<QString> chosen = ui.chooseFileToSave(filter);
        if (!chosen)
            return std::nullopt;
        const QString target = savedPath(*chosen);
        if (checkTarget(file, target) == Target::Writable)
            return target;
    }
}

// The one place where a file is written, for all the save commands. It does not mark the file as
// named; the callers do that after a success.
FileCommands::Outcome FileCommands::saveAt(GolfFile &file, const QString &path)
{
    GolfFileOutcome saved;
    // Goes round again only while the save reports ChangedOnDisk and the file confirms it. Without
    // the second test a save could be retried endlessly with no question in between.
    for (;;) {
        // Another program's save in its place is not discarded unasked.
        if (file.isChangedOnDisk(path)) {
            // A refusal ends the save without a further message, since the user has just decided
            // it.
            if (!ui.confirmReplaceChanged(GolfFile::glfFileName(path)))
                return Outcome::Failed;
            // Comes before the save, which is to replace the version the user has agreed to give
            // up.
            file.acceptChangeOnDisk();
        }
        saved = ui.saveFile(file, path);
        if (saved)
            return Outcome::Saved;
        // Changed again between the question and the save: asked again.
        if (saved.cause() != GolfFileCause::ChangedOnDisk || !file.isChangedOnDisk(path))
            break;
    }
    // The outcome may carry no detail, and the log line should still give a reason.
    const QString reason
        = saved.detail().isEmpty() ? QStringLiteral("the file could not be written") : saved.detail();
    // The whole reason, with the paths, goes to the console; the box names
    // the file, says why and what to do.
    qCWarning(windowLog).noquote() << "Could not save" << path << "-" << reason;
    ui.showMessage(QStringLiteral("File Not Saved"), notSavedText(path, saved));
    return Outcome::Failed;
}

// A file not yet named has no place of its own on disk and goes through saveAs().
FileCommands::Refresh FileCommands::save()
{
    if (!currentFile)
        return Refresh::Nothing;
    GolfFile &file = *currentFile;
    if (file.isNamed()) {
        // A copy taken ahead of the save, as the name rule can change the file's name. The tree
        // needs a refresh only if it did.
        const QString before = file.getFileName();
        if (saveUnderOwnName(file) != Outcome::Saved || file.getFileName() == before)
            return Refresh::Nothing;
        return Refresh::Tree;
    }
    return saveAs();
}

FileCommands::Refresh FileCommands::saveAs()
{
    if (!currentFile)
        return Refresh::Nothing;
    GolfFile &file = *currentFile;
    const GolfFileFilter filter = fairvaleFilter();
    const std::optional<QString> target = chooseTarget(file, &filter);
    if (!target || saveAt(file, *target) != Outcome::Saved)
        return Refresh::Nothing;
    // Set after the write has succeeded: a cancelled or failed first save leaves the file unnamed,
    // and the next save() asks for a name again.
    file.setNamed(true);
    return Refresh::Tree;
}

// Failed is the outcome that stops close() and exit(). DontSave gives NotSaved, which lets them go
// on.
FileCommands::Outcome FileCommands::prompt(GolfFile &file)
{
    const SaveAnswer answer = ui.askToSave(QStringLiteral("File not saved"), promptText(file));
    switch (answer) {
    case SaveAnswer::SaveFile: {
        // A named file is saved in place; one without a name needs a target first, chosen without
        // a filter.
        if (file.isNamed())
            return saveUnderOwnName(file);
        const std::optional<QString> target = chooseTarget(file, nullptr);
        if (!target)
            return Outcome::NotSaved;
        const Outcome outcome = saveAt(file, *target);
        if (outcome == Outcome::Saved)
            file.setNamed(true);
        return outcome;
    }
    case SaveAnswer::SaveFileAs: {
        const GolfFileFilter filter = promptSaveAsFilter();
        const std::optional<QString> target = chooseTarget(file, &filter);
        if (!target)
            return Outcome::NotSaved;
        return saveAt(file, *target);
    }
    case SaveAnswer::DontSave:
        break;
    }
    return Outcome::NotSaved;
}

// Asks nothing, so callers deal with unsaved changes first. The first file left becomes the
// current one: with A, B and C open and B current, A is current afterwards. With none left it is
// null, which ends the loop in exit().
void FileCommands::closeCurrent()
{
    FileList.erase(std::remove(FileList.begin(), FileList.end(), currentFile), FileList.end());
    currentFile = FileList.empty() ? nullptr : FileList.front();
}

FileCommands::Refresh FileCommands::close()
{
    if (!currentFile)
        return Refresh::Nothing;
    // An unchanged file is closed without a question, as prompt() is reached only after
    // hasChanged() is true.
    if (currentFile->hasChanged() && prompt(*currentFile) == Outcome::Failed)
        return Refresh::MenusAndMainStats;
    closeCurrent();
    return Refresh::MenusAndMainStats;
}

// Closes the current file first and then the rest from the front of the list, one in each round. A
// failed save stops it and returns false, but files closed before stay closed: if the second of
// three fails, two are still open.
bool FileCommands::exit(Refresh *refresh)
{
    // The caller may pass null when it has no use for the refresh. With no file open it stays at
    // Nothing and the result is true.
    if (refresh)
        *refresh = Refresh::Nothing;
    while (currentFile) {
        if (currentFile->hasChanged() && prompt(*currentFile) == Outcome::Failed) {
            if (refresh)
                *refresh = Refresh::MenusAndMainStats;
            return false;
        }
        closeCurrent();
        if (refresh)
            *refresh = Refresh::MenusAndMainStats;
    }
    return true;
}

FileCommands::Refresh FileCommands::choose(const QString &fileName)
{
    // When no open file is found for the name, the current file stays.
    if (GolfFilePtr chosen = WindowMenuRules::chosen(FileList, fileName))
        currentFile = chosen;
    return Refresh::MenusAndMainStats;
}

} // namespace golf
